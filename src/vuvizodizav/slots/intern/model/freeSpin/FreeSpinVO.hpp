#pragma once

#include <cstdint>
#include <memory>

#include "platform/signals/Signal.hpp"

#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"

namespace vuvizodizav::slots::intern::signal::spin::freeSpin {
class FreeSpinStarted;
class RequestFreeSpin;
}  // namespace vuvizodizav::slots::intern::signal::spin::freeSpin

namespace vuvizodizav::slots::intern::model::freeSpin {

// One free-spin reply: its stops, the free spins left and whether it opens the series.
struct FreeSpinVO {
    std::shared_ptr<spin::SpinVO> spin;
    std::int32_t totalFreeSpinsRemaining = 0;
    bool isFirst = false;
};

// The count of a free-spin series, on the auto-play model's counted mode, and the free spins'
// own timing: one request per free spin, by a tap or by the delay.
class FreeSpinAutoPlayModel : public AutoPlayModel {
  public:
    explicit FreeSpinAutoPlayModel(platform::inject::Injector& in);
    ~FreeSpinAutoPlayModel() override;

    // The first counted spin of the series announces FreeSpinStarted.
    void start(std::int32_t amountOfSpins) override;
    // A spin played with none left after it ends the count.
    void play(std::int32_t totalFreeSpinsRemaining) override;

    bool readyToEndFreeSpins() const { return readyToEndFreeSpins_; }
    void setReadyToEndFreeSpins(bool v) { readyToEndFreeSpins_ = v; }
    bool freeSpinTriggered() const { return freeSpinTriggered_; }
    // Setting it true drops a pending delayed request.
    void setFreeSpinTriggered(bool v);

    // Marks the free spin as triggered and asks for it: at once for 0, else after that many
    // seconds; a new call replaces a pending one.
    void delayRequestFreeSpin(double seconds);
    bool requestPending() const;

  private:
    void cancelRequest();

    std::shared_ptr<signal::spin::freeSpin::FreeSpinStarted> started_;
    std::shared_ptr<signal::spin::freeSpin::RequestFreeSpin> request_;
    platform::signals::ScopedConnection countStartedHeard_;
    std::shared_ptr<platform::tween::Tween> pending_;
    bool readyToEndFreeSpins_ = false;
    bool freeSpinTriggered_ = false;
};

}  // namespace vuvizodizav::slots::intern::model::freeSpin
