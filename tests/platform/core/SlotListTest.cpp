/*
 * Checks a listener list and the lifetime handles around it: priority order, changes made during a
 * dispatch, one-shot and weak listeners, and a list destroyed by its own listener. Connections
 * name a single listener and stay usable after their list is gone, while Lifetime decides how long
 * weak listeners remain. Further tests cover calls bound to a shared object, a scheduler that runs
 * without allocating, and one that holds an object until its next turn.
 */
#include "platform/core/SlotList.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.hpp"
#include "platform/core/Scheduler.hpp"
#include "support/AllocationCounter.hpp"

using platform::core::Connection;
using platform::core::Lifetime;
using platform::core::Listeners;
using platform::core::ManualClock;
using platform::core::Scheduler;
using platform::core::ScopedConnection;

namespace {

TEST(SlotListTest, ListenersAddedDuringADispatchWaitAndThenTakeTheirPriorityPlace) {
    Listeners<std::vector<std::string>&> list;
    list.add([](auto& log) { log.push_back("p0"); });
    Connection removed;
    bool once = false;
    list.add(
        [&](auto& log) {
            log.push_back("p5");
            if (!once) {
                once = true;
                list.add([](auto& l) { l.push_back("p9"); }, 9);
                list.add([](auto& l) { l.push_back("p0b"); });
                removed.disconnect();
            }
        },
        5);
    // Higher priorities run first and equal ones in the order they were added. At -1 this listener
    // comes last, so the one at priority 5 disconnects it before its turn.
    removed = list.add([](auto& log) { log.push_back("removed"); }, -1);
    std::vector<std::string> log;
    list.fire(log);
    EXPECT_EQ(log, (std::vector<std::string>{"p5", "p0"}));
    log.clear();
    list.fire(log);
    EXPECT_EQ(log, (std::vector<std::string>{"p9", "p5", "p0", "p0b"}));
    // p0, p5, p9 and p0b remain; the disconnected listener is no longer counted.
    EXPECT_EQ(list.size(), 4u);
}

// A list of plain listeners takes a shorter dispatch; once and weak listeners joining it, during a
// dispatch or between, must still run once, or only while their owner lives.
TEST(SlotListTest, OnceAndWeakListenersJoiningAPlainListKeepTheirRules) {
    Listeners<std::vector<std::string>&> list;
    auto owner = std::make_unique<Lifetime>();
    bool joined = false;
    list.add([&](auto& log) {
        log.push_back("plain");
        if (!joined) {
            joined = true;
            list.addOnce([](auto& l) { l.push_back("once"); });
        }
    });
    std::vector<std::string> log;
    list.fire(log);
    list.addWeak(owner->owner(), [](auto& l) { l.push_back("weak"); });
    list.fire(log);
    owner.reset();
    list.fire(log);
    list.fire(log);
    // By dispatch: "plain" alone, as the one-shot joined too late for it; then "plain", "once" and
    // "weak"; then "plain" twice, with the one-shot used up and the owner gone.
    EXPECT_EQ(log, (std::vector<std::string>{"plain", "plain", "once", "weak", "plain", "plain"}));
    EXPECT_EQ(list.size(), 1u);
}

TEST(SlotListTest, AListenerThatDropsItsListEndsTheDispatchAndHandlesStayHarmless) {
    auto list = std::make_unique<Listeners<>>();
    int later = 0;
    // Destroys the list while its own fire is running, so fire must not touch the list again after
    // this returns.
    ScopedConnection first = list->add([&] { list.reset(); });
    ScopedConnection second = list->add([&] { ++later; });
    list->fire();
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(first.connected());
    second.disconnect();
}

TEST(SlotListTest, WeakListenersGoWithTheirOwnersLifeAndRenewEndsOldWatches) {
    Listeners<> list;
    int calls = 0;
    std::optional<Lifetime> life(std::in_place);
    ScopedConnection c = list.addWeak(life->owner(), [&] { ++calls; });
    const auto watch = life->watch();
    list.fire();
    EXPECT_EQ(calls, 1);

    const Lifetime copy = *life;  // a copy lives on its own
    // To earlier watches and weak listeners, renewing looks like the end of the owner, though the
    // object itself lives on and hands out fresh watches that are alive.
    life->renew();
    EXPECT_FALSE(watch.alive());
    EXPECT_TRUE(life->watch().alive());
    list.fire();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(c.connected());
    EXPECT_TRUE(list.empty());

    const auto copyWatch = copy.watch();
    life.reset();
    EXPECT_TRUE(copyWatch.alive());
}

TEST(SlotListTest, WeakCallRunsOnlyWhileTheObjectLives) {
    struct Counter {
        int n = 0;
        void bump(int by) { n += by; }
    };
    auto counter = std::make_shared<Counter>();
    auto call = platform::core::weakCall(counter, &Counter::bump);
    // A callable gets the object as its first argument, ahead of the call's own. Together the two
    // calls add 2 + 10 * 1 = 12.
    auto lambda = platform::core::weakCall(counter, [](Counter& c, int by) { c.n += 10 * by; });
    call(2);
    lambda(1);
    EXPECT_EQ(counter->n, 12);
    std::weak_ptr<Counter> weak = counter;
    // Drops the only strong reference. Had either wrapper kept one, the object would survive and
    // the last check would fail.
    counter.reset();
    call(1);  // nothing left to reach
    lambda(1);
    EXPECT_TRUE(weak.expired());
}

TEST(SlotListTest, SchedulerFramesAndRepeatingTimersAllocateNothingOnceRunning) {
    if (!support::allocationCountingAvailable) {
        GTEST_SKIP() << "allocations are not counted under this build";
    }
    ManualClock clock{0};
    Scheduler scheduler{clock};
    scheduler.setFrameRate(10);
    // Captures too large for std::function's inline buffer: a copy per run would allocate.
    std::array<long, 8> big{};
    int frames = 0, ticks = 0;
    ScopedConnection a = scheduler.addFrameCallback([&frames, big] { frames += int(big[0]) + 1; });
    ScopedConnection b = scheduler.addFrameCallback([&frames, big] { frames += int(big[1]) + 1; });
    scheduler.setInterval(50, [&ticks, big] { ticks += int(big[2]) + 1; });
    // Runs one frame and two interval ticks before counting starts, so that first-use allocations
    // stay out of the measured span.
    clock.advance(100);
    {
        support::AllocationScope scope;
        clock.advance(1000);
        EXPECT_EQ(scope.count(), 0);
    }
    // 1100 ms at 10 frames a second is 11 frames for each of two callbacks; the 50 ms interval
    // gives 22 ticks.
    EXPECT_EQ(frames, 22);
    EXPECT_EQ(ticks, 22);
}

TEST(SlotListTest, ReleaseLaterKeepsTheObjectUntilTheNextTurn) {
    ManualClock clock{0};
    Scheduler scheduler{clock};
    auto object = std::make_shared<int>(1);
    std::weak_ptr<int> weak = object;
    // The pointer is moved in, which leaves the scheduler holding the only strong reference.
    scheduler.releaseLater(std::move(object));
    EXPECT_FALSE(weak.expired());
    // Advancing by 0 moves no time but still counts as a turn, and that is enough to let the
    // object go.
    clock.advance(0);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
