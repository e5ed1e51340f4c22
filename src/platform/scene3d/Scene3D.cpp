/*
 * Ties a root container to its scene and numbers scenes from 1, which leaves 0 to mean no scene.
 */
#include "platform/scene3d/Scene3D.hpp"

#include <functional>

namespace platform::scene3d {

namespace {
std::uint64_t nextSceneId = 1;
}  // namespace

Scene3D::Scene3D() : id_(nextSceneId++), root_(std::make_shared<ObjectContainer3D>()) {
    root_->ownerScene_ = this;
}

Scene3D::~Scene3D() {
    std::function<void(Object3D&)> forget = [&](Object3D& o) {
        o.notifiedScene_ = 0;
        if (auto* c = dynamic_cast<ObjectContainer3D*>(&o))
            for (const auto& child : c->children())
                forget(*child);
    };
    // With the ids cleared, a surviving object that joins another scene hears only the added
    // event.
    forget(*root_);
    root_->ownerScene_ = nullptr;
}

}  // namespace platform::scene3d
