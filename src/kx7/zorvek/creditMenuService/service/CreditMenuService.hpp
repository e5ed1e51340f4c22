#pragma once

#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::creditMenuService::service {

// The credit store panel's button signal: its close, credits or no-network button was tapped.
class CreditMenuService {
  public:
    platform::signals::Signal<> buttonClicked;
};

}  // namespace kx7::zorvek::creditMenuService::service
