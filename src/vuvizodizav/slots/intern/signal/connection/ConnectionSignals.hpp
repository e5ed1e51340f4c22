#pragma once

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::connection {

// Connected or not; held by the game's interface, raised by nobody yet.
class ConnectionStatusSignal : public platform::signals::Signal<bool> {};

}  // namespace vuvizodizav::slots::intern::signal::connection
