#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Lifetime.hpp"
#include "platform/scene3d/Bounds3D.hpp"

namespace platform::scene3d {

// One drawable part of a geometry: triangles over a vertex list. Texture coordinates and
// normals are either absent or given for every vertex.
struct SubGeometry {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec3> normals;
    // Three per triangle, each below positions.size().
    std::vector<std::uint32_t> indices;

    Bounds3D bounds() const;
};

// The shape that meshes share. Sub-geometries are checked when added and do not change after.
class Geometry {
  public:
    // Throws ArgumentError saying what does not fit (attribute counts, triangle count, an index
    // past the vertices).
    void addSubGeometry(SubGeometry sub);
    const std::vector<SubGeometry>& subGeometries() const { return subGeometries_; }
    int numSubGeometries() const { return static_cast<int>(subGeometries_.size()); }
    // Around every vertex of every sub-geometry, also vertices no triangle uses.
    const Bounds3D& bounds() const { return bounds_; }
    // Ends with the geometry, so that what a view keeps of it is never taken for another's.
    core::LifetimeWatch life() const { return life_.watch(); }

  private:
    std::vector<SubGeometry> subGeometries_;
    Bounds3D bounds_;
    core::Lifetime life_;
};

}  // namespace platform::scene3d
