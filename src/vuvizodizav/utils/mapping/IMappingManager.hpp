#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <pugixml.hpp>

#include "platform/gpu/Geometry.hpp"
#include "vuvizodizav/utils/mapping/MappedElementInfo.hpp"

namespace vuvizodizav::utils::mapping {

class IMap;
class IMappable;
class MappingDefinitions;

// The registry of a game's mapped elements and dispatchers.
class IMappingManager {
  public:
    virtual ~IMappingManager() = default;

    virtual std::shared_ptr<const pugi::xml_document> configXML() const = 0;
    // Taken only while the manager has none.
    virtual void setConfigXML(std::shared_ptr<const pugi::xml_document> config) = 0;
    // An element whose entry has a map is a dispatcher; any other a mapped element.
    virtual void registerElement(const std::shared_ptr<IMappable>& element) = 0;
    // Whether any record of the element was removed.
    virtual bool unregister(const IMappable* element) = 0;
    // The dispatcher on map that shows the element (or is it); none when there is none.
    virtual std::shared_ptr<IMappable> getDispatcher(const IMap* map,
                                                     const IMappable& element) const = 0;
    // Clears the render bitmaps of the dispatchers on map (of all, without one).
    virtual void resetDispatchers(const IMap* map = nullptr) = 0;
    // The centre of the element's area on the "positionMap"; none without that map.
    virtual std::optional<platform::gpu::Point> getMappedElementPosition(
        const IMappable& element) const = 0;
    // Highlights the element on the given dispatchers (all of its own, without a list).
    virtual void renderElement(
        const IMappable& element,
        const std::vector<std::shared_ptr<IMappable>>* dispatchers = nullptr) = 0;
    virtual const std::vector<MappedElementInfo>& mappedElements() const = 0;
    virtual MappingDefinitions& mappingDefinitions() = 0;
};

}  // namespace vuvizodizav::utils::mapping
