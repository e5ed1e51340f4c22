#pragma once

#include <memory>

namespace vuvizodizav::utils::mapping {

class IMappable;

// Binds framework elements to the pointer and the hit maps: gives each 2D element its pointer
// events, finds each element's configuration entry and, when the configuration has maps and the
// entry takes part, registers the element with the game model's mapping manager and gives it its
// mapping layers.
class ElementMappingManager {
  public:
    static constexpr const char* E_INSTANTIATE =
        "Element mapping manager is not to be instantiated, use [manage] function";
    static constexpr const char* E_UNSUITABLE =
        "Element is not of type suitable for displaying, it should be a DisplayObjectContainer "
        "or an ObjectContainer3D";

    // Throws IllegalOperationError E_INSTANTIATE.
    ElementMappingManager();

    // Throws ArgumentError E_UNSUITABLE for an element that is neither a 2D display container
    // nor a 3D container. Without checkXML only the mapping layers are made.
    static void manage(const std::shared_ptr<IMappable>& element, bool checkXML = true);
    static void unmanage(const IMappable& element);

  private:
    static void addLayers(IMappable& element);
};

}  // namespace vuvizodizav::utils::mapping
