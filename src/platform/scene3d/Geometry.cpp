/*
 * Checks sub-geometries as they are added and keeps the bounds around them all. The checks come
 * before the first change, so a failed one leaves the geometry as it was.
 */
#include "platform/scene3d/Geometry.hpp"

#include <string>

#include "platform/core/Errors.hpp"

namespace platform::scene3d {

Bounds3D SubGeometry::bounds() const {
    Bounds3D b;
    for (const auto& p : positions)
        b.include(p);
    return b;
}

void Geometry::addSubGeometry(SubGeometry sub) {
    const std::size_t n = sub.positions.size();
    // A count of zero means the attribute is absent.
    auto fits = [n](std::size_t count) { return count == 0 || count == n; };
    if (!fits(sub.uvs.size()))
        throw core::ArgumentError("sub-geometry has " + std::to_string(sub.uvs.size()) +
                                  " texture coordinates for " + std::to_string(n) + " vertices");
    if (!fits(sub.normals.size()))
        throw core::ArgumentError("sub-geometry has " + std::to_string(sub.normals.size()) +
                                  " normals for " + std::to_string(n) + " vertices");
    if (sub.indices.size() % 3 != 0)
        throw core::ArgumentError("sub-geometry has " + std::to_string(sub.indices.size()) +
                                  " indices, not a whole number of triangles");
    // With 4 vertices the highest index allowed is 3; with none, any index fails.
    for (std::uint32_t i : sub.indices)
        if (i >= n)
            throw core::ArgumentError("sub-geometry index " + std::to_string(i) + " is past its " +
                                      std::to_string(n) + " vertices");
    // Must come before the move, which takes the positions out of sub.
    bounds_.include(sub.bounds());
    subGeometries_.push_back(std::move(sub));
}

}  // namespace platform::scene3d
