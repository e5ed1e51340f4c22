#pragma once

#include <cstdint>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern {

// The game's key codes; in this client only swipes produce them.
class IKeyDownService {
  public:
    virtual ~IKeyDownService() = default;
    virtual platform::signals::Signal<std::uint32_t>& keyCodeSignal() = 0;
    virtual void destroy() = 0;
    // Off: no swipe produces a key code. A call matching the current state does nothing.
    virtual void toggleListeners(bool on) = 0;
};

}  // namespace vuvizodizav::slots::intern
