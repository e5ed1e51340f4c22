/*
 * Holds the placement and look of one node in the display tree and converts coordinates between
 * nodes. Setters store a value, mark the local matrix stale where it depends on that value, and
 * report the change up the parent chain to the stage. The matrix is rebuilt only when it is next
 * asked for, and bounds, hit tests and conversions build on it. Parent links are plain pointers,
 * so every upward walk relies on containers keeping them current.
 */
#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Filters.hpp"
#include "platform/display/Stage.hpp"

namespace platform::display {

DisplayObject::~DisplayObject() = default;

// Position and pivot report through markMoved, which leaves this object's own drawVersion_ alone;
// scale and rotation use markChanged and raise it.
void DisplayObject::setX(float v) {
    if (x_ == v)
        return;
    x_ = v;
    matrixDirty_ = true;
    markMoved();
}
void DisplayObject::setY(float v) {
    if (y_ == v)
        return;
    y_ = v;
    matrixDirty_ = true;
    markMoved();
}
void DisplayObject::setPivotX(float v) {
    if (pivotX_ == v)
        return;
    pivotX_ = v;
    matrixDirty_ = true;
    markMoved();
}
void DisplayObject::setPivotY(float v) {
    if (pivotY_ == v)
        return;
    pivotY_ = v;
    matrixDirty_ = true;
    markMoved();
}
void DisplayObject::setScaleX(float v) {
    if (scaleX_ == v)
        return;
    scaleX_ = v;
    matrixDirty_ = true;
    markChanged();
}
void DisplayObject::setScaleY(float v) {
    if (scaleY_ == v)
        return;
    scaleY_ = v;
    matrixDirty_ = true;
    markChanged();
}
void DisplayObject::setScale(float v) {
    setScaleX(v);
    setScaleY(v);
}
void DisplayObject::setRotation(float radians) {
    if (rotation_ == radians)
        return;
    rotation_ = radians;
    matrixDirty_ = true;
    markChanged();
}
void DisplayObject::setAlpha(float v) {
    // Clamped before the comparison, so setting 1.5 on an opaque object counts as no change.
    const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (alpha_ == clamped)
        return;
    alpha_ = clamped;
    markChanged();
}
void DisplayObject::setVisible(bool v) {
    if (visible_ == v)
        return;
    visible_ = v;
    markChanged();
}
void DisplayObject::setBlendMode(BlendMode m) {
    if (blendMode_ == m)
        return;
    blendMode_ = m;
    markChanged();
}

// Raises this object's version and then, through markMoved, that of each ancestor.
void DisplayObject::markChanged() {
    ++drawVersion_;
    markMoved();
}

// For a picture in a sprite on a stage, a move adds one to the sprite's and the stage's versions
// and none to the picture's. An object without a parent only gets the stage check.
void DisplayObject::markMoved() {
    // Called on every animated property change: a walk up the parents, no lookups.
    DisplayObject* o = this;
    while (o->parent_) {
        o = o->parent_;
        ++o->drawVersion_;
    }
    // The cast is unchecked, so isStage_ must be true on Stage objects only.
    if (o->isStage_)
        static_cast<Stage*>(o)->noteChange();
}

void DisplayObject::setFilters(std::vector<std::shared_ptr<FragmentFilter>> filters) {
    std::erase(filters, nullptr);
    // Filters compare by pointer and in order, so the same filters in another order count as a
    // change.
    if (filters == filters_)
        return;
    filters_ = std::move(filters);
    // Must follow the update of filters_, since that list decides which caches stay.
    dropGlowCaches();
    markChanged();
}

void DisplayObject::addFilter(std::shared_ptr<FragmentFilter> filter) {
    if (!filter || std::find(filters_.begin(), filters_.end(), filter) != filters_.end())
        return;
    filters_.push_back(std::move(filter));
    markChanged();
}

void DisplayObject::removeFilter(const FragmentFilter* filter) {
    auto it = std::find_if(filters_.begin(), filters_.end(),
                           [filter](const auto& f) { return f.get() == filter; });
    if (it == filters_.end())
        return;
    filters_.erase(it);
    dropGlowCaches();
    markChanged();
}

void DisplayObject::dropGlowCaches() {
    // Only those of glows that left: a glow still on keeps its texture.
    std::erase_if(glowCaches_, [this](const GlowCache& c) {
        return std::none_of(filters_.begin(), filters_.end(),
                            [&c](const auto& f) { return f.get() == c.filter; });
    });
}

// Scales, then rotates, then shifts so that the pivot lands on (x, y). With x 100, pivotX 20,
// scaleX 2 and no rotation, tx is 100 - 40 = 60, and local 20 maps to 2 * 20 + 60 = 100. The
// reference points at the cached member, so a rebuild after a later setter call changes what it
// shows.
const Matrix2D& DisplayObject::transformationMatrix() const {
    if (matrixDirty_) {
        float cs = 1, sn = 0;
        if (rotation_ != 0) {
            cs = std::cos(rotation_);
            sn = std::sin(rotation_);
        }
        Matrix2D m;
        m.a = cs * scaleX_;
        m.b = sn * scaleX_;
        m.c = -sn * scaleY_;
        m.d = cs * scaleY_;
        m.tx = x_ - (m.a * pivotX_ + m.c * pivotY_);
        m.ty = y_ - (m.b * pivotX_ + m.d * pivotY_);
        matrix_ = m;
        matrixDirty_ = false;
    }
    return matrix_;
}

namespace {
// Each parent's matrix goes on the left, as it applies after the child's. The topmost object's own
// matrix is left out, because the result is in its local space; a null or parentless object gives
// the identity.
Matrix2D toTopmost(const DisplayObject* o) {
    Matrix2D m;
    for (; o && o->parent(); o = o->parent())
        m = o->transformationMatrix() * m;
    return m;
}
}  // namespace

Matrix2D DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this)
        return {};
    // The common case needs no walk and no inversion.
    if (targetSpace && targetSpace == parent_)
        return transformationMatrix();
    // Both objects must share a topmost ancestor for the combined matrix to mean anything.
    Matrix2D self = toTopmost(this);
    if (!targetSpace)
        return self;
    // Target inside or beside us: go up to the common topmost space and back down.
    return toTopmost(targetSpace).inverted() * self;
}

