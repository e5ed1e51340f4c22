#pragma once

#include <string>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::info {

// The paytable opens; closes (by its screen); has closed.
class ShowInfo : public platform::signals::Signal<> {};
class ExitInfo : public platform::signals::Signal<> {};
class ExitedInfo : public platform::signals::Signal<> {};
// The paytable's screen is built.
class InfoInitialized : public platform::signals::Signal<> {};
// A navigation button of the paytable, by its id.
class InfoButtonClicked : public platform::signals::Signal<std::string> {};
// Nothing in the game sends it.
class PreviousInfo : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::info
