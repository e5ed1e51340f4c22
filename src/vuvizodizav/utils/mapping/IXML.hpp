#pragma once

#include <memory>

#include <pugixml.hpp>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::utils::mapping {

// An object that carries its entry of the game configuration.
class IXML {
  public:
    virtual ~IXML() = default;
    // The object as the event dispatcher it is.
    virtual platform::core::EventDispatcher& dispatcher() = 0;
    // An empty node when the object has no entry.
    virtual pugi::xml_node xml() const = 0;
    // document keeps the entry's document alive as long as the entry is held.
    virtual void setXml(pugi::xml_node entry,
                        std::shared_ptr<const pugi::xml_document> document = nullptr) = 0;
};

}  // namespace vuvizodizav::utils::mapping
