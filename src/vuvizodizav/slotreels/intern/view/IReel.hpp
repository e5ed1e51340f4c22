#pragma once

#include <string>

namespace platform::scene3d {
class Object3D;
}

namespace vuvizodizav::slotreels::intern::view {

class ISymbolReel;

// What the touch paths need of a reel: its id, "0" to numReels - 1. A reel is a 3D container
// whose symbol tiles lie in its symbols container and whose background layer is its child.
class IReel {
  public:
    virtual ~IReel() = default;
    virtual const std::string& id() const = 0;
};

// The tile and the reel a pointer event's mesh belongs to: the nearest ancestors (the mesh
// itself included) of those kinds; none where there is none.
ISymbolReel* tileOf(platform::scene3d::Object3D* target);
IReel* reelOf(platform::scene3d::Object3D* target);

}  // namespace vuvizodizav::slotreels::intern::view
