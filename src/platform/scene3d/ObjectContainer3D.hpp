#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene3d/Object3D.hpp"

namespace platform::scene3d {

// An object that holds others in order. Its bounds are those of its children, each in this
// container's space.
class ObjectContainer3D : public Object3D {
  public:
    ObjectContainer3D() : Object3D(Kind::Container) {}
    ~ObjectContainer3D() override;

    // Appends the child, taking it from any other parent; a child of this container moves to
    // the end. Throws ArgumentError for a missing child, this container or one of its
    // ancestors, or a scene's root.
    void addChild(const std::shared_ptr<Object3D>& child);
    // Throws ArgumentError when the object is not a child of this container.
    std::shared_ptr<Object3D> removeChild(const std::shared_ptr<Object3D>& child);
    // Throws RangeError outside 0..numChildren()-1.
    std::shared_ptr<Object3D> getChildAt(int index) const;
    // The first child of that name, or none.
    std::shared_ptr<Object3D> getChildByName(const std::string& name) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<std::shared_ptr<Object3D>>& children() const { return children_; }
    // True for this container and everything below it.
    bool contains(const Object3D* object) const;

    Bounds3D bounds() const override;

  private:
    friend class Object3D;
    friend class Scene3D;
    void unlink(Object3D* child);

    std::vector<std::shared_ptr<Object3D>> children_;
};

}  // namespace platform::scene3d
