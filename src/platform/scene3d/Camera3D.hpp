#pragma once

#include <memory>

#include "platform/scene3d/Lens.hpp"
#include "platform/scene3d/Object3D.hpp"

namespace platform::scene3d {

// Looks down its own -Z axis through its lens (a perspective lens unless set).
class Camera3D : public Object3D {
  public:
    Camera3D() : lens_(std::make_shared<PerspectiveLens>()) {}

    const std::shared_ptr<Lens>& lens() const { return lens_; }
    // Throws ArgumentError without a lens.
    void setLens(std::shared_ptr<Lens> lens);

    // Scene space to clip space.
    glm::mat4 viewProjection(float aspect) const;
    Bounds3D bounds() const override { return {}; }

  private:
    std::shared_ptr<Lens> lens_;
};

}  // namespace platform::scene3d
