#pragma once

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::info {

// The paytable opens; closes (by its screen); has closed.
class ShowInfo : public platform::signals::Signal<> {};
class ExitInfo : public platform::signals::Signal<> {};
class ExitedInfo : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::info
