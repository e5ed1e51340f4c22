#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/SlotList.hpp"

namespace platform::core {

using TimerId = std::uint64_t;

// Timers and per-frame callbacks on one clock. Nothing here blocks: the main loop (or a test's
// ManualClock) calls runDue() and sleeps until nextDeadline().
class Scheduler {
  public:
    explicit Scheduler(Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Clock& clock() const { return clock_; }
    std::int64_t nowMs() const { return clock_.nowMs(); }

    // One-shot after delayMs; repeating every periodMs. Ids are never reused.
    TimerId setTimeout(std::int64_t delayMs, std::function<void()> fn);
    TimerId setInterval(std::int64_t periodMs, std::function<void()> fn);
    void cancel(TimerId id);
    bool isPending(TimerId id) const;

    // Frame callbacks run in the order they were added, once per frame at the frame rate,
    // while at least one is registered.
    Connection addFrameCallback(std::function<void()> fn);
    void removeFrameCallback(Connection& connection) { connection.disconnect(); }
    void setFrameRate(double fps);
    double frameRate() const { return frameRate_; }

    // Runs every timer due at the clock's time, in deadline order (ties in start order), then a
    // frame if one is due.
    void runDue();
    // Earliest time at which runDue() has work; INT64_MAX when nothing is scheduled.
    std::int64_t nextDeadline() const;

    // Lets go of object on the next turn of the loop: for what may be running right now, such
    // as a timer dropped from its own tick or a transfer from its own callback.
    void releaseLater(std::shared_ptr<const void> object);
    template <class T>
    void releaseLater(std::unique_ptr<T> object) {
        releaseLater(std::shared_ptr<const void>(std::move(object)));
    }

    // Ends with the scheduler, for whatever may outlive it (across Timebase::install).
    LifetimeWatch lifetime() const { return life_.watch(); }

  private:
    // Timers live in reusable slots; an id carries its slot in the low bits and a serial
    // number above them, so ids stay unique while slots are reused.
    static constexpr int kSlotBits = 24;
    struct TimerEntry {
        TimerId id = 0;  // 0: the slot is free
        std::int64_t due = 0;
        std::int64_t period = 0;  // 0 = one-shot
        std::uint64_t order = 0;  // ties between equal deadlines go in start order
        std::function<void()> fn;
    };
    // The deadline queue is a binary heap; a cancelled timer's item stays in it until it
    // surfaces and is dropped there, and the top is never such an item.
    struct QueueItem {
        std::int64_t due;
        std::uint64_t order;
        TimerId id;
    };
    TimerId add(std::int64_t due, std::int64_t period, std::function<void()> fn);
    TimerEntry* find(TimerId id);
    const TimerEntry* find(TimerId id) const;
    // Frees the slot and hands back its callback, for the caller to let go of afterwards.
    std::function<void()> release(TimerEntry& entry);
    void enqueue(TimerEntry& entry);
    bool stale(const QueueItem& item) const;
    void popQueue();
    void dropStaleTop();
    void runFrame();
    void restartFrames(std::int64_t fromMs);

    Clock& clock_;
    std::vector<TimerEntry> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveTimers_ = 0;
    std::vector<QueueItem> queue_;
    TimerId nextSerial_ = 1;
    std::uint64_t order_ = 0;

    Listeners<> frames_;
    double frameRate_ = 60.0;
    std::int64_t nextFrameDue_ = 0;
    // Frame deadlines are base + n periods, rounded, so a fractional period does not drift.
    std::int64_t frameBase_ = 0;
    std::int64_t frameIndex_ = 0;

    Lifetime life_;
};

// A runtime-style timer object: delay, repeat count (0 = forever), start/stop/reset, tick and
// complete callbacks. Destroying it cancels it.
class Timer {
  public:
    Timer(Scheduler& scheduler, std::int64_t delayMs, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    void reset();  // stops and sets the count back to 0
    bool running() const { return id_ != 0; }
    int currentCount() const { return count_; }
    std::int64_t delay() const { return delayMs_; }
    void setDelay(std::int64_t ms);
    int repeatCount() const { return repeatCount_; }
    TimerId id() const { return id_; }

    std::function<void()> onTick;
    std::function<void()> onComplete;

  private:
    void tick();
    Scheduler& scheduler_;
    LifetimeWatch schedulerAlive_;
    std::int64_t delayMs_;
    int repeatCount_;
    int count_ = 0;
    TimerId id_ = 0;
    Lifetime life_;
};

// The process's clock and scheduler. The application installs the system clock; tests install a
// ManualClock. Code that needs time asks here, so every timer reads one clock.
class Timebase {
  public:
    static Clock& clock();
    static Scheduler& scheduler();
    // Replaces both; the previous scheduler and its timers are dropped.
    static void install(std::shared_ptr<Clock> clock);
    static void installSystem();
    // The installed clock, so a test fixture can put it back afterwards.
    static std::shared_ptr<Clock> sharedClock();
};

}  // namespace platform::core
