#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/EventDispatcher.hpp"
#include "platform/scene3d/Bounds3D.hpp"

namespace platform::scene3d {

class ObjectContainer3D;
class Scene3D;

// Event texts of the 3D tree. Both are plain events (core::Event), they do not bubble.
struct Object3DEvents {
    // On an object and each of its descendants when they come to belong to a scene, parents
    // before their children.
    static constexpr const char* ADDED_TO_SCENE = "added to scene";
    // On an object and each of its descendants when they stop belonging to a scene, children
    // before their parents. Moving a tree from one scene to another gives each object "removed
    // from scene" and then "added to scene"; moving it within one scene gives neither.
    static constexpr const char* REMOVED_FROM_SCENE = "removed from scene";
};

// Base of everything in a 3D tree. Objects are made with std::make_shared (a parent owns its
// children); parent is a plain back reference, cleared when the link ends.
//
// The local transform is translate(position) * rotate(z) * rotate(y) * rotate(x) * scale, with
// the angles in degrees: a point is scaled, turned about X, then Y, then Z, then moved.
class Object3D : public core::EventDispatcher, public std::enable_shared_from_this<Object3D> {
  public:
    ~Object3D() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const glm::vec3& position() const { return position_; }
    void setPosition(const glm::vec3& p) { position_ = p; }
    float x() const { return position_.x; }
    void setX(float v) { position_.x = v; }
    float y() const { return position_.y; }
    void setY(float v) { position_.y = v; }
    float z() const { return position_.z; }
    void setZ(float v) { position_.z = v; }

    // Degrees about X, Y and Z.
    const glm::vec3& rotation() const { return rotation_; }
    void setRotation(const glm::vec3& degrees) { rotation_ = degrees; }
    float rotationX() const { return rotation_.x; }
    void setRotationX(float degrees) { rotation_.x = degrees; }
    float rotationY() const { return rotation_.y; }
    void setRotationY(float degrees) { rotation_.y = degrees; }
    float rotationZ() const { return rotation_.z; }
    void setRotationZ(float degrees) { rotation_.z = degrees; }

    const glm::vec3& scale() const { return scale_; }
    void setScale(const glm::vec3& s) { scale_ = s; }
    float scaleX() const { return scale_.x; }
    void setScaleX(float v) { scale_.x = v; }
    float scaleY() const { return scale_.y; }
    void setScaleY(float v) { scale_.y = v; }
    float scaleZ() const { return scale_.z; }
    void setScaleZ(float v) { scale_.z = v; }

    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // A view draws the children of a container by ascending render order, children of equal
    // order in the order they were added; the order counts among siblings only.
    int renderOrder() const { return renderOrder_; }
    void setRenderOrder(int order) { renderOrder_ = order; }

    // Local to parent.
    glm::mat4 transform() const;
    // Sets position, rotation and scale from a matrix made of a move, a turn and a scale per
    // axis; any shear in the matrix is lost.
    void setTransform(const glm::mat4& m);
    // Local to the topmost ancestor (the scene when the object is in one).
    glm::mat4 sceneTransform() const;

    // The box around the content in the object's own space (its own transform not applied).
    // Hidden content counts.
    virtual Bounds3D bounds() const = 0;

    ObjectContainer3D* parent() const { return parent_; }
    // Bubbling events (pointer events) go on to the parent.
    core::EventDispatcher* bubbleParent() const override;
    // The scene the object belongs to through its ancestors, or none.
    Scene3D* scene() const;
    void removeFromParent();

    // What a view needs to know to draw it, without a cast per object and frame.
    enum class Kind : std::uint8_t { Other, Mesh, Container };
    Kind kind() const { return kind_; }

  protected:
    Object3D() = default;
    explicit Object3D(Kind kind) : kind_(kind) {}

  private:
    friend class ObjectContainer3D;
    friend class Scene3D;

    // Sends the scene events that bring what this object was last told in line with the scene
    // it belongs to now. Listeners may change the tree meanwhile; each pass looks again.
    void notifySceneChange();

    std::string name_;
    glm::vec3 position_{0.0f};
    glm::vec3 rotation_{0.0f};
    glm::vec3 scale_{1.0f};
    bool visible_ = true;
    int renderOrder_ = 0;
    Kind kind_ = Kind::Other;
    ObjectContainer3D* parent_ = nullptr;
    // Set only on the root container a scene owns.
    Scene3D* ownerScene_ = nullptr;
    // Id of the scene the object was last told it belongs to, 0 for none.
    std::uint64_t notifiedScene_ = 0;
};

}  // namespace platform::scene3d
