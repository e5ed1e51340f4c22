#pragma once

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::model {

// Whether auto play runs.
class AutoPlayModel {
  public:
    bool active() const { return active_; }
    void setActive(bool v) { active_ = v; }
    // Switches auto play off and announces it.
    void quit() {
        active_ = false;
        autoPlayQuited.dispatch();
    }
    platform::signals::Signal<> autoPlayQuited;

  private:
    bool active_ = false;
};

}  // namespace vuvizodizav::slots::intern::model
