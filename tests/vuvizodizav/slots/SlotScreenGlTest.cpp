// The sample game as the player sees it: its first frame drawn for real, and a spin started by
// a tap on the spin button or a swipe down, against the loopback server on the manual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "devserver/LobbyActions.hpp"
#include "devserver/SlotPlay.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "support/NetPump.hpp"
#include "support/OffscreenGpu.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/vo/WonLineVO.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"
#include "vuvizodizav/slots/intern/view/counter/Counters.hpp"
#include "vuvizodizav/slots/intern/view/menu/SlotsMenu.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LevelButton.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/PlayButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/ProgressBar.hpp"

namespace {

using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;
using vuvizodizav::slotreels::api::impl::ReelsManager;
using vuvizodizav::slots::SlotsGame;
namespace mdl = vuvizodizav::slots::intern::model;
namespace sig = vuvizodizav::slots::intern::signal;
namespace view = vuvizodizav::slots::intern::view;

class SlotScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!gpu.ok())
            GTEST_SKIP() << "no offscreen GPU";
        devserver::lobbyState(rig.server).acceptToken("lobby-token");
        store->setAlpha(0);
        store->setVisible(false);
        auto settings =
            std::make_shared<vuvizodizav::slots::SlotsGameSettingsVO>(true, true, true, false, 0);
        game = SlotsGame::create(proxy, "44", store, std::nullopt, "lobby-token", settings, lobby);
        ASSERT_TRUE(rig.start(*game));
        ASSERT_FALSE(game->error());
        pump.watch(rig.server);
    }
    void TearDown() override {
        if (game)
            game->destroyGame();
        rig.stage->removeChildren();
    }
    platform::inject::Injector& in() { return game->context()->injector(); }
    template <class T>
    std::shared_ptr<T> get() {
        return in().getInstance<T>();
    }
    platform::gpu::Pixels shot(const char* name) {
        rig.frames(2);
        auto px = game->screenShot();
        platform::gpu::writePng(
            (std::filesystem::path(ML_ASSETS_DIR).parent_path() / name).string(), px);
        return px;
    }
    // A finger down and up on the centre of a control, through the UI layer's touch input.
    void tap(const platform::display::DisplayObject& control) {
        const auto r = control.getBounds(nullptr);
        const float x = r.x + r.width / 2, y = r.y + r.height / 2;
        auto& layer = *game->uiLayer();
        layer.injectTouch(1, platform::display::TouchPhase::BEGAN, x, y);
        rig.time.advance(30);
        layer.injectTouch(1, platform::display::TouchPhase::ENDED, x, y);
    }
    // One finger drawn down the middle of the reels in a tenth of a second.
    void swipeDown() {
        auto& layer = *game->uiLayer();
        layer.injectTouch(1, platform::display::TouchPhase::BEGAN, 512, 200);
        for (int i = 1; i <= 4; ++i) {
            rig.time.advance(25);
            layer.injectTouch(1, platform::display::TouchPhase::MOVED, 512,
                              200.f + 50.f * float(i));
        }
        layer.injectTouch(1, platform::display::TouchPhase::ENDED, 512, 400);
    }
    void scriptLineOneWin() {
        // Three "V" on the middle row: line 1, a win too small for the big-win overlay.
        devserver::ScriptedSpin win;
        win.stops = {"K", "B", "K", "B", "K", "V", "V", "V", "K", "B", "B", "K", "B", "K", "B"};
        devserver::findSlotPlayState(rig.server)->script(win);
    }
    std::size_t plays() const {
        std::size_t n = 0;
        for (const auto& r : rig.server.requests())
            n += r.actionType == "PlayGame";
        return n;
    }
    static bool near(const platform::gpu::Pixels& px, int x, int y, Rgba want, int tolerance) {
        return OffscreenGpu::near(OffscreenGpu::at(px, x, y), want, tolerance);
    }

    OffscreenGpu gpu{1024, 768};
    slots_test::SlotGameRig rig;
    support::NetPump pump{rig.time};
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy =
        gpu.ok() ? std::make_shared<platform::scene3d::GpuContextProxy>(
                       std::shared_ptr<platform::gpu::GpuContext>(
                           &gpu.context(), [](platform::gpu::GpuContext*) {}))
                 : nullptr;
    std::shared_ptr<platform::inject::Context> lobby = [] {
        auto c = platform::inject::Context::create();
        c->initialize();
        return c;
    }();
    // The lobby's credit store, handed over closed.
    std::shared_ptr<platform::display::Quad> store =
        std::make_shared<platform::display::Quad>(600.f, 400.f, 0xFFFFFF);
    std::shared_ptr<SlotsGame> game;
};

