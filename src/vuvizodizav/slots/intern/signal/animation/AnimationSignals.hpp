#pragma once

#include <string>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::animation {

// A user token renewed by a re-login while the game runs.
class UpdateGameUTokenAfterReLogin : public platform::signals::Signal<std::string> {};
// The won credits of a spin, to be classed for its win animation.
class TestWinTypeForAnimationSignal : public platform::signals::Signal<double> {};

}  // namespace vuvizodizav::slots::intern::signal::animation
