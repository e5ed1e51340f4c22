#pragma once

#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::loginService::signal {

// The login service has initialized.
class RegisterDevice : public platform::signals::Signal<> {};

}  // namespace kx7::zorvek::loginService::signal
