#pragma once

#include <vector>

namespace vuvizodizav {
class IResizable;
}

namespace vuvizodizav::managers {

// A registry of resizable elements. A listed display object off the stage is configured when it
// is added to the stage and from then on leaves the list when it leaves the stage. The list holds
// elements by reference: an element must leave it before it is destroyed.
class ResizeManager {
  public:
    static constexpr const char* E_INSTANTIATE =
        "Resize manager is not to be instantiated, use [manage] function";

    // Throws IllegalOperationError E_INSTANTIATE.
    ResizeManager();

    static void manage(IResizable* element);
    // False when the element is not listed.
    static bool unmanage(IResizable* element);
    static void clearAll();
    static bool isManaged(const IResizable* element);
    static std::size_t size();
    // Calls resize of every listed element, in list order.
    static void broadcast();
};

}  // namespace vuvizodizav::managers
