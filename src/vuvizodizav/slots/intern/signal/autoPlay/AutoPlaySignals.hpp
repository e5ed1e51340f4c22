#pragma once

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::autoPlay {

// Auto play's delayed request of its next spin.
class RequestAutoSpin : public platform::signals::Signal<> {};
// Schedules the next automatic spin when auto play runs.
class TestAutoPlay : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::autoPlay
