#pragma once

#include <string>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::animation {

// A user token renewed by a re-login while the game runs.
class UpdateGameUTokenAfterReLogin : public platform::signals::Signal<std::string> {};

}  // namespace vuvizodizav::slots::intern::signal::animation
