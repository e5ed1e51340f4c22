#pragma once

#include <pugixml.hpp>

namespace vuvizodizav::net {

// A piece of a game request: reading `message` builds it now.
class IMessage {
  public:
    virtual ~IMessage() = default;
    virtual pugi::xml_node message() = 0;
};

}  // namespace vuvizodizav::net
