#pragma once

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::autoPlay {

// A spin's outcome is known: the auto play may schedule the next one.
class TestAutoPlay : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::autoPlay
