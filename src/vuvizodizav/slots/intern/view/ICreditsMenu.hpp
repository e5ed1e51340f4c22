#pragma once

#include <string>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::view {

// What the game hears of the lobby's credit store while it shows inside the game: a pack
// chosen by its product name, and the store's close.
class ICreditsMenu {
  public:
    virtual ~ICreditsMenu() = default;
    virtual platform::signals::Signal<std::string>& productChosenSignal() = 0;
    virtual platform::signals::Signal<>& closeClickedSignal() = 0;
};

}  // namespace vuvizodizav::slots::intern::view
