#pragma once

#include <string>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::spin {

// The server error code of a spin reply that asks for a new login ("10014", "10001").
class ResetLoginAfterSpinFailure : public platform::signals::Signal<std::string> {};

class RequestSpin : public platform::signals::Signal<> {};
class WonSpin : public platform::signals::Signal<> {};
class LostSpin : public platform::signals::Signal<> {};
class ReadyToSpin : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::spin
