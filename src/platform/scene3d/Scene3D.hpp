#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene3d/ObjectContainer3D.hpp"

namespace platform::scene3d {

// The tree a view draws. Its objects hang below one root container that it owns; objects
// below that root belong to the scene and hear "added to scene" / "removed from scene".
// When the scene itself ends, the objects that outlive it simply stop belonging to it: no
// events are sent from its destructor.
class Scene3D {
  public:
    Scene3D();
    ~Scene3D();
    Scene3D(const Scene3D&) = delete;
    Scene3D& operator=(const Scene3D&) = delete;

    void addChild(const std::shared_ptr<Object3D>& child) { root_->addChild(child); }
    std::shared_ptr<Object3D> removeChild(const std::shared_ptr<Object3D>& child) {
        return root_->removeChild(child);
    }
    std::shared_ptr<Object3D> getChildAt(int index) const { return root_->getChildAt(index); }
    int numChildren() const { return root_->numChildren(); }

    ObjectContainer3D& root() const { return *root_; }
    // Unique for the life of the process, never 0.
    std::uint64_t id() const { return id_; }

  private:
    std::uint64_t id_;
    std::shared_ptr<ObjectContainer3D> root_;
};

}  // namespace platform::scene3d
