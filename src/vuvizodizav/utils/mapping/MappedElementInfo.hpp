#pragma once

#include <memory>

namespace vuvizodizav::utils::mapping {

class IMap;
class IMappable;

// One registration of an element on a map; a dispatcher has one with isDispatcher set.
struct MappedElementInfo {
    std::weak_ptr<IMap> map;
    std::weak_ptr<IMappable> element;
    bool isDispatcher = false;
};

}  // namespace vuvizodizav::utils::mapping
