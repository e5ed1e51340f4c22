#pragma once

#include <vector>

namespace vuvizodizav {
class IElement;
}

namespace vuvizodizav::managers {

// Runs the element life cycle: the constructor step the first time an element is on the stage
// (or, for a 3D container, in a scene), the entry hooks at each entry and the exit hooks at each
// exit. Elements are listed in the order of their manage calls, each at most once; an element
// leaves the list when it is unmanaged or destroyed.
class ElementManager {
  public:
    static constexpr const char* E_INSTANTIATE =
        "Element manager is not to be instantiated, use [manage] function";

    // Throws IllegalOperationError E_INSTANTIATE.
    ElementManager();

    // An element that is managed already is not touched.
    static void manage(IElement* element);
    // False when the element is not managed; otherwise drops it and its stage listeners
    // without running any hook.
    static bool unmanage(IElement* element);
    static bool isManaged(const IElement* element);
    static std::vector<IElement*> managedElements();

    static void runEntry(IElement& element);
    static void runExit(IElement& element);
};

}  // namespace vuvizodizav::managers
