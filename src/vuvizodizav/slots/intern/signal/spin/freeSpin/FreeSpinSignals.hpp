#pragma once

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::spin::freeSpin {

class RequestFreeSpin : public platform::signals::Signal<> {};
class EndFreeSpin : public platform::signals::Signal<> {};
// A series of free spins has started.
class FreeSpinStarted : public platform::signals::Signal<> {};
// The first spin of a counted series is played.
class AutoPlayCountStarted : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::spin::freeSpin
