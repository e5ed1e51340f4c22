#pragma once

#include <string>

#include <pugixml.hpp>

#include "vuvizodizav/IVuvizoDizav.hpp"

namespace vuvizodizav {

// The model of a running game, as the game's request builders read it.
class IGame : public IVuvizoDizav {
  public:
    virtual std::string gameInstanceID() const = 0;
    // Name of the element that carries the game's body in play requests ("slotGame").
    virtual std::string gameType() const = 0;
    // "START", "SPIN", "END", "DEMO" or "BONUS".
    virtual std::string gameAction() const = 0;
    // The request element of a running bonus; empty while none is set.
    virtual pugi::xml_node bonusGameRequestXML() const = 0;
};

}  // namespace vuvizodizav
