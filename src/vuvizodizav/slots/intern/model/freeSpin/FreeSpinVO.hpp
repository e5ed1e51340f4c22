#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Scheduler.hpp"

#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"

namespace vuvizodizav::slots::intern::model::freeSpin {

// One free-spin reply: its stops, the free spins left and whether it opens the series.
struct FreeSpinVO {
    std::shared_ptr<spin::SpinVO> spin;
    std::int32_t totalFreeSpinsRemaining = 0;
    bool isFirst = false;
};

// The free-spin series' state that the spin's road reads and writes, and the free spins' own
// timing: one request per free spin, by a tap or by the delay.
class FreeSpinAutoPlayModel {
  public:
    FreeSpinAutoPlayModel() = default;
    FreeSpinAutoPlayModel(const FreeSpinAutoPlayModel&) = delete;
    FreeSpinAutoPlayModel& operator=(const FreeSpinAutoPlayModel&) = delete;
    ~FreeSpinAutoPlayModel() { cancel(); }

    bool readyToEndFreeSpins() const { return readyToEndFreeSpins_; }
    void setReadyToEndFreeSpins(bool v) { readyToEndFreeSpins_ = v; }
    bool freeSpinTriggered() const { return freeSpinTriggered_; }
    // Setting it true drops a pending delayed request.
    void setFreeSpinTriggered(bool v) {
        freeSpinTriggered_ = v;
        if (v)
            cancel();
    }

    // Who hears the delayed request (the game's RequestFreeSpin).
    void setRequest(std::function<void()> request) { request_ = std::move(request); }
    // Marks the free spin as triggered and asks for it after that many seconds (a negative
    // value takes the model's own second); a new call replaces a pending one.
    void delayRequestFreeSpin(double seconds) {
        freeSpinTriggered_ = true;
        cancel();
        const double s = seconds < 0 ? 1.0 : seconds;
        timer_ = platform::core::Timebase::scheduler().setTimeout(std::int64_t(s * 1000), [this] {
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
    bool readyToEndFreeSpins_ = false;
    bool freeSpinTriggered_ = false;
};

}  // namespace vuvizodizav::slots::intern::model::freeSpin
