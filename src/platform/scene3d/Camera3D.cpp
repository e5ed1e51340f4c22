/*
 * Builds a camera's scene-to-clip matrix from its lens, which setLens() keeps non-null.
 */
#include "platform/scene3d/Camera3D.hpp"

#include <glm/matrix.hpp>

#include "platform/core/Errors.hpp"

namespace platform::scene3d {

void Camera3D::setLens(std::shared_ptr<Lens> lens) {
    if (!lens)
        throw core::ArgumentError("a camera needs a lens");
    lens_ = std::move(lens);
}

// The inverse applies first, taking scene points into camera space.
glm::mat4 Camera3D::viewProjection(float aspect) const {
    return lens_->projection(aspect) * glm::inverse(sceneTransform());
}

}  // namespace platform::scene3d
