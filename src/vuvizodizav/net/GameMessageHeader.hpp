#pragma once

#include "vuvizodizav/net/MessageHeader.hpp"

namespace vuvizodizav::net {

// The game's envelope: the action also carries the game instance token.
class GameMessageHeader : public MessageHeader {
  protected:
    void addActionNodeAttributes(pugi::xml_node action, const IVuvizoDizav* model) override;
};

}  // namespace vuvizodizav::net
