/*
 * Guards the rule that a mesh holds a geometry, which bounds() relies on when it dereferences the
 * pointer; the constructor goes through the same check.
 */
#include "platform/scene3d/Mesh.hpp"

#include "platform/core/Errors.hpp"

namespace platform::scene3d {

Mesh::Mesh(std::shared_ptr<const Geometry> geometry, std::shared_ptr<Material> material)
    : Object3D(Kind::Mesh), material_(std::move(material)) {
    setGeometry(std::move(geometry));
}

void Mesh::setGeometry(std::shared_ptr<const Geometry> geometry) {
    if (!geometry)
        throw core::ArgumentError("a mesh needs a geometry");
    geometry_ = std::move(geometry);
}

}  // namespace platform::scene3d
