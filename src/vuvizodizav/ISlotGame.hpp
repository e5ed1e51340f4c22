#pragma once

#include <memory>

#include <pugixml.hpp>

#include "vuvizodizav/IGame.hpp"

namespace vuvizodizav {

// A game model that also holds the win-line section of a slot configuration.
class ISlotGame : public virtual IGame {
  public:
    // Null while none is set; a section equal in content to the stored one is not stored again.
    virtual std::shared_ptr<const pugi::xml_document> winLines() const = 0;
    virtual void setWinLines(std::shared_ptr<const pugi::xml_document> value) = 0;
};

}  // namespace vuvizodizav