TEST_F(SlotScreen, TheFirstFrameShowsTheBackgroundTheReelsThePanelAndTheCounters) {
    auto container = std::dynamic_pointer_cast<view::UIContainer>(
        game->uiLayer()->stage().getChildByName("uiContainer"));
    ASSERT_TRUE(container);
    EXPECT_EQ(container.get(), store->parent()) << "the credit store is handed over";
    EXPECT_EQ(212, store->x());
    auto px = shot("slot-screen-first-frame.png");
    ASSERT_EQ(1024, px.width);
    // The configured pictures: the frame's top band over the drums, the background's sky beside
    // the reels (a gradient down the design height).
    EXPECT_TRUE(near(px, 300, 120, {19, 14, 47, 255}, 6)) << OffscreenGpu::at(px, 300, 120);
    EXPECT_TRUE(near(px, 30, 300, {59, 26, 86, 255}, 8)) << OffscreenGpu::at(px, 30, 300);
    // A reel in the middle of the window: neither the sky nor the frame.
    EXPECT_FALSE(near(px, 512, 384, {70, 25, 85, 255}, 20)) << OffscreenGpu::at(px, 512, 384);
    EXPECT_FALSE(near(px, 512, 384, {0, 0, 0, 255}, 20)) << OffscreenGpu::at(px, 512, 384);
    // The spin button's green disc where the configuration puts it, beside its white arrow.
    auto spin = get<view::menu::button::SpinButton>();
    ASSERT_TRUE(spin->stage()) << "the spin button is on the screen";
    const auto r = spin->getBounds(nullptr);
    const int sx = int(r.x + r.width / 2) - 14, sy = int(r.y + r.height / 2) + 10;
    EXPECT_NEAR(900, r.x + r.width / 2, 2);
    EXPECT_TRUE(near(px, sx, sy, {40, 170, 60, 255}, 16)) << OffscreenGpu::at(px, sx, sy);
    // The credits counter shows the balance in light text over the dark band.
    auto credits = get<view::counter::CreditsCounter>();
    ASSERT_TRUE(credits->stage());
    ASSERT_TRUE(credits->credits());
    const auto c = credits->getBounds(nullptr);
    EXPECT_GT(c.width, 10);
    int light = 0;
    for (int y = int(c.y); y < int(c.y + c.height); ++y)
        for (int x = int(c.x); x < int(c.x + c.width); ++x)
            light += OffscreenGpu::at(px, x, y).r > 180;
    EXPECT_GT(light, 20) << "the balance's digits";

    game->destroyGame();
    EXPECT_EQ(nullptr, store->parent()) << "the lobby keeps its credit store";
}

