#pragma once

#include <cstdint>
#include <memory>

#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"

namespace vuvizodizav::slots::intern::model::freeSpin {

// One free-spin reply: its stops, the free spins left and whether it opens the series.
struct FreeSpinVO {
    std::shared_ptr<spin::SpinVO> spin;
    std::int32_t totalFreeSpinsRemaining = 0;
    bool isFirst = false;
};

// The free-spin series' state that the spin's road reads and writes.
class FreeSpinAutoPlayModel {
  public:
    bool readyToEndFreeSpins() const { return readyToEndFreeSpins_; }
    void setReadyToEndFreeSpins(bool v) { readyToEndFreeSpins_ = v; }
    bool freeSpinTriggered() const { return freeSpinTriggered_; }
    void setFreeSpinTriggered(bool v) { freeSpinTriggered_ = v; }

  private:
    bool readyToEndFreeSpins_ = false;
    bool freeSpinTriggered_ = false;
};

}  // namespace vuvizodizav::slots::intern::model::freeSpin
