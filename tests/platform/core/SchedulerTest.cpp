/*
 * Drives schedulers with a hand-moved clock, so that timeouts, intervals, frame callbacks and the
 * Timer class can be checked to the millisecond without waiting. Advancing the clock runs the
 * callbacks that fall due in the schedulers attached to it, and one test instead jumps the clock
 * and asks for the due work itself. Callbacks record their runs in logs or counters, which are
 * then compared for order, time and number. The last test installs a manual time source behind the
 * shared Timebase and checks that the former one returns.
 */
#include "platform/core/Scheduler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/ManualTime.hpp"

using platform::core::ManualClock;
using platform::core::Scheduler;
using platform::core::TimerId;

namespace {

// Member order matters: the scheduler is built on the clock and detaches from it on destruction,
// so the clock must be declared first and thus destroyed last. Starting at 1000 keeps deadlines
// distinct from delays: a delay of 30 is due at 1030.
struct Fixture : ::testing::Test {
    ManualClock clock{1000};
    Scheduler scheduler{clock};
    std::vector<std::string> log;
};

using SchedulerTest = Fixture;

TEST_F(SchedulerTest, FiresInDeadlineOrderWithTiesInStartOrder) {
    scheduler.setTimeout(30, [&] { log.push_back("c30"); });
    scheduler.setTimeout(10, [&] { log.push_back("a10"); });
    scheduler.setTimeout(30, [&] { log.push_back("d30"); });
    scheduler.setTimeout(20, [&] { log.push_back("b20"); });
    // Stops at 1029, one millisecond short of the two timers due at 1030.
    clock.advance(29);
    EXPECT_EQ(log, (std::vector<std::string>{"a10", "b20"}));
    clock.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a10", "b20", "c30", "d30"}));
    EXPECT_EQ(clock.nowMs(), 1030);
}

TEST_F(SchedulerTest, CallbackSeesItsOwnDeadlineAsTheTime) {
    std::vector<std::int64_t> seen;
    scheduler.setTimeout(250, [&] { seen.push_back(clock.nowMs()); });
    scheduler.setInterval(100, [&] { seen.push_back(clock.nowMs()); });
    // The clock steps to each deadline on its way to 2000 instead of jumping there, which is why
    // the timeout reads 1250 between two interval ticks. A deadline equal to the end of the span
    // still fires, hence the tick at 2000.
    clock.advance(1000);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1100, 1200, 1250, 1300, 1400, 1500, 1600, 1700, 1800,
                                               1900, 2000}));
    EXPECT_EQ(clock.nowMs(), 2000);
}

TEST_F(SchedulerTest, TimerStartedByATimerFiresInsideTheSameAdvance) {
    // a at 10 starts b for 15 (due 25) and c for 0 (due 10); d is due 20 from the start.
    scheduler.setTimeout(10, [&] {
        log.push_back("a@" + std::to_string(clock.nowMs()));
        // The delay counts from the callback's own time, 1010, so b is due at 1025 and not 15 ms
        // after the end of the advance.
        scheduler.setTimeout(15, [&] { log.push_back("b@" + std::to_string(clock.nowMs())); });
        scheduler.setTimeout(0, [&] { log.push_back("c@" + std::to_string(clock.nowMs())); });
    });
    scheduler.setTimeout(20, [&] { log.push_back("d@" + std::to_string(clock.nowMs())); });
    clock.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1010", "c@1010", "d@1020", "b@1025"}));
}

TEST_F(SchedulerTest, TimerStartedPastTheAdvancedSpanWaits) {
    scheduler.setTimeout(10, [&] { scheduler.setTimeout(50, [&] { log.push_back("late"); }); });
    // Ends at 1030. The outer timer ran at 1010 and started one due at 1060, which the second
    // advance reaches exactly.
    clock.advance(30);
    EXPECT_TRUE(log.empty());
    clock.advance(30);
    EXPECT_EQ(log, std::vector<std::string>{"late"});
}

