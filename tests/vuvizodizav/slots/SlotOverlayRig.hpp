#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "devserver/Controls.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/SlotPlay.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "support/NetPump.hpp"
#include "support/OffscreenGpu.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"

namespace slots_test {

// The sample game under a lobby context that lends it the lobby's asset store (the overlays'
// art) and a credit store view, against the loopback server on the manual clock.
class SlotOverlayGame : public ::testing::Test {
  protected:
    // The game's drawing and the asset store's textures: the recording painter unless a test
    // draws for real.
    virtual std::shared_ptr<platform::scene3d::GpuContextProxy> makeProxy() {
        return std::make_shared<platform::scene3d::GpuContextProxy>(painter, 1136, 640);
    }
    virtual platform::gpu::Painter& assetPainter() { return painter; }
    virtual std::string gameId() const { return "44"; }

    void SetUp() override {
        proxy = makeProxy();
        if (!proxy)
            GTEST_SKIP() << "nothing to draw on";
        assets = std::make_shared<platform::display::AssetManager>(assetPainter());
        devserver::lobbyState(rig.server).acceptToken("lobby-token");
        // Its atlases only: its bitmap fonts would be registered for every later test.
        const auto lobbyArt =
            std::filesystem::path(ML_ASSETS_DIR) / "assets/Binary/lobby/mobileLobby";
        for (const char* atlas :
             {"sprites", "registration", "coinTexture", "BigWin", "HugeWin", "BigWin_Particles",
              "HugeWin_Particles", "levelup_game1", "levelup_game2", "levelup_quillo1",
              "levelup_quillo2", "Congrats_1", "Congrats_2"})
            for (const char* part : {".png", ".xml"})
                assets->enqueue((lobbyArt / (std::string(atlas) + part)).string());
        bool loaded = false;
        assets->loadQueue([&](double ratio) { loaded = ratio >= 1; });
        ASSERT_TRUE(pump.within(1000, [&] { return loaded; }));
        lobby->injector().mapValue(assets);
        store->setAlpha(0);
        store->setVisible(false);
        auto settings =
            std::make_shared<vuvizodizav::slots::SlotsGameSettingsVO>(true, true, true, false, 0);
        game = vuvizodizav::slots::SlotsGame::create(proxy, gameId(), store, std::nullopt,
                                                     "lobby-token", settings, lobby);
        ASSERT_TRUE(rig.start(*game));
        pump.watch(rig.server);
        root = std::dynamic_pointer_cast<vuvizodizav::slots::intern::view::UIContainer>(
            game->uiLayer()->stage().getChildByName("uiContainer"));
        ASSERT_TRUE(root);
    }
    void TearDown() override {
        if (game && !game->destroyed())
            game->destroyGame();
        rig.stage->removeChildren();
    }
    platform::inject::Injector& in() { return game->context()->injector(); }
    template <class T>
    std::shared_ptr<T> get() {
        return in().template getInstance<T>();
    }
    std::vector<devserver::Request> plays() const {
        std::vector<devserver::Request> out;
        for (const auto& r : rig.server.requests())
            if (r.actionType == "PlayGame")
                out.push_back(r);
        return out;
    }
    void script(std::vector<std::string> stops) {
        devserver::ScriptedSpin spin;
        spin.stops = std::move(stops);
        devserver::findSlotPlayState(rig.server)->script(spin);
    }
    // The reels' window, row by row.
    std::vector<std::string> window() {
        std::vector<std::string> out;
        auto reels = get<vuvizodizav::slotreels::api::impl::ReelsManager>();
        auto& model = reels->reelsModel();
        for (int row = 0; row < 3; ++row)
            for (int reel = 0; reel < 5; ++reel)
                out.push_back(model.getStopsById(std::to_string(reel))->at(std::size_t(row + 1)));
        return out;
    }
    // A finger down and up on the middle of a display object, through the UI layer unless told.
    void tap(const platform::display::DisplayObject& target,
             platform::display::Layer* through = nullptr) {
        auto& layer = through ? *through : *game->uiLayer();
        const auto r = target.getBounds(nullptr);
        // Stage units are a linear map of the layer's pixels.
        const auto origin = layer.toStage(0, 0), unit = layer.toStage(1, 1);
        const float sx = unit.x - origin.x, sy = unit.y - origin.y;
        const float px = (r.x + r.width / 2 - origin.x) / sx,
                    py = (r.y + r.height / 2 - origin.y) / sy;
        layer.injectTouch(1, platform::display::TouchPhase::BEGAN, px, py);
        rig.time.advance(30);
        layer.injectTouch(1, platform::display::TouchPhase::ENDED, px, py);
    }

    SlotGameRig rig;
    support::NetPump pump{rig.time};
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy;
    std::shared_ptr<platform::display::AssetManager> assets;
    std::shared_ptr<platform::inject::Context> lobby = [] {
        auto c = platform::inject::Context::create();
        c->initialize();
        return c;
    }();
    std::shared_ptr<platform::display::Quad> store =
        std::make_shared<platform::display::Quad>(600.f, 400.f, 0xFFFFFF);
    std::shared_ptr<vuvizodizav::slots::SlotsGame> game;
    std::shared_ptr<vuvizodizav::slots::intern::view::UIContainer> root;
};

// One of the fixtures above drawn for real on Mesa; the shots are kept beside the build's
// assets.
template <class Base = SlotOverlayGame>
class DrawnOnMesa : public Base {
  protected:
    std::shared_ptr<platform::scene3d::GpuContextProxy> makeProxy() override {
        if (!gpu.ok())
            return nullptr;
        // The proxy must not end the context this fixture owns.
        return std::make_shared<platform::scene3d::GpuContextProxy>(
            std::shared_ptr<platform::gpu::GpuContext>(&gpu.context(),
                                                       [](platform::gpu::GpuContext*) {}));
    }
    platform::gpu::Painter& assetPainter() override { return gpu.context().painter(); }

    platform::gpu::Pixels shot(const std::string& name) {
        this->rig.frames(2);
        auto px = this->game->screenShot();
        platform::gpu::writePng(
            (std::filesystem::path(ML_ASSETS_DIR).parent_path() / name).string(), px);
        return px;
    }

    support::OffscreenGpu gpu{1024, 768};
};

}  // namespace slots_test
