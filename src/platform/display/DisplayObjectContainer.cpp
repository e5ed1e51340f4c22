/*
 * Keeps an ordered list of children and carries structure changes, bounds, hit tests and drawing
 * across it. List order is drawing order, so the last child lies on top and is asked first in hit
 * tests. Adding and removing update the list, the parent link and the change marks, and send
 * events whose listeners may alter the tree, so state is looked up again after them. A flattened
 * container captures its children's drawing once and replays it until it is invalidated.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>

#include "platform/core/Errors.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/Stage.hpp"

namespace platform::display {

// Children may outlive the container through other owners, so their back pointers are cleared.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_)
        c->setParent(nullptr);
}

// The argument checks come before any change, so a rejected call leaves both trees as they were.
void DisplayObjectContainer::addChildAtImpl(std::shared_ptr<DisplayObject> child, int index) {
    if (!child)
        throw core::ArgumentError("cannot add a missing child");
    if (child.get() == this)
        throw core::ArgumentError("a container cannot be its own child");
    // An ancestor as a child would close a loop, and the walks up the parents would never end.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this))
        throw core::ArgumentError("cannot add an ancestor as a child");
    if (index < 0 || index > numChildren())
        throw core::RangeError("child index " + std::to_string(index) + " is out of range 0.." +
                               std::to_string(numChildren()));
    // With three children, index 3 is valid for an insert but becomes 2, the last place, for a
    // child already here. A move within sends no added or removed events.
    if (child->parent() == this) {
        // Moving within: the index counts without the child itself.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    // The old parent sends its removal events first; the child parameter keeps the object alive
    // meanwhile.
    if (child->parent())
        child->parent()->removeChild(child.get());
    children_.insert(children_.begin() + index, child);
    // Set before the events, since bubbling and the stage lookup both follow the parent link.
    child->setParent(this);
    markChanged();
    core::Event added(DisplayEvents::ADDED, true);
    child->dispatchEvent(added);
    // A listener of ADDED may have moved the child away, in which case this container must not
    // announce it to the stage.
    if (Stage* s = stage(); s && child->parent() == this)
        child->broadcastStage(true, s);
}

// A null or foreign pointer gives null instead of an error, and nothing is disposed; a bad index
// in removeChildAt throws.
std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child,
                                                                   bool dispose) {
    int i = getChildIndex(child);
    if (i < 0)
        return nullptr;
    return removeChildAt(i, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren())
        throw core::RangeError("child index " + std::to_string(index) + " is out of range");
    return removeChildAtImpl(index, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAtImpl(int index, bool dispose) {
    // This copy keeps the child alive after it leaves the list and is also what the caller gets
    // back.
    std::shared_ptr<DisplayObject> child = children_[std::size_t(index)];
    // Both notices go out while the child is still linked, so REMOVED can bubble through this
    // container and the stage can still be reached.
    core::Event removed(DisplayEvents::REMOVED, true);
    child->dispatchEvent(removed);
    if (Stage* s = stage())
        child->broadcastStage(false, s);
    // Listeners may have moved things around; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // If a listener already took the child out, its parent link may belong to another container
    // and is left alone.
    if (it != children_.end()) {
        children_.erase(it);
        child->setParent(nullptr);
        markChanged();
    }
    if (dispose)
        child->dispose();
    return child;
}

// Both ends are inclusive, and a negative or too large end means the last child.
void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren())
        end = numChildren() - 1;
    if (begin < 0)
        begin = 0;
    // Later children slide down after each removal, so the index stays at begin and i only counts.
    // With five children, 1 to 3 removes index 1 three times and leaves the first and last. The
    // size test stops the loop if listeners remove more.
    for (int i = begin; i <= end && begin < numChildren(); ++i)
        removeChildAt(begin, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw core::RangeError("child index " + std::to_string(index) + " is out of range");
    return children_[std::size_t(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(
    const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name)
            return c;
    return nullptr;
}

// Linear search by identity; -1 when the object is not a direct child.
int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return int(i);
    return -1;
}

// The index is the final place, counted after the child is taken out: moving A to 2 in A, B, C, D
// gives B, C, A, D.
void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0)
        throw core::ArgumentError("not a child of this container");
    if (index < 0 || index >= numChildren())
        throw core::RangeError("child index " + std::to_string(index) + " is out of range");
    if (old == index)
        return;
    // Holds a reference so that the erase cannot destroy the child before it is put back.
    auto keep = children_[std::size_t(old)];
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, keep);
    markChanged();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0)
        throw core::ArgumentError("not a child of this container");
    swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren())
        throw core::RangeError("child index out of range");
    std::swap(children_[std::size_t(a)], children_[std::size_t(b)]);
    if (a != b)
        markChanged();
}

// Walks up from the object, so the cost depends on depth, not on the number of children. The
// container contains itself; null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (; object; object = object->parent())
        if (object == this)
            return true;
    return false;
}

// Changes below do not clear batchValid_ through markChanged, so call this again to capture them.
void DisplayObjectContainer::flatten() {
    flattenRequested_ = true;
    batchValid_ = false;
    markChanged();
}

void DisplayObjectContainer::unflatten() {
    flattenRequested_ = false;
    batchValid_ = false;
    markChanged();
    kept_.clear();
}

// Joins the children's bounds in the target space, hidden children included. The clip is carried
// over as an enclosing box, so under rotation it can be larger than the real clip area.
Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    Matrix2D m = getTransformationMatrix(targetSpace);
    std::optional<Rect> clip;
    if (clipRect_)
        clip = gpu::transformedBounds(m, *clipRect_);
    bool any = false;
    float l = 0, t = 0, r = 0, b = 0;
    for (const auto& c : children_) {
        Rect cb = c->getBounds(targetSpace);
        if (clip) {
            cb = cb.intersection(*clip);
            if (cb.isEmpty())
                continue;
        }
        // The first child seeds the edges; starting from zero would stretch the result to the
        // origin. Children spanning 10 to 20 and 30 to 50 give x 10 and width 40. Without a clip,
        // an empty child still counts with its point.
        if (!any) {
            l = cb.x;
            t = cb.y;
            r = cb.right();
            b = cb.bottom();
            any = true;
        } else {
            l = std::min(l, cb.x);
            t = std::min(t, cb.y);
            r = std::max(r, cb.right());
            b = std::max(b, cb.bottom());
        }
    }
    if (any)
        return {l, t, r - l, b - t};
    // Nothing to show: a point at the origin (of the clip when there is one).
    Point p = clipRect_ ? m.transform(clipRect_->x, clipRect_->y) : m.transform(0, 0);
    return {p.x, p.y, 0, 0};
}

// Goes from the top child down and returns the first hit. The container never returns itself, so
// empty space between children lets the point through.
DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable())
        return nullptr;
    if (clipRect_ && !clipRect_->contains(local.x, local.y))
        return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto& c = children_[std::size_t(i)];
        // Child matrices map to this space, so the inverse takes the point into the child's.
        Point p = c->transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = c->hitTest(p))
            return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::renderChildren(RenderSupport& support, float alpha) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject& c = *children_[i];
        if (!c.visible() || c.alpha() <= 0 || c.scaleX() == 0 || c.scaleY() == 0)
            continue;
        // Matrix and blend mode are put back after each child, so one sibling's settings do not
        // leak into the next.
        Matrix2D saved = support.matrix();
        support.prependMatrix(c.transformationMatrix());
        gpu::BlendMode blend = support.applyBlendMode(c.blendMode());
        // Only the alpha gathered so far is passed on; a container's render multiplies in its own.
        support.drawObject(c, alpha);
        support.setBlendMode(blend);
        support.setMatrix(saved);
    }
}

void DisplayObjectContainer::render(RenderSupport& support, float parentAlpha) {
    float alpha = parentAlpha * this->alpha();
    bool clipped = clipRect_.has_value();
    // A push that returns false still needs its pop, or the clip stack would be left unbalanced.
    if (clipped && !support.pushClip(*clipRect_)) {
        support.popClip();
        return;
    }
    // No second capture is started inside a running one. Without a batch the children draw
    // straight into the outer capture, and batchValid_ stays false so this container captures its
    // own later.
    if (flattenRequested_ && support.capturing()) {
        // Inside another container's flatten: keep showing this one's batch when it has one.
        if (batchValid_)
            support.addKept(kept_, alpha);
        else
            renderChildren(support, alpha);
    } else if (flattenRequested_) {
        if (!batchValid_) {
            support.beginCapture(kept_);
            // Captured at full alpha so the batch can be replayed at any: fading from 0.5 to 0.25
            // needs no new capture.
            renderChildren(support, 1.f);
            support.endCapture();
            batchValid_ = true;
        }
        support.addKept(kept_, alpha);
    } else {
        renderChildren(support, alpha);
    }
    if (clipped)
        support.popClip();
}

void DisplayObjectContainer::dispose() {
    for (auto& c : children_)
        c->dispose();
    // Frees the captured batch as well as ending the flattening.
    unflatten();
    DisplayObject::dispose();
}

void DisplayObjectContainer::broadcastStage(bool added, Stage* stage) {
    // Entry is announced here before the children, exit after them, so a parent's notices enclose
    // those of its subtree.
    if (added)
        DisplayObject::broadcastStage(true, stage);
    // Copy: listeners may change the children.
    auto children = children_;
    // The copied list also shares ownership, so a child removed by a listener stays alive until
    // its turn.
    for (auto& c : children)
        c->broadcastStage(added, stage);
    if (!added)
        DisplayObject::broadcastStage(false, stage);
}

}  // namespace platform::display
