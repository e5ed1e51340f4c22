#pragma once

#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav {

// The display root of a whole game, as the game manager and the controller use it.
class IGameElement {
  public:
    virtual ~IGameElement() = default;
    virtual platform::core::EventDispatcher& dispatcher() = 0;
    virtual std::string gameName() const = 0;
    virtual void setGameName(const std::string& value) = 0;
    // Start-up and assets are both done: the root joins the element life cycle.
    virtual void gameSetupComplete() = 0;
    // Tears the whole game down.
    virtual void destroyGame() = 0;
    // A root that runs on its own (its own start-up, no host model) even when another
    // application hosts it on its display.
    virtual bool playsStandAlone() const { return false; }
};

}  // namespace vuvizodizav