TEST_F(SchedulerTest, CancelInsideCallbacks) {
    TimerId self = 0, other = 0;
    int selfRuns = 0, otherRuns = 0;
    // The ids are captured by reference because neither is known yet when the lambda is made; both
    // are assigned before the clock moves and the callback reads them.
    self = scheduler.setInterval(10, [&] {
        ++selfRuns;
        scheduler.cancel(self);
        scheduler.cancel(self);  // twice is harmless
        scheduler.cancel(other);
    });
    other = scheduler.setTimeout(10, [&] { ++otherRuns; });  // same deadline, later in order
    clock.advance(100);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(otherRuns, 0);
    EXPECT_FALSE(scheduler.isPending(self));
    // INT64_MAX is the answer when nothing is scheduled.
    EXPECT_EQ(scheduler.nextDeadline(), INT64_MAX);
}

TEST_F(SchedulerTest, IdsAreUniqueAndNeverReused) {
    std::set<TimerId> ids;
    for (int i = 0; i < 50; ++i) {
        const TimerId id = i % 2 ? scheduler.setTimeout(1, [] {}) : scheduler.setInterval(1, [] {});
        // Since 0 is not handed out as an id, a TimerId that starts at 0 can stand for no timer.
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(ids.insert(id).second);
        scheduler.cancel(id);
    }
    clock.advance(5);
    EXPECT_TRUE(ids.insert(scheduler.setTimeout(1, [] {})).second);
}

TEST_F(SchedulerTest, CancelledTimersLeaveTheOthersAndTheNextDeadlineExact) {
    // Many cancellations long before their deadlines, then an id whose slot a later timer took.
    std::vector<TimerId> ids;
    std::vector<std::int64_t> fired;
    for (int delay = 1; delay <= 300; ++delay)
        ids.push_back(scheduler.setTimeout(delay, [&, delay] { fired.push_back(delay); }));
    for (int delay = 2; delay <= 300; delay += 2)
        scheduler.cancel(ids[delay - 1]);
    // ids[0] is the timer with delay 1. Cancelling the 150 even delays and this one leaves 149
    // timers, the earliest with delay 3 and so due at 1003.
    scheduler.cancel(ids[0]);
    EXPECT_EQ(scheduler.nextDeadline(), 1003);
    clock.advance(300);
    ASSERT_EQ(fired.size(), 149u);
    EXPECT_EQ(fired.front(), 3);
    EXPECT_TRUE(std::is_sorted(fired.begin(), fired.end()));
    EXPECT_EQ(scheduler.nextDeadline(), INT64_MAX);

    const TimerId old = ids[2];  // fired, its slot free again
    int later = 0;
    const TimerId next = scheduler.setTimeout(5, [&] { ++later; });
    // A stale id must not reach the timer that came after it, or cancelling a finished timer late
    // would silently stop an unrelated one.
    scheduler.cancel(old);
    EXPECT_FALSE(scheduler.isPending(old));
    EXPECT_TRUE(scheduler.isPending(next));
    clock.advance(5);
    EXPECT_EQ(later, 1);
}

TEST_F(SchedulerTest, NegativeDelayAndZeroPeriodDoNotSpin) {
    int once = 0, repeats = 0;
    scheduler.setTimeout(-50, [&] { ++once; });
    scheduler.setInterval(0, [&] { ++repeats; });
    clock.advance(10);
    EXPECT_EQ(once, 1);
    // A period of 0 behaves as 1 ms, giving 10 ticks in 10 ms; taken literally, the next deadline
    // would never move past the current time and the advance would not end.
    EXPECT_EQ(repeats, 10);
}

TEST_F(SchedulerTest, RunDueAfterAClockJumpDropsMissedIntervalTicks) {
    int ticks = 0;
    scheduler.setInterval(100, [&] { ++ticks; });
    // Jumps over the deadlines 1100 to 1500. They collapse into a single run, and the next one is
    // counted from the present time, 1550 + 100 = 1650, rather than from the old grid, which would
    // give 1600.
    clock.set(1550);
    scheduler.runDue();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(scheduler.nextDeadline(), 1650);
}

TEST_F(SchedulerTest, AdvanceDrivesEveryAttachedSchedulerInTimeOrder) {
    // Both schedulers share the clock, so their deadlines are merged into one order: the second's
    // 10 comes before the first's 20, and its 30 after that.
    Scheduler second{clock};
    scheduler.setTimeout(20, [&] { log.push_back("first20"); });
    second.setTimeout(10, [&] { log.push_back("second10"); });
    second.setTimeout(30, [&] { log.push_back("second30"); });
    {
        Scheduler gone{clock};
        gone.setTimeout(5, [&] { log.push_back("gone"); });
    }  // detached on destruction
    clock.advance(30);
    EXPECT_EQ(log, (std::vector<std::string>{"second10", "first20", "second30"}));
}

