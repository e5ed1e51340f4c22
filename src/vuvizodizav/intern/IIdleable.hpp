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

}  // namespace vuvizodizav::intern
