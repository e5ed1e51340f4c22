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

    // The paytable is on screen.
    bool infoActive() const { return infoActive_; }
    void setInfoActive(bool v) { infoActive_ = v; }
    // A request to close the paytable; heard only while it is on screen.
    void setExitInfoRequestedFlag(bool v) {
        if (!infoActive_)
            return;
        exitRequested_ = v;
        if (v)
            exitInfoRequested.dispatch();
    }
    bool exitInfoRequestedFlag() const { return exitRequested_; }
    platform::signals::Signal<> exitInfoRequested;

  private:
    bool tipEnabled_ = true;
    bool infoActive_ = false;
    bool exitRequested_ = false;
};

}  // namespace vuvizodizav::slots::intern::model::info
