#pragma once

#include <memory>

namespace platform::scene3d {
class Scene3D;
class Object3D;
}  // namespace platform::scene3d

namespace platform::display {
class DisplayObject;
}

namespace vuvizodizav {

// A game's 3D scene with its camera and the view that shows it; the game model holds one and
// destroys it with itself.
class ISet3D {
  public:
    virtual ~ISet3D() = default;
    virtual std::shared_ptr<platform::scene3d::Scene3D> scene() const = 0;
    virtual std::shared_ptr<platform::scene3d::Object3D> camera() const = 0;
    // The 2D object that shows the scene, placed by the game root.
    virtual std::shared_ptr<platform::display::DisplayObject> view() const = 0;
    virtual void destroy() = 0;
};

}  // namespace vuvizodizav
