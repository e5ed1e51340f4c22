#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "platform/scene3d/Geometry.hpp"
#include "platform/scene3d/Material.hpp"
#include "platform/scene3d/Object3D.hpp"

namespace platform::scene3d {

// A geometry drawn with a material. The texture coordinates are scaled and then offset per
// mesh (uv * uvScale + uvOffset), so that meshes sharing one material and one geometry can
// show different parts of one texture.
class Mesh : public Object3D {
  public:
    // Throws ArgumentError without a geometry; the material may be missing.
    explicit Mesh(std::shared_ptr<const Geometry> geometry,
                  std::shared_ptr<Material> material = nullptr);

    const std::shared_ptr<const Geometry>& geometry() const { return geometry_; }
    void setGeometry(std::shared_ptr<const Geometry> geometry);
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    const glm::vec2& uvScale() const { return uvScale_; }
    void setUvScale(const glm::vec2& s) { uvScale_ = s; }
    const glm::vec2& uvOffset() const { return uvOffset_; }
    void setUvOffset(const glm::vec2& o) { uvOffset_ = o; }

    // Only meshes with picking on take pointer events (PointerInput3D), and only while they
    // and their ancestors are visible.
    bool pickingEnabled() const { return pickingEnabled_; }
    void setPickingEnabled(bool v) { pickingEnabled_ = v; }

    // The geometry's bounds.
    Bounds3D bounds() const override { return geometry_->bounds(); }

  private:
    std::shared_ptr<const Geometry> geometry_;
    std::shared_ptr<Material> material_;
    glm::vec2 uvScale_{1.0f};
    glm::vec2 uvOffset_{0.0f};
    bool pickingEnabled_ = false;
};

}  // namespace platform::scene3d
