#pragma once

#include <limits>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace platform::scene3d {

// Axis-aligned box. A default box is empty: it holds no point, and including a point makes it
// that point.
struct Bounds3D {
    glm::vec3 min{std::numeric_limits<float>::infinity()};
    glm::vec3 max{-std::numeric_limits<float>::infinity()};

    bool empty() const { return !(min.x <= max.x && min.y <= max.y && min.z <= max.z); }
    // Zero on every axis when empty.
    glm::vec3 size() const { return empty() ? glm::vec3(0) : max - min; }
    float width() const { return size().x; }
    float height() const { return size().y; }
    float depth() const { return size().z; }

    void include(const glm::vec3& p);
    void include(const Bounds3D& other);
    // The box around this box's eight corners after the transform; empty stays empty.
    Bounds3D transformed(const glm::mat4& m) const;
};

}  // namespace platform::scene3d
