#pragma once

#include <pugixml.hpp>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav {

// An object that carries its configuration entry. The framework's elements carry theirs
// through the mapping package's interface of the same name (utils::mapping::IXML).
class IXML {
  public:
    virtual ~IXML() = default;
    virtual platform::core::EventDispatcher& dispatcher() = 0;
    virtual pugi::xml_node xml() const = 0;
    virtual void setXml(pugi::xml_node entry) = 0;
};

}  // namespace vuvizodizav
