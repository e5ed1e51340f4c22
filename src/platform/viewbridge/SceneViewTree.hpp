#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/inject/View.hpp"
#include "platform/scene3d/Scene3D.hpp"

namespace platform::viewbridge {

// The view tree of a 3D scene: each SceneView entering or leaving the scene is reported as
// added or removed, parents before children on entry and children before parents on exit.
// A scene that ends sends nothing for the objects that outlive it. Either may outlive the
// other.
class SceneViewTree : public inject::ViewTree {
  public:
    explicit SceneViewTree(scene3d::Scene3D& scene);
    SceneViewTree(const SceneViewTree&) = delete;
    SceneViewTree& operator=(const SceneViewTree&) = delete;

  private:
    core::ScopedConnection added_;
    core::ScopedConnection removed_;
};

}  // namespace platform::viewbridge