TEST_F(SlotScreen, ATapOnSpinPlaysAScriptedWinAndShowsIt) {
    auto reels = get<ReelsManager>();
    auto record = get<mdl::spin::SpinResponseVO>();
    auto credits = get<mdl::credits::CreditModel>();
    std::vector<std::string> lines;
    auto heard = get<sig::winLine::ShowWinLineOnce>()->add(
        [&](const std::shared_ptr<mdl::winLine::vo::WonLineVO>& line, bool) {
            lines.push_back(line->line());
        });
    // Three "V" on the middle row: line 1, a win too small for the big-win overlay.
    devserver::ScriptedSpin win;
    win.stops = {"K", "B", "K", "B", "K", "V", "V", "V", "K", "B", "B", "K", "B", "K", "B"};
    devserver::findSlotPlayState(rig.server)->script(win);
    rig.frames(40);  // past the intro

    tap(*get<view::menu::button::SpinButton>());
    ASSERT_TRUE(pump.within(5'000, [&] { return plays() == 1; })) << "the spin is sent";
    EXPECT_NE(reels->reelState(), "IDLE") << "the reels spin";
    ASSERT_TRUE(
        pump.until([&] { return !record->text(mdl::spin::SpinResponseVO::Field::stops).empty(); }));
    // The panel's stop control stops the reels once the reply and the start animation are in.
    ASSERT_TRUE(pump.within(20'000, [&] { return reels->reelState() == "IDLE"; }));
    ASSERT_TRUE(pump.within(5'000, [&] { return !lines.empty(); }));
    EXPECT_EQ("1", lines.front());
    auto won = get<view::counter::WonCounter>();
    ASSERT_TRUE(won->won());
    EXPECT_NE("0", *won->won());
    EXPECT_GT(credits->wonCredits(), 0);
    pump.advance(1500);
    EXPECT_TRUE(won->visible());
    EXPECT_EQ(1, won->alpha()) << "the win pops up under the credits";
    // The won line's frames around the middle row, the collect button in the spin's place.
    auto px = shot("slot-screen-won-line.png");
    for (int x : {192, 352, 512}) {
        const auto edge = OffscreenGpu::at(px, x, 313);
        EXPECT_TRUE(edge.r > 220 && edge.g > 190 && edge.b < 200) << x << ": " << edge;
    }
    auto collect = get<view::menu::button::CollectButton>();
    ASSERT_TRUE(collect->stage() && collect->visible());
    const auto c = collect->getBounds(nullptr);
    EXPECT_NEAR(900, c.x + c.width / 2, 2);
}

TEST_F(SlotScreen, ASwipeDownSpinsAndASecondCollectsTheWin) {
    auto reels = get<ReelsManager>();
    auto credits = get<mdl::credits::CreditModel>();
    int collects = 0, ready = 0;
    auto collected = get<sig::credits::CollectCredits>()->add([&] { ++collects; });
    auto readied = get<sig::spin::ReadyToSpin>()->add([&] { ++ready; });
    scriptLineOneWin();
    rig.frames(40);  // past the intro
    const double before = credits->credits();

    swipeDown();
    ASSERT_TRUE(pump.within(5'000, [&] { return plays() == 1; })) << "the spin is sent";
    EXPECT_NE(reels->reelState(), "IDLE") << "the reels spin";
    ASSERT_TRUE(pump.within(20'000, [&] { return reels->reelState() == "IDLE"; }));
    auto collect = get<view::menu::button::CollectButton>();
    ASSERT_TRUE(pump.within(5'000, [&] { return collect->visible() && collect->enabled(); }));
    ASSERT_GT(credits->wonCredits(), 0);
    const double won = credits->wonCredits();
    EXPECT_EQ(0, collects);

    // The same swipe takes the win: only the shown collect button answers it.
    ready = 0;
    swipeDown();
    EXPECT_EQ(1, collects);
    ASSERT_TRUE(pump.within(10'000, [&] { return ready > 0; })) << "ready to spin again";
    EXPECT_TRUE(pump.within(10'000, [&] {
        return credits->credits() == before - credits->betCredits() + won;
    })) << "the win is counted in";
    EXPECT_EQ(1u, plays()) << "no second spin";
    auto spin = get<view::menu::button::SpinButton>();
    EXPECT_TRUE(spin->visible() && spin->enabled());
}

TEST_F(SlotScreen, WithTheGesturesSwitchedOffASwipeSpinsNothing) {
    rig.frames(40);
    // The settings panel's gestures switch, as its tap dispatches it.
    get<sig::menu::SpinStopGesturesButtonClicked>()->dispatch();
    swipeDown();
    pump.advance(1'500);
    EXPECT_EQ(0u, plays());
    EXPECT_EQ("IDLE", get<ReelsManager>()->reelState());
    // Switched on again, the next swipe spins.
    get<sig::menu::SpinStopGesturesButtonClicked>()->dispatch();
    swipeDown();
    EXPECT_TRUE(pump.within(5'000, [&] { return plays() == 1; }));
}

// Pixels around a level bar, outside it, that a red or an orange spark has lit since a first
// shot. The sparks add their colour, so the added light tells them apart: red adds little green.
int sparkPixels(const platform::gpu::Pixels& before, const platform::gpu::Pixels& now,
                const platform::display::Rect& bar, bool orange) {
    int n = 0;
    for (int y = std::max(0, int(bar.y) - 40); y < int(bar.y + bar.height) + 20; ++y)
        for (int x = std::max(0, int(bar.x) - 30); x < int(bar.x + bar.width) + 30; ++x) {
            if (x >= bar.x && x < bar.x + bar.width && y >= bar.y && y < bar.y + bar.height)
                continue;
            const auto a = OffscreenGpu::at(before, x, y), b = OffscreenGpu::at(now, x, y);
            const int dr = int(b.r) - a.r, dg = int(b.g) - a.g, db = int(b.b) - a.b;
            if (dr < 40 || db > dr / 3)
                continue;
            n += orange ? dg * 10 >= dr * 3 : dg * 10 < dr * 3;
        }
    return n;
}

TEST_F(SlotScreen, TheLevelBarsThrowSparksFromTheFillWhileItMoves) {
    namespace btn = view::menu::button;
    rig.frames(40);
    for (const char* type : {"userLevels", "gameLevels"}) {
        SCOPED_TRACE(type);
        const bool game = std::string(type) == "gameLevels";
        const auto before = shot("slot-screen-levels-before.png");
        std::shared_ptr<btn::LevelButton> meter = get<btn::PlayerLevelButton>();
        if (game)
            meter = get<btn::GameLevelButton>();
        auto bar = meter->progressBar();
        ASSERT_TRUE(bar->emitter());
        const auto r = bar->getBounds(nullptr);
        get<sig::menu::LevelUpdated>()->dispatch(
            std::make_shared<sig::menu::PlayerLevelVO>(3, 50, 200, type));
        rig.time.advance(500 + 300);  // the caption's fade, then into the fill
        EXPECT_TRUE(bar->emitter()->isEmitting());
        EXPECT_GT(bar->clipWidth(), 0);
        EXPECT_FLOAT_EQ(float(2 + bar->clipWidth()), bar->emitter()->x()) << "at the fill's edge";
        const auto during = shot(game ? "slot-screen-game-level-sparks.png"
                                      : "slot-screen-player-level-sparks.png");
        const int own = sparkPixels(before, during, r, game);
        EXPECT_GT(own, 6);
        EXPECT_GT(own, 4 * sparkPixels(before, during, r, !game)) << "each bar its own colour";
        // Emission ends with the fill and the last sparks burn out.
        rig.time.advance(2'000);
        EXPECT_FALSE(bar->emitter()->isEmitting());
        EXPECT_EQ(0u, bar->emitter()->numParticles());
        EXPECT_EQ(200, bar->emitter()->emitAngle()) << "back at rest for the next fill";
        EXPECT_EQ(20, bar->emitter()->startSize());
    }
}

}  // namespace
