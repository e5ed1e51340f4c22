/*
 * Drives the two auto-play models and the command that runs after the first pass of the won lines,
 * and checks which signals they send and when. The fixture writes the signals it hears into one
 * list with the rig's time in milliseconds, so a single comparison covers name, order and moment.
 * The tests move time with ms, so a signal sent inside a call carries the time of that call. A
 * series is opened by start, counted by play and closed by its last spin or by quit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vuvizodizav/slots/intern/RulesRig.hpp"
#include "vuvizodizav/slots/intern/command/AllWinLinesDisplayedOnceCommand.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"

namespace rules_test {
namespace {

using intern::model::AutoPlayModel;
using intern::model::bonus::BonusModel;
using intern::model::bonus::BonusVO;
using intern::model::freeSpin::FreeSpinAutoPlayModel;
namespace fs = sig::spin::freeSpin;

struct AutoPlay : ::testing::Test {
    RulesRig rig;
    std::vector<std::string> heard;
    void SetUp() override {
        hear<sig::autoPlay::RequestAutoSpin>("RequestAutoSpin");
        hear<sig::autoPlay::AutoPlayQuited>("AutoPlayQuited");
        hear<sig::autoPlay::AutoPlayCountCompleted>("AutoPlayCountCompleted");
        hear<fs::AutoPlayCountStarted>("AutoPlayCountStarted");
        hear<fs::FreeSpinStarted>("FreeSpinStarted");
        hear<fs::RequestFreeSpin>("RequestFreeSpin");
        hear<sig::bonus::AddBonus>("AddBonus");
    }
    // The name is captured by value because the parameter is gone when the signal arrives; the
    // time is read on arrival, not on subscribing.
    template <class S>
    void hear(std::string name) {
        rig.connections.push_back(rig.get<S>()->add(
            [this, name] { heard.push_back(std::to_string(rig.time.now()) + " " + name); }));
    }
    // In frames of 10 ms, so that a delay is heard at its own frame.
    void ms(int n) {
        // Pass a multiple of 10, as the integer division drops the rest: 1290 gives 129 frames, 15
        // would give one.
        for (int i = 0; i < n / 10; ++i)
            rig.time.advance(10);
    }
};

TEST_F(AutoPlay, ACountedSeriesAnnouncesItsFirstAndLastSpinAndThenResets) {
    auto model = rig.get<AutoPlayModel>();
    model->start(3);
    std::vector<int> toPlay;
    // The argument of play is the number of spins left with this one included, so toPlay is one
    // less: 3, 2, 1 become 2, 1, 0.
    for (int remaining : {3, 2, 1}) {
        model->play(remaining);
        toPlay.push_back(model->toPlay());
    }
    EXPECT_EQ((std::vector<int>{2, 1, 0}), toPlay);
    EXPECT_EQ((std::vector<std::string>{"0 AutoPlayCountStarted", "0 AutoPlayCountCompleted"}),
              heard);
    // The spin that brings toPlay to 0 also resets the model. No quit is needed, and the list
    // above shows that AutoPlayQuited is not sent.
    EXPECT_FALSE(model->active());
    EXPECT_EQ(0, model->total());
    EXPECT_EQ(0, model->played());

    // A play with no series counts as the first of one.
    model->play(2);
    EXPECT_EQ(1, model->played());
    EXPECT_EQ(1, model->toPlay());

    // An endless series only counts.
    auto endless = std::make_shared<AutoPlayModel>(rig.context->injector());
    // This model is built apart from the one above, so the series left open there does not count
    // in. Starting without a number makes the series endless, which total shows as -1.
    endless->start();
    endless->play();
    endless->play();
    EXPECT_EQ(2, endless->played());
    EXPECT_EQ(-1, endless->total());
    EXPECT_TRUE(endless->active());
}

TEST_F(AutoPlay, SpinsWonInsideASeriesReplaceItsCountWithoutAnnouncingAStart) {
    auto model = rig.get<AutoPlayModel>();
    model->start(3);
    model->play(3);
    model->play(2);
    // The first series still has 1 spin left here, so this start counts as a win inside it: total
    // becomes 5, not 3 + 5.
    model->start(5);
    EXPECT_EQ(5, model->total());
    EXPECT_EQ(0, model->played());
    EXPECT_TRUE(model->wonFreeSpinInsideFreeSpinGame());
    model->play(5);
    // No time passes in this test, so a second announcement would carry the same text and make the
    // count 2.
    EXPECT_EQ(1, std::count(heard.begin(), heard.end(), "0 AutoPlayCountStarted"));

    struct Case {
        int total, toPlay, won;
    } cases[] = {{10, 4, 6}, {10, 0, 10}};
    // The spins won are the total less those left: 10 - 4 = 6, and with 0 left the whole 10 count.
    for (const Case& c : cases) {
        auto m = std::make_shared<AutoPlayModel>(rig.context->injector());
        m->start(c.total);
        m->setToPlay(c.toPlay);
        EXPECT_EQ(c.won, m->numberOfFreeSpinsWon()) << c.total << " " << c.toPlay;
    }
}

TEST_F(AutoPlay, TheNextAutomaticSpinComesAfterTheDelayUnlessPausedOrQuit) {
    auto model = rig.get<AutoPlayModel>();
    model->start();
    model->setDelay("1.3");
    model->delayRequestSpin();
    ms(500);
    model->delayRequestSpin();  // replaces the first: 1.3 s from now
    // Time is now 500, so the frames run to 1790. The first request was due at 1300 and would have
    // been heard by then.
    ms(1290);
    EXPECT_TRUE(heard.empty());
    ms(10);
    EXPECT_EQ(std::vector<std::string>{"1800 RequestAutoSpin"}, heard);

    // A pause cancels the scheduled spin and holds later ones.
    model->delayRequestSpin();
    model->pauseRequestSpin();
    model->delayRequestSpin();
    // The wait runs from 1800 to 4800, well past 3100, when either request would have come.
    ms(3000);
    EXPECT_EQ(1u, heard.size());
    model->setPauseAuto(false);
    model->setDelay("2");
    model->delayRequestSpin();
    model->quit();
    // The request was due at 6800, inside this wait, which ends at 7800.
    ms(3000);
    EXPECT_EQ((std::vector<std::string>{"1800 RequestAutoSpin", "4800 AutoPlayQuited"}), heard)
        << "quit cancels the scheduled spin and is announced on the game's signal";
    EXPECT_FALSE(model->active());

    // Empty text means 1 second. The whole text has to be a number: 1.3s is not read as 1.3 and
    // schedules nothing.
    struct Delay {
        const char* text;
        bool schedules;
        double seconds;
    } delays[] = {{"", true, 1}, {"0.5", true, 0.5}, {"soon", false, 0}, {"1.3s", false, 0}};
    for (const Delay& d : delays) {
        model->setDelay(d.text);
        model->delayRequestSpin();
        // The series was quit above, yet a request can still be scheduled. The request of the 0.5
        // row is waiting when the next row is tried, so false there also shows that an unusable
        // delay leaves no earlier request pending.
        EXPECT_EQ(d.schedules, model->spinScheduled()) << d.text;
        if (d.schedules) {
            EXPECT_DOUBLE_EQ(d.seconds, model->delay()) << d.text;
        }
    }
}

TEST_F(AutoPlay, ANewSeriesStartsUnpaused) {
    auto model = rig.get<AutoPlayModel>();
    model->start();
    model->pauseRequestSpin();  // a notice was open
    model->quit();
    EXPECT_TRUE(model->pauseAuto()) << "quitting leaves the pause";
    // This start has to lift the pause left by quit, or the request below would be held back and
    // the new series would never spin by itself.
    model->start();
    model->setDelay("1.3");
    model->delayRequestSpin();
    EXPECT_TRUE(model->spinScheduled());
}

TEST_F(AutoPlay, TheFreeSpinCountStartsOnceAndEndsWithTheLastSpin) {
    auto model = rig.get<FreeSpinAutoPlayModel>();
    model->start(10);
    model->play(10);
    EXPECT_EQ(9, model->toPlay());
    EXPECT_EQ((std::vector<std::string>{"0 AutoPlayCountStarted", "0 FreeSpinStarted"}), heard);
    EXPECT_TRUE(model->active());
    // The count is set from the argument, so going from 10 straight to 0 ends the series without
    // the spins between.
    model->play(0);
    EXPECT_FALSE(model->active()) << "none left after this one";
    EXPECT_EQ(0, model->total());
    // The next series is announced once too: one subscription however often started.
    heard.clear();
    model->start(5);
    model->play(5);
    EXPECT_EQ((std::vector<std::string>{"0 AutoPlayCountStarted", "0 FreeSpinStarted"}), heard);
    EXPECT_FALSE(rig.get<AutoPlayModel>()->active()) << "a model of its own";
}

TEST_F(AutoPlay, EachFreeSpinIsRequestedOnceAtOnceOrAfterItsDelay) {
    auto model = rig.get<FreeSpinAutoPlayModel>();
    // A delay of 0 sends the request inside the call; no frame has to pass.
    model->delayRequestFreeSpin(0);
    EXPECT_EQ(std::vector<std::string>{"0 RequestFreeSpin"}, heard);
    EXPECT_TRUE(model->freeSpinTriggered());
    // The request leaves the spin marked as triggered, and the mark is cleared here before the
    // next one is asked for.
    model->setFreeSpinTriggered(false);
    model->delayRequestFreeSpin(0.9);
    // A second call must not add a second request: nothing new is heard up to 890, and just one at
    // 900.
    model->delayRequestFreeSpin(0.9);
    ms(890);
    EXPECT_EQ(1u, heard.size());
    ms(10);
    EXPECT_EQ((std::vector<std::string>{"0 RequestFreeSpin", "900 RequestFreeSpin"}), heard);
    // A tap marks the spin triggered, which drops a pending request.
    model->delayRequestFreeSpin(0.9);
    model->setFreeSpinTriggered(true);
    ms(2000);
    EXPECT_EQ(2u, heard.size());
}

// The bonus goes on screen once the trigger's lines were shown once and the bonus game is ready,
// in either order.
TEST_F(AutoPlay, TheFirstPassOfATriggersLinesCallsForItsBonus) {
    // The column called is the state right after the lines were shown, added is whether AddBonus
    // was sent by the end. A reply that is not the trigger sends nothing even when the bonus game
    // is ready.
    struct Case {
        const char* what;
        bool record, isFirst, readyFirst;
        bool called, added;
    } cases[] = {
        {"no bonus", false, false, false, false, false},
        {"a later bonus reply", true, false, true, false, false},
        {"the trigger, bonus game ready before", true, true, true, true, true},
        {"the trigger, bonus game ready after", true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each row, so that the called and ready marks of one row do not reach the
        // next.
        RulesRig fresh;
        std::vector<std::string> added;
        fresh.connections.push_back(
            fresh.get<sig::bonus::AddBonus>()->add([&] { added.push_back("AddBonus"); }));
        fresh.context->commandMap()
            .map<sig::winLine::AllWinLinesDisplayedOnce>()
            .toCommand<cmd::AllWinLinesDisplayedOnceCommand>();
        if (c.record)
            fresh.slots->setBonus(std::make_shared<BonusVO>(BonusVO{"BONUS", c.isFirst}));
        auto bonus = fresh.get<BonusModel>();
        if (c.readyFirst)
            bonus->setIsReadyToAdd(true);
        fresh.dispatch<sig::winLine::AllWinLinesDisplayedOnce>();
        // Checked before the late setIsReadyToAdd: the call is remembered while the bonus game is
        // not ready yet, and making it ready afterwards sends AddBonus, once.
        EXPECT_EQ(c.called, bonus->gameCalledForBonus());
        if (!c.readyFirst)
            bonus->setIsReadyToAdd(true);
        EXPECT_EQ(c.added ? 1u : 0u, added.size());
    }
}

}  // namespace
}  // namespace rules_test
