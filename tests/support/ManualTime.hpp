#pragma once

#include <memory>

#include "platform/core/Scheduler.hpp"

namespace support {

// Installs a ManualClock into Timebase for the lifetime of this object (one test), then puts
// the previous clock back. Timers of the test's scheduler are dropped with it.
class ManualTime {
  public:
    explicit ManualTime(std::int64_t startMs = 0)
        : previous_(platform::core::Timebase::sharedClock()),
          clock_(std::make_shared<platform::core::ManualClock>(startMs)) {
        platform::core::Timebase::install(clock_);
    }
    ~ManualTime() { platform::core::Timebase::install(previous_); }
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;

    platform::core::ManualClock& clock() { return *clock_; }
    const std::shared_ptr<platform::core::ManualClock>& sharedClock() const { return clock_; }
    platform::core::Scheduler& scheduler() { return platform::core::Timebase::scheduler(); }
    std::int64_t now() const { return clock_->nowMs(); }
    void advance(std::int64_t ms) { clock_->advance(ms); }

  private:
    std::shared_ptr<platform::core::Clock> previous_;
    std::shared_ptr<platform::core::ManualClock> clock_;
};

}  // namespace support
