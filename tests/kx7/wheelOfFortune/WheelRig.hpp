#pragma once

// The content area's wheel on a layer of the lobby's size, on the manual clock, driven by
// touches in device pixels as the player's finger gives them.
#include <cstdint>
#include <memory>

#include "kx7/wheelOfFortune/Assets.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace wheeltest {

namespace display = platform::display;
using kx7::wheelOfFortune::Views::QuilloWheelOfFortune;

inline std::shared_ptr<QuilloWheelOfFortune> makeWheel(platform::gpu::Painter& painter,
                                                       display::AssetManager& store) {
    lobbytest::addWheelAssets(painter, store);
    auto atlas = store.getTextureAtlas("wheelOfFortuneSprite");
    kx7::wheelOfFortune::Views::WheelSetup setup;
    setup.prizePositionsJson = kx7::zorvek::lobbyCore::view::MainContentContainer::wheelPrizes();
    setup.rouletteWheelGraphic = atlas->getTexture("wheel.png");
    setup.pointerGraphic = atlas->getTexture("pointer.png");
    setup.boltGraphic = atlas->getTexture("bolt.png");
    setup.pointerBitmapData = *kx7::wheelOfFortune::Assets::getBitmap("Pointer");
    setup.wheelLogo = atlas->getTexture("LogoOnWheel.png");
    setup.pointerBg = atlas->getTexture("pointerBg.png");
    setup.multiCultureTextsCollection = store.getObject("wheelOfFortune");
    auto wheel = std::make_shared<QuilloWheelOfFortune>();
    wheel->init(std::move(setup));
    wheel->setScale(0.5f);
    return wheel;
}

// The idle turn and the peg knocks draw random numbers: a repeatable sequence makes every run of
// a test coast the same way.
struct RepeatableRandom {
    RepeatableRandom() {
        platform::core::Random::setSource([state = std::uint64_t(11)]() mutable {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            return double(state >> 11) * (1.0 / 9007199254740992.0);
        });
    }
    ~RepeatableRandom() { platform::core::Random::setSource({}); }
    RepeatableRandom(const RepeatableRandom&) = delete;
    RepeatableRandom& operator=(const RepeatableRandom&) = delete;
};

class WheelRig {
    RepeatableRandom random_;

  public:
    WheelRig() {
        layer = std::make_unique<display::Layer>(painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        layer->stage().setStageSize(568, 320);
        layer->start();
        store = std::make_shared<display::AssetManager>(painter);
        wheel = makeWheel(painter, *store);
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(wheel);
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time.advance(16);
            layer->advance();
        }
    }
    // Shown and slid in, taking touches.
    void showAndSlideIn() {
        wheel->addListeners();
        run(2500);
    }
    // A finger from (x, y0) to (x, y1) in device pixels over ms, in 16 ms moves.
    void drag(float x, float y0, float y1, int ms) {
        layer->injectTouch(1, display::TouchPhase::BEGAN, x, y0);
        const int steps = ms / 16;
        for (int i = 1; i <= steps; ++i) {
            run(16);
            layer->injectTouch(1, display::TouchPhase::MOVED, x, y0 + (y1 - y0) * i / steps);
        }
        run(16);
        layer->injectTouch(1, display::TouchPhase::ENDED, x, y1);
    }
    // Runs until the wheel has stopped, at most ms.
    bool runUntilStopped(int ms) {
        for (int t = 0; t < ms && !wheel->spinIsFinished(); t += 16) {
            run(16);
        }
        return wheel->spinIsFinished();
    }

    support::ManualTime time;
    platform::gpu::RecordingPainter painter;
    std::unique_ptr<display::Layer> layer;
    std::shared_ptr<display::AssetManager> store;
    std::shared_ptr<QuilloWheelOfFortune> wheel;
};

}  // namespace wheeltest
