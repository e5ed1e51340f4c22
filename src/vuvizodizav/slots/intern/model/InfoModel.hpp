#pragma once

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::model {

// The paytable's and the symbol tips' state as the panel sees it.
class InfoModel {
  public:
    bool tipEnabled() const { return tipEnabled_; }
    void setTipEnabled(bool v) {
        tipEnabled_ = v;
        if (!v)
            menuOnScreenSignal.dispatch();
    }
    bool infoActive() const { return infoActive_; }
    void setInfoActive(bool v) { infoActive_ = v; }
    // Ignored while the paytable is closed; true asks it to close.
    void setExitInfoRequestedFlag(bool v) {
        if (!infoActive_)
            return;
        exitRequested_ = v;
        if (v)
            exitInfoRequested.dispatch();
    }
    bool exitInfoRequestedFlag() const { return exitRequested_; }

    platform::signals::Signal<> exitInfoRequested;
    platform::signals::Signal<> menuOnScreenSignal;

  private:
    bool tipEnabled_ = true;
    bool infoActive_ = false;
    bool exitRequested_ = false;
};

}  // namespace vuvizodizav::slots::intern::model
