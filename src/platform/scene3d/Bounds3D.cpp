/*
 * Grows boxes by points or other boxes and re-fits them after a transform.
 */
#include "platform/scene3d/Bounds3D.hpp"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace platform::scene3d {

void Bounds3D::include(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void Bounds3D::include(const Bounds3D& other) {
    // An empty box's infinite corners would stretch this one without limit.
    if (other.empty())
        return;
    include(other.min);
    include(other.max);
}

Bounds3D Bounds3D::transformed(const glm::mat4& m) const {
    Bounds3D out;
    if (empty())
        return out;
    for (int i = 0; i < 8; ++i) {
        // Bits of i pick the corner: 5 is max.x, min.y, max.z.
        glm::vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        out.include(glm::vec3(m * glm::vec4(corner, 1.0f)));
    }
    return out;
}

}  // namespace platform::scene3d
