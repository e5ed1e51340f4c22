#pragma once

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::model::info {

// The paytable and symbol-tip model; so far its tip switch, which the game's screens and
// menu turn on and off.
class InfoModel {
  public:
    bool tipEnabled() const { return tipEnabled_; }
    // Symbol tips open only while it is on. Every false, also a repeated one, announces
    // menuOnScreenSignal, which closes an open tip.
    void setTipEnabled(bool on);

    platform::signals::Signal<> menuOnScreenSignal;

  private:
    bool tipEnabled_ = true;
};

}  // namespace vuvizodizav::slots::intern::model::info
