#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Clock.hpp"

namespace platform::core {

using TimerId = std::uint64_t;
using FrameCallbackId = std::uint64_t;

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
    FrameCallbackId addFrameCallback(std::function<void()> fn);
    void removeFrameCallback(FrameCallbackId id);
    void setFrameRate(double fps);
    double frameRate() const { return frameRate_; }

    // Runs every timer due at the clock's time, in deadline order (ties in start order), then a
    // frame if one is due.
    void runDue();
    // Earliest time at which runDue() has work; INT64_MAX when nothing is scheduled.
    std::int64_t nextDeadline() const;

  private:
    struct TimerEntry {
        std::int64_t due;
        std::int64_t period;  // 0 = one-shot
        std::function<void()> fn;
        std::uint64_t order = 0;  // second half of this timer's queue key
    };
    void enqueue(TimerId id, TimerEntry& entry);
    void runFrame();
    void restartFrames(std::int64_t fromMs);

    Clock& clock_;
    TimerId nextId_ = 1;
    std::map<TimerId, TimerEntry> timers_;
    std::multimap<std::pair<std::int64_t, TimerId>, TimerId> queue_;  // (due, order) -> id
    std::uint64_t order_ = 0;

    struct FrameEntry {
        FrameCallbackId id;
        std::function<void()> fn;
    };
    std::vector<FrameEntry> frames_;
    FrameCallbackId nextFrameId_ = 1;
    double frameRate_ = 60.0;
    std::int64_t nextFrameDue_ = 0;
    // Frame deadlines are base + n periods, rounded, so a fractional period does not drift.
    std::int64_t frameBase_ = 0;
    std::int64_t frameIndex_ = 0;

    // Lets a Timer that outlives its scheduler (across Timebase::install) skip the cancel.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  public:
    std::weak_ptr<const void> lifetime() const { return alive_; }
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
    std::weak_ptr<const void> schedulerAlive_;
    std::int64_t delayMs_;
    int repeatCount_;
    int count_ = 0;
    TimerId id_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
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
