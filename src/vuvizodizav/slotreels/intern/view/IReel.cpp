/*
 * Finds the tile or reel that owns a touched object by climbing from it through its parents.
 */
#include "vuvizodizav/slotreels/intern/view/IReel.hpp"

#include "platform/scene3d/ObjectContainer3D.hpp"
#include "vuvizodizav/slotreels/intern/view/ISymbolReel.hpp"

namespace vuvizodizav::slotreels::intern::view {

namespace {
template <class T>
T* nearest(platform::scene3d::Object3D* o) {
    // A null target skips the loop and gives null. The cast is dynamic because the view interfaces
    // are not scene object types themselves.
    for (; o; o = o->parent())
        if (auto* found = dynamic_cast<T*>(o))
            return found;
    return nullptr;
}
}  // namespace

ISymbolReel* tileOf(platform::scene3d::Object3D* target) {
    return nearest<ISymbolReel>(target);
}

IReel* reelOf(platform::scene3d::Object3D* target) {
    return nearest<IReel>(target);
}

}  // namespace vuvizodizav::slotreels::intern::view
