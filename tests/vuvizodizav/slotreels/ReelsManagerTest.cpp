#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ReelsStandIn.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"

namespace {

using vuvizodizav::slotreels::api::impl::ReelClickedAPI;
using vuvizodizav::slotreels::api::impl::ReelTappedAPI;
using vuvizodizav::slotreels::intern::model::reel::ClickedPositionVO;
using vuvizodizav::slotreels::intern::model::reel::TappedPositionVO;
namespace sig = vuvizodizav::slotreels::intern::signal::reel;

struct Facade : ::testing::Test {
    support::ReelsStandIn reels;
    std::vector<std::string> states;
    // Members are built in this order and torn down in reverse: watch needs reels to subscribe,
    // and its connection goes before the states vector its callback writes to.
    platform::signals::ScopedConnection watch = reels.manager().stateChanged().add(
        [this] { states.push_back(reels.manager().reelState()); });
};

TEST_F(Facade, ReelStateChangesOncePerStepOfASpin) {
    auto& m = reels.manager();
    EXPECT_EQ(m.reelState(), "IDLE");
    m.startSpinning();
    m.stop();
    reels.finishStop();
    EXPECT_EQ(states, (std::vector<std::string>{"SPINNING", "STOPPING", "IDLE"}));
    EXPECT_EQ(reels.stopKinds, (std::vector<std::string>{"Stop on a regular way"}));

    states.clear();
    m.startSpinning();
    m.immediateStop();
    // An immediate stop announces no STOPPING: the state stays SPINNING until finishStop(), which
    // takes it straight to IDLE. The second finishStop() finds nothing to end and adds no entry.
    EXPECT_EQ(m.reelState(), "SPINNING");
    reels.finishStop();
    reels.finishStop();
    EXPECT_EQ(states, (std::vector<std::string>{"SPINNING", "IDLE"}));
    EXPECT_EQ(reels.stopKinds.back(), "Stop all Reels immediately");
    EXPECT_EQ(reels.spins, 2);
}

TEST_F(Facade, SymbolTapsReachTheGameOnlyWhileIdle) {
    auto& m = reels.manager();
    auto clicked = std::make_shared<ReelClickedAPI>();
    auto tapped = std::make_shared<ReelTappedAPI>();
    m.setReelClicked(clicked);
    m.setReelTapped(tapped);
    int clicks = 0, taps = 0;
    auto c1 = clicked->add([&](const std::shared_ptr<ClickedPositionVO>& p) {
        ++clicks;
        EXPECT_EQ(p->id(), "1");
        EXPECT_EQ(p->positionX(), 10);
    });
    auto c2 = tapped->add([&](const std::shared_ptr<TappedPositionVO>&) { ++taps; });

    // 10.9 reaches the listener as 10, so the fraction is cut, not rounded. Only this first pair
    // is counted; the later calls come while the reels spin or stop.
    m.setClickedPositionVO(std::make_shared<ClickedPositionVO>("A", 10.9, 4.2, "1", nullptr));
    m.setTappedPositionVO(std::make_shared<TappedPositionVO>("A", 1, 1, "1", nullptr));
    m.startSpinning();
    m.setClickedPositionVO(std::make_shared<ClickedPositionVO>("A", 10, 4, "1", nullptr));
    m.setTappedPositionVO(std::make_shared<TappedPositionVO>("A", 1, 1, "1", nullptr));
    m.stop();
    m.setTappedPositionVO(std::make_shared<TappedPositionVO>("A", 1, 1, "1", nullptr));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(taps, 1);
}

TEST_F(Facade, EachReelStopsOnceByTapPerSpinAndTheGateOpensOnce) {
    auto& m = reels.manager();
    int stops = 0, opened = 0;
    auto c1 = reels.injector().getInstance<sig::SingleReelStopClick>()->add([&] { ++stops; });
    auto c2 = m.reelsStoppableOnClickSignal().add([&] { ++opened; });
    m.startSpinning();
    m.stop();
    m.setReelsStoppableOnClick(true);
    // Opening an open gate again sends no second signal, so opened stays at 1.
    m.setReelsStoppableOnClick(true);
    // A game of more than nine reels stops its tenth too.
    for (const char* id : {"", "2", "2", "8", "9", "9", "x"})
        m.setClickedSpinningReel(id);
    // The three stops are 2, 8 and 9: a repeated id counts once, and x names no reel.
    EXPECT_EQ(stops, 3);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(m.arrayIdClicked()[2]);
    EXPECT_TRUE(m.arrayIdClicked()[8]);
    EXPECT_TRUE(m.arrayIdClicked()[9]);
    m.immediateStop();  // the stop request clears the marks
    EXPECT_FALSE(m.arrayIdClicked()[2]);
    EXPECT_FALSE(m.arrayIdClicked()[9]);
}

TEST_F(Facade, SavedStopsRaiseTheFlagAndClearStopsLowersItQuietly) {
    auto& m = reels.manager();
    int saved = 0;
    auto c = m.reelsModel().nextStopsSavedSignal().add([&] { ++saved; });
    m.clearStops();
    EXPECT_FALSE(m.reelsModel().nextStopsSaved());
    m.saveNextStopValues({"A", "B", "C"}, {"D"});
    EXPECT_TRUE(m.reelsModel().nextStopsSaved());
    EXPECT_EQ(reels.savedStops(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(reels.savedExtraStops(), (std::vector<std::string>{"D"}));
    m.clearStops();
    EXPECT_FALSE(m.reelsModel().nextStopsSaved());
    // Only the save counts: neither clearStops() call, with or without stops to clear, raises the
    // signal.
    EXPECT_EQ(saved, 1);
    m.animateSymbolsByConfiguration("1-2--", 1.5);
    ASSERT_EQ(reels.animations.size(), 1u);
    EXPECT_EQ(reels.animations[0].configuration, "1-2--");
}

}  // namespace
