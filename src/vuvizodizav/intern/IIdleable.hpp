#pragma once

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::intern {

// A view that reports activity: false when something of it starts to move, true when that
// has ended.
class IIdleable {
  public:
    virtual ~IIdleable() = default;
    virtual platform::signals::Signal<bool>& idleableSignal() = 0;
};

// One moving part of a view: busy once until it is idle again, so that its notices pair up
// however often either is asked for.
class BusyPart {
  public:
    void busy(platform::signals::Signal<bool>& out) { set(out, true); }
    void idle(platform::signals::Signal<bool>& out) { set(out, false); }
    bool isBusy() const { return busy_; }

  private:
    void set(platform::signals::Signal<bool>& out, bool busy) {
        if (busy == busy_)
            return;
        busy_ = busy;
        out.dispatch(!busy);
    }
    bool busy_ = false;
};

}  // namespace vuvizodizav::intern
