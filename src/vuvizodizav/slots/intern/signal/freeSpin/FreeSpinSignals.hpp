/*
 * Free-spin signals, one carrying a shared record and the others nothing. The spin namespace has
 * its own WonFreeSpin and ReadyToContinueFreeSpins, so the namespace decides which type is meant.
 */
#pragma once

#include <memory>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::freeSpin {

// Whether the free spin's won lines are to be shown.
class WonWhileFreeSpinVO {
  public:
    explicit WonWhileFreeSpinVO(bool showLines) : showLines_(showLines) {}
    bool showLines() const { return showLines_; }

  private:
    // Has no setter; a different answer takes a new record.
    bool showLines_;
};

class WonFreeSpin : public platform::signals::Signal<> {};
class WonWhileFreeSpin : public platform::signals::Signal<std::shared_ptr<WonWhileFreeSpinVO>> {};
class TestFreeSpin : public platform::signals::Signal<> {};
class ReadyToContinueFreeSpins : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::freeSpin
