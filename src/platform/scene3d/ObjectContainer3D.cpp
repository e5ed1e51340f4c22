/*
 * Keeps both sides of a parent link in step: the owning pointer in children_ and the child's plain
 * parent_. Adding and removing first check, then change the links, then list the moved subtree and
 * notify each object in it. Listeners thus run when the new links are already in place, and
 * scene() gives them the new answer.
 */
#include "platform/scene3d/ObjectContainer3D.hpp"

#include <algorithm>

#include "platform/core/Errors.hpp"

namespace platform::scene3d {

namespace {

// The subtree as it stands now, parents first. Held by shared_ptr so that listeners that
// change the tree while the events run cannot free what is still to be visited.
void collect(const std::shared_ptr<Object3D>& object, std::vector<std::shared_ptr<Object3D>>& out,
             bool parentsFirst) {
    // For a container P holding A and B, the flag gives P, A, B when true and A, B, P when false.
    if (parentsFirst)
        out.push_back(object);
    if (auto* c = dynamic_cast<ObjectContainer3D*>(object.get()))
        for (const auto& child : c->children())
            collect(child, out, parentsFirst);
    if (!parentsFirst)
        out.push_back(object);
}

}  // namespace

ObjectContainer3D::~ObjectContainer3D() {
    // Children that others still own outlive the container, and their back reference would dangle.
    for (auto& c : children_)
        c->parent_ = nullptr;
}

bool ObjectContainer3D::contains(const Object3D* object) const {
    // The walk goes up from the object, so its cost follows the depth of the tree and not its
    // size. A null object gives false.
    for (const Object3D* o = object; o; o = o->parent_)
        if (o == this)
            return true;
    return false;
}

// The erase may drop the last owning pointer, yet parent_ is written after it, so callers must
// hold the child during this call. It sends no events.
void ObjectContainer3D::unlink(Object3D* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it != children_.end())
        children_.erase(it);
    child->parent_ = nullptr;
}

void ObjectContainer3D::addChild(const std::shared_ptr<Object3D>& child) {
    // All checks come before the first change, so a rejected call leaves the tree as it was.
    // Because contains() counts the container itself, adding a container to itself is caught here
    // too.
    if (!child)
        throw core::ArgumentError("cannot add a missing child");
    if (auto* c = dynamic_cast<ObjectContainer3D*>(child.get()); c && c->contains(this))
        throw core::ArgumentError("cannot add a container to itself or to one of its descendants");
    if (child->ownerScene_)
        throw core::ArgumentError("a scene's root cannot be a child");
    std::shared_ptr<Object3D> keep = child;
    // This also covers a child already here: with A, B, C, adding A gives B, C, A. Its scene is
    // unchanged, so no scene events follow.
    if (child->parent_)
        child->parent_->unlink(child.get());
    children_.push_back(child);
    child->parent_ = this;
    std::vector<std::shared_ptr<Object3D>> order;
    collect(child, order, true);
    for (const auto& o : order)
        o->notifySceneChange();
}

std::shared_ptr<Object3D> ObjectContainer3D::removeChild(const std::shared_ptr<Object3D>& child) {
    if (!child || child->parent_ != this)
        throw core::ArgumentError("the object to remove is not a child of this container");
    std::shared_ptr<Object3D> keep = child;
    // The link must end before the events, or the objects would still find the old scene and be
    // told nothing.
    unlink(child.get());
    std::vector<std::shared_ptr<Object3D>> order;
    collect(child, order, false);
    for (const auto& o : order)
        o->notifySceneChange();
    return keep;
}

std::shared_ptr<Object3D> ObjectContainer3D::getChildAt(int index) const {
    // An empty container rejects every index, and its message then shows the range 0..-1.
    if (index < 0 || index >= numChildren())
        throw core::RangeError("child index " + std::to_string(index) + " is out of range 0.." +
                               std::to_string(numChildren() - 1));
    return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<Object3D> ObjectContainer3D::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name)
            return c;
    return nullptr;
}

Bounds3D ObjectContainer3D::bounds() const {
    Bounds3D out;
    // A child's box is in the child's own space, so its transform brings it into this one; nested
    // containers do the same recursively.
    for (const auto& c : children_)
        out.include(c->bounds().transformed(c->transform()));
    return out;
}

}  // namespace platform::scene3d