TEST_F(SchedulerTest, SchedulerDestroyedByItsOwnCallbackStopsCleanly) {
    auto owned = std::make_unique<Scheduler>(clock);
    int after = 0;
    // The callback destroys the scheduler that is running it. The other timer is due at the same
    // moment, so the scheduler has to notice its own end before it goes on to the next entry.
    owned->setTimeout(10, [&] { owned.reset(); });
    owned->setTimeout(10, [&] { ++after; });
    clock.advance(20);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(after, 0);
}

TEST_F(SchedulerTest, FramesRunInOrderAtTheFrameRate) {
    scheduler.setFrameRate(60);
    std::vector<std::int64_t> frameTimes;
    scheduler.addFrameCallback([&] {
        log.push_back("a");
        frameTimes.push_back(clock.nowMs());
    });
    scheduler.addFrameCallback([&] { log.push_back("b"); });
    EXPECT_EQ(scheduler.nextDeadline(), 1017);  // one period after the first callback
    clock.advance(1000);
    // 60 periods of 1000/60 ms end exactly at 2000. Rounding each period to 17 ms would fit only
    // 58 frames into the second.
    ASSERT_EQ(frameTimes.size(), 60u);  // no drift from the 16.67 ms period
    EXPECT_EQ(frameTimes.front(), 1017);
    EXPECT_EQ(frameTimes.back(), 2000);
    EXPECT_EQ(log[0], "a");
    EXPECT_EQ(log[1], "b");
}

TEST_F(SchedulerTest, FrameCallbackRemovalAndAdditionDuringAFrame) {
    scheduler.setFrameRate(10);
    // Declared ahead of the first callback, which captures it by reference, and filled in once the
    // second callback is registered.
    platform::core::Connection second;
    int firstRuns = 0, secondRuns = 0, addedRuns = 0;
    scheduler.addFrameCallback([&] {
        if (++firstRuns == 1) {
            scheduler.removeFrameCallback(second);
            scheduler.addFrameCallback([&] { ++addedRuns; });
        }
    });
    second = scheduler.addFrameCallback([&] { ++secondRuns; });
    clock.advance(100);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 0);  // removed before its turn
    EXPECT_EQ(addedRuns, 0);   // added during the frame: next frame
    clock.advance(100);
    EXPECT_EQ(addedRuns, 1);
}

TEST_F(SchedulerTest, NoFramesWithoutCallbacksAndRestartAfterAPause) {
    scheduler.setFrameRate(10);
    int frames = 0;
    auto id = scheduler.addFrameCallback([&] { ++frames; });
    clock.advance(250);
    EXPECT_EQ(frames, 2);
    scheduler.removeFrameCallback(id);
    EXPECT_EQ(scheduler.nextDeadline(), INT64_MAX);
    clock.advance(1000);
    scheduler.addFrameCallback([&] { ++frames; });
    // The pause leaves no backlog: the first frame after it is one full period from the present,
    // 2250 + 100 = 2350.
    EXPECT_EQ(scheduler.nextDeadline(), clock.nowMs() + 100);
}

TEST_F(SchedulerTest, ChangingTheFrameRateTakesTheNewPeriodFromTheLastFrame) {
    scheduler.setFrameRate(10);
    std::vector<std::int64_t> frameTimes;
    scheduler.addFrameCallback([&] { frameTimes.push_back(clock.nowMs()); });
    clock.advance(150);
    // Set at 1150, after the frame at 1100. The new 250 ms period counts from that frame, giving
    // 1350 and 1600, and not from the time of the change.
    scheduler.setFrameRate(4);
    clock.advance(500);
    EXPECT_EQ(frameTimes, (std::vector<std::int64_t>{1100, 1350, 1600}));
}

// --- Timer ---------------------------------------------------------------------------------

using TimerTest = Fixture;
using platform::core::Timer;

