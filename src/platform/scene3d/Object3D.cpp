/*
 * Builds and splits local matrices, and follows the parent links to find an object's place and
 * scene. Nothing is cached, so each query walks the chain again and a change to an ancestor shows
 * at once. Containers call notifySceneChange after relinking, and it compares the scene found with
 * the id last announced.
 */
#include "platform/scene3d/Object3D.hpp"

#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "platform/scene3d/ObjectContainer3D.hpp"
#include "platform/scene3d/Scene3D.hpp"

namespace platform::scene3d {

Object3D::~Object3D() = default;

glm::mat4 Object3D::transform() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position_);
    m = m * glm::eulerAngleZYX(glm::radians(rotation_.z), glm::radians(rotation_.y),
                               glm::radians(rotation_.x));
    return glm::scale(m, scale_);
}

void Object3D::setTransform(const glm::mat4& m) {
    position_ = glm::vec3(m[3]);
    glm::vec3 axes[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    // The column lengths give the scale without signs. A scale of (1, -2, 1) therefore reads back
    // as (-1, 2, 1) with a half turn about Z, which is the same matrix.
    glm::vec3 s(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // A mirror shows as a negative determinant; put it on X.
    if (glm::determinant(glm::mat3(m)) < 0)
        s.x = -s.x;
    glm::mat4 r(1.0f);
    // An axis of zero length has no direction, so its identity column stays and a division by zero
    // is avoided.
    for (int i = 0; i < 3; ++i)
        if (s[i] != 0)
            r[i] = glm::vec4(axes[i] / s[i], 0.0f);
    float z = 0, y = 0, x = 0;
    glm::extractEulerAngleZYX(r, z, y, x);
    rotation_ = glm::degrees(glm::vec3(x, y, z));
    scale_ = s;
}

glm::mat4 Object3D::sceneTransform() const {
    glm::mat4 m = transform();
    // Each parent goes on the left, so that the object's own transform acts on a point first.
    for (const Object3D* p = parent_; p; p = p->parent_)
        m = p->transform() * m;
    return m;
}

core::EventDispatcher* Object3D::bubbleParent() const {
    return parent_;
}

Scene3D* Object3D::scene() const {
    const Object3D* top = this;
    while (top->parent_)
        top = top->parent_;
    return top->ownerScene_;
}

void Object3D::removeFromParent() {
    if (parent_)
        parent_->removeChild(shared_from_this());
}

void Object3D::notifySceneChange() {
    // A listener may drop the last owner of this object.
    std::shared_ptr<Object3D> keep = weak_from_this().lock();
    // Going from scene 3 to scene 5 takes three passes: send removed, send added, then find the
    // ids equal and return. The id is stored before each event, so a nested call made by a
    // listener does not repeat it.
    for (;;) {
        Scene3D* s = scene();
        std::uint64_t now = s ? s->id() : 0;
        if (notifiedScene_ == now)
            return;
        if (notifiedScene_ != 0) {
            notifiedScene_ = 0;
            core::Event e(Object3DEvents::REMOVED_FROM_SCENE);
            dispatchEvent(e);
        } else {
            notifiedScene_ = now;
            core::Event e(Object3DEvents::ADDED_TO_SCENE);
            dispatchEvent(e);
        }
    }
}

}  // namespace platform::scene3d
