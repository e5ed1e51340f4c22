#pragma once

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::autoPlay {

// Auto play's delayed request of its next spin.
class RequestAutoSpin : public platform::signals::Signal<> {};
// Schedules the next automatic spin when auto play runs.
class TestAutoPlay : public platform::signals::Signal<> {};
// The panel starts and stops auto play; the round confirms the stop.
class StartAutoPlay : public platform::signals::Signal<> {};
class QuitAutoPlay : public platform::signals::Signal<> {};
class AutoPlayQuited : public platform::signals::Signal<> {};
// A counted series has played its last spin.
class AutoPlayCountCompleted : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::autoPlay