TEST_F(TimerTest, CountsTicksThenCompletes) {
    Timer timer(scheduler, 100, 3);
    // The count is raised before onTick runs, so the first tick already reads 1.
    timer.onTick = [&] { log.push_back("tick" + std::to_string(timer.currentCount())); };
    timer.onComplete = [&] { log.push_back("complete"); };
    timer.start();
    timer.start();  // already running: no second schedule
    // Long enough for ten ticks; the repeat count ends the run after three, and onComplete follows
    // the last onTick.
    clock.advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"tick1", "tick2", "tick3", "complete"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 3);
}

TEST_F(TimerTest, StopKeepsTheCountAndResetClearsIt) {
    Timer timer(scheduler, 100, 0);  // 0 repeats for ever
    timer.start();
    clock.advance(250);
    timer.stop();
    EXPECT_EQ(timer.currentCount(), 2);
    clock.advance(1000);
    EXPECT_EQ(timer.currentCount(), 2);
    // Goes on from the kept count of 2, so one more period makes it 3; only reset returns it to 0.
    timer.start();
    clock.advance(100);
    EXPECT_EQ(timer.currentCount(), 3);
    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
}

TEST_F(TimerTest, RestartedFromItsLastTickRunsAgain) {
    Timer timer(scheduler, 100, 1);
    int completes = 0;
    // Restarting inside the last tick does not cancel that tick's completion: completes becomes 1
    // at 1100. Nor may that completion stop the new run, which ticks at 1200 and brings completes
    // to 2.
    timer.onTick = [&] {
        if (completes == 0) {
            timer.reset();
            timer.start();
        }
    };
    timer.onComplete = [&] { ++completes; };
    timer.start();
    clock.advance(100);
    EXPECT_TRUE(timer.running());
    clock.advance(100);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, DestroyedInsideItsOwnCallbacks) {
    for (bool inComplete : {false, true}) {
        auto timer = std::make_unique<Timer>(scheduler, 10, 1);
        bool completed = false;
        if (inComplete) {
            timer->onComplete = [&] { timer.reset(); };
        } else {
            // With a repeat count of 1, onComplete would come straight after this tick. The timer
            // is gone by then, so it must not be called.
            timer->onTick = [&] { timer.reset(); };
            timer->onComplete = [&] { completed = true; };
        }
        timer->start();
        clock.advance(10);
        EXPECT_EQ(timer, nullptr);
        EXPECT_FALSE(completed);
    }
}

TEST_F(TimerTest, SetDelayWhileRunningRestartsWithTheNewDelay) {
    Timer timer(scheduler, 100);
    std::vector<std::int64_t> ticks;
    timer.onTick = [&] { ticks.push_back(clock.nowMs()); };
    timer.start();
    clock.advance(150);
    // At 1150 the pending tick for 1200 is dropped and the wait starts afresh: 1150 + 30 = 1180,
    // then 1210.
    timer.setDelay(30);
    clock.advance(70);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1100, 1180, 1210}));
}

TEST_F(TimerTest, OutlivingItsSchedulerIsHarmless) {
    auto owned = std::make_unique<Scheduler>(clock);
    Timer timer(*owned, 10);
    timer.start();
    owned.reset();
    timer.stop();
    // With the scheduler gone there is nothing to schedule on, so start has no effect and the
    // timer stays stopped.
    timer.start();
    EXPECT_FALSE(timer.running());
}

// --- Timebase ------------------------------------------------------------------------------

TEST(TimebaseTest, ManualTimeInstallsAndRestores) {
    // Kept as a reference so that the final check compares identity: the same clock object must be
    // back once the inner scope ends, not merely one with an equal time.
    auto& before = platform::core::Timebase::clock();
    {
        support::ManualTime time(5000);
        EXPECT_EQ(platform::core::Timebase::clock().nowMs(), 5000);
        int fired = 0;
        platform::core::Timebase::scheduler().setTimeout(4500, [&] { ++fired; });
        // The timeout is due at 9500; this stops at 9499.
        time.advance(4499);
        EXPECT_EQ(fired, 0);
        time.advance(1);
        EXPECT_EQ(fired, 1);
    }
    EXPECT_EQ(&platform::core::Timebase::clock(), &before);
}

}  // namespace
