/*
 * Builds a projection matrix from the lens settings on each call, replacing an aspect that is
 * zero, negative or NaN by 1.
 */
#include "platform/scene3d/Lens.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace platform::scene3d {

namespace {
float safeAspect(float aspect) {
    return aspect > 0 ? aspect : 1.f;
}
}  // namespace

glm::mat4 PerspectiveLens::projection(float aspect) const {
    // The tangent of half this angle is a divisor, so it must stay finite and above zero.
    float fov = std::clamp(fieldOfView_, 0.01f, 179.f);
    return glm::perspective(glm::radians(fov), safeAspect(aspect), near(), far());
}

glm::mat4 OrthographicLens::projection(float aspect) const {
    float h = projectionHeight_ / 2, w = h * safeAspect(aspect);
    return glm::ortho(-w, w, -h, h, near(), far());
}

}  // namespace platform::scene3d
