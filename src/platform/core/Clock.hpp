#pragma once

#include <cstdint>
#include <vector>

namespace platform::core {

class Scheduler;

// Milliseconds since 1970-01-01 00:00 UTC.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;

    // Schedulers reading this clock register here so that a manual clock can fire their timers.
    virtual void attach(Scheduler*) {}
    virtual void detach(Scheduler*) {}
};

class SystemClock final : public Clock {
  public:
    std::int64_t nowMs() const override;
};

// A clock that only moves when told to; advancing it fires every due timer and frame of the
// attached schedulers in time order, including timers started by a timer that fired.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(std::int64_t startMs = 0) : now_(startMs) {}
    std::int64_t nowMs() const override { return now_; }
    void attach(Scheduler* scheduler) override;
    void detach(Scheduler* scheduler) override;

    void advance(std::int64_t ms);
    // Moves to an absolute time without firing anything (for setting up a test's start time).
    void set(std::int64_t ms) { now_ = ms; }

  private:
    std::int64_t now_;
    std::vector<Scheduler*> schedulers_;
    std::vector<Scheduler*> spare_;
};

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;  // 0 = Sunday
};

// Local calendar time of an epoch-milliseconds instant, in the process's time zone.
LocalDateTime toLocalDateTime(std::int64_t epochMs);
// Minutes to add to local time to get UTC at that instant (positive west of Greenwich).
int timezoneOffsetMinutes(std::int64_t epochMs);

}  // namespace platform::core
