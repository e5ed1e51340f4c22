/*
 * Starts the whole sample game with a recording painter in place of a GPU, then looks at the
 * result from outside: the reels facade in the game's injector, the objects in the 3D scene and
 * the settings that reached the reels model. Last, it runs a single frame and counts the recorded
 * mesh calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/scene3d/View3D.hpp"
#include "vuvizodizav/slotreels/api/ISlotReels.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"

namespace {

using vuvizodizav::slotreels::api::impl::ReelsManager;
using vuvizodizav::slots::SlotsGame;
using vuvizodizav::slots::SlotsGameSettingsVO;

// The sample game started against the loopback server builds its reels from its configuration.
TEST(SlotReelsStart, TheGameSetsItsReelsUpAtRestAndHandsTheFacadeToItsInjector) {
    slots_test::SlotGameRig rig;
    // Declared before the proxy and the game, so it is destroyed after both of them.
    platform::gpu::RecordingPainter painter;
    auto proxy = std::make_shared<platform::scene3d::GpuContextProxy>(painter, 1136, 640);
    // The third argument, the only false one, is the gestures setting that touchable() is checked
    // against below.
    auto settings = std::make_shared<SlotsGameSettingsVO>(true, true, false, true, 500);
    auto game = SlotsGame::create(proxy, "44", nullptr, std::nullopt, "lobby-token", settings);
    ASSERT_TRUE(rig.start(*game));
    auto& in = game->context()->injector();
    // Asserted first, so that a missing mapping ends the test before the facade is dereferenced.
    ASSERT_TRUE(in.satisfies<ReelsManager>());
    auto facade = in.getInstance<ReelsManager>();
    EXPECT_EQ(facade->reelState(), "IDLE");
    EXPECT_EQ(facade->reelClicked(),
              in.getInstance<vuvizodizav::slotreels::api::impl::ReelClickedAPI>());
    EXPECT_TRUE(facade->reelTapped());
    // Five reels and the win lines' container.
    EXPECT_EQ(game->view3D()->scene().numChildren(), 6);
    EXPECT_TRUE(facade->reelsModel().nextStopsSaved());
    // The player's gestures setting (off here) reaches the reels.
    EXPECT_FALSE(facade->reelsModel().touchable());
    auto reels = in.getInstance<vuvizodizav::slotreels::api::ISlotReels>();
    ASSERT_NE(reels->injector(), nullptr);
    // Drops the calls recorded during the start, so that the count below covers one frame only.
    // Its bound of 5 * 9 = 45 is a minimum for the whole frame, not a check of each reel.
    painter.clear();
    rig.frames(1);
    EXPECT_GE(painter.meshCalls().size(), 5u * 9) << "every reel drawn at rest";
    game->destroyGame();
}

}  // namespace
