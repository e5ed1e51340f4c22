#pragma once

#include <functional>
#include <memory>

#include "platform/core/Scheduler.hpp"

namespace vuvizodizav::slots::intern::model {

// The free spins' own timing: one request per free spin, by a tap or by the delay.
class FreeSpinAutoPlayModel {
  public:
    ~FreeSpinAutoPlayModel() { cancel(); }

    // Who hears the delayed request (the game's RequestFreeSpin).
    void setRequest(std::function<void()> request) { request_ = std::move(request); }

    bool freeSpinTriggered() const { return triggered_; }
    // Setting it true drops a pending delayed request.
    void setFreeSpinTriggered(bool v) {
        triggered_ = v;
        if (v)
            cancel();
    }
    bool readyToEndFreeSpins() const { return readyToEnd_; }
    void setReadyToEndFreeSpins(bool v) { readyToEnd_ = v; }

    // Marks a free spin as asked for and asks after the given seconds (a negative value: the
    // model's own delay of 1 s).
    void delayRequestFreeSpin(double seconds) {
        triggered_ = true;
        cancel();
        const double s = seconds < 0 ? 1.0 : seconds;
        auto& scheduler = platform::core::Timebase::scheduler();
        timer_ = scheduler.setTimeout(std::int64_t(s * 1000), [this] {
            timer_ = {};
            if (request_)
                request_();
        });
    }
    bool requestPending() const {
        return timer_ != platform::core::TimerId{} &&
               platform::core::Timebase::scheduler().isPending(timer_);
    }

  private:
    void cancel() {
        if (timer_ != platform::core::TimerId{})
            platform::core::Timebase::scheduler().cancel(timer_);
        timer_ = {};
    }

    std::function<void()> request_;
    platform::core::TimerId timer_{};
    bool triggered_ = false;
    bool readyToEnd_ = false;
};

}  // namespace vuvizodizav::slots::intern::model