namespace {
// The bounds in the parent's space; without a parent, in the space one would give it, so that a
// scaled object measures the same before and after it is added.
Rect boundsInParent(const DisplayObject& o) {
    if (o.parent())
        return o.getBounds(o.parent());
    // A parentless object's own matrix is missing from getTransformationMatrix, so it is applied
    // by hand here.
    return gpu::transformedBounds(o.transformationMatrix(), o.getBounds(&o));
}
}  // namespace

float DisplayObject::width() const {
    return boundsInParent(*this).width;
}
float DisplayObject::height() const {
    return boundsInParent(*this).height;
}

// Scales by the ratio of wanted to current size, which keeps the sign: scaleX -0.5 at width 50,
// set to 100, becomes -1.
void DisplayObject::setWidth(float w) {
    float current = width();
    if (current == 0) {
        // Zero width at a nonzero scale means there is no extent to stretch. At scale zero the
        // size is hidden, so it is measured again at scale 1.
        if (scaleX_ != 0)
            return;
        setScaleX(1);
        current = width();
        if (current == 0)
            return;
        setScaleX(w / current);
        return;
    }
    setScaleX(scaleX_ * (w / current));
}

void DisplayObject::setHeight(float h) {
    float current = height();
    if (current == 0) {
        if (scaleY_ != 0)
            return;
        setScaleY(1);
        current = height();
        if (current == 0)
            return;
        setScaleY(h / current);
        return;
    }
    setScaleY(scaleY_ * (h / current));
}

// Tests the bounding rectangle in local space; alpha plays no part, so a fully transparent object
// can still be hit.
DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_)
        return nullptr;
    return getBounds(this).contains(local.x, local.y) ? this : nullptr;
}

Point DisplayObject::localToGlobal(Point local) const {
    return getTransformationMatrix(nullptr).transform(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::base() const {
    const DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

// Null when the topmost ancestor is not a Stage; a stage returns itself.
Stage* DisplayObject::stage() const {
    return dynamic_cast<Stage*>(base());
}

DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_ && !dynamic_cast<const Stage*>(o->parent_))
        o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

void DisplayObject::removeFromParent(bool dispose) {
    // removeChild may let go of the last owner of this object, so no member is used after it.
    if (parent_)
        parent_->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

// The parent link and the filters stay as they are; only the glow textures are let go.
void DisplayObject::dispose() {
    disposed_ = true;
    glowCaches_.clear();
}

core::EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

void DisplayObject::broadcastStage(bool added, Stage* stage) {
    core::Event e(added ? DisplayEvents::ADDED_TO_STAGE : DisplayEvents::REMOVED_FROM_STAGE);
    dispatchEvent(e);
    const char* stageType =
        added ? DisplayEvents::OBJECT_ADDED_TO_STAGE : DisplayEvents::OBJECT_REMOVED_FROM_STAGE;
    // The notice is built only when someone listens, which spares the work for large subtrees.
    // shared_from_this needs the object to be owned by a shared_ptr.
    if (stage && stage->hasEventListener(stageType)) {
        DisplayObjectEvent se(stageType, shared_from_this());
        stage->dispatchEvent(se);
    }
}

}  // namespace platform::display
