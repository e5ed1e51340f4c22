#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/gpu/Geometry.hpp"
#include "platform/gpu/Painter.hpp"

namespace platform::display {

using gpu::Matrix2D;
using gpu::Point;
using gpu::Rect;

class DisplayObjectContainer;
class Stage;
class RenderSupport;
class FragmentFilter;
class GlowFilter;

// auto takes the parent's mode; normal blends, none replaces what lies below, add adds.
enum class BlendMode { Auto, Normal, None, Add };

// Base of everything in a display tree. Objects are made with std::make_shared (a parent owns
// its children); parent and stage are plain back references, cleared when the link ends.
class DisplayObject : public core::EventDispatcher,
                      public std::enable_shared_from_this<DisplayObject> {
  public:
    ~DisplayObject() override;

    float x() const { return x_; }
    void setX(float v);
    float y() const { return y_; }
    void setY(float v);
    float pivotX() const { return pivotX_; }
    void setPivotX(float v);
    float pivotY() const { return pivotY_; }
    void setPivotY(float v);
    // Negative scales mirror.
    float scaleX() const { return scaleX_; }
    void setScaleX(float v);
    float scaleY() const { return scaleY_; }
    void setScaleY(float v);
    void setScale(float v);
    // Radians, clockwise on screen.
    float rotation() const { return rotation_; }
    void setRotation(float radians);
    // 0..1
    float alpha() const { return alpha_; }
    void setAlpha(float v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m);

    // Applied in order: colour matrices change the colours of the object and its content,
    // glows draw under it. Changing the list redraws the object.
    const std::vector<std::shared_ptr<FragmentFilter>>& filters() const { return filters_; }
    void setFilters(std::vector<std::shared_ptr<FragmentFilter>> filters);
    // Adds at the end unless it is on already.
    void addFilter(std::shared_ptr<FragmentFilter> filter);
    void removeFilter(const FragmentFilter* filter);
    void removeFilters() { setFilters({}); }

    // Goes up whenever what the object draws changes, here or below; moving the object
    // itself leaves it (it changes where, not what).
    std::uint64_t drawVersion() const { return drawVersion_; }

    // Size of the bounds in the parent's space; setting one scales the object (keeping a mirror)
    // so that the bounds get that size. Objects without extent ignore the setters.
    float width() const;
    virtual void setWidth(float w);
    float height() const;
    virtual void setHeight(float h);

    // Local to parent.
    const Matrix2D& transformationMatrix() const;
    // Local to targetSpace's local coordinates; no target means the topmost ancestor's space.
    Matrix2D getTransformationMatrix(const DisplayObject* targetSpace) const;
    // Bounds of the content in targetSpace (none: the topmost ancestor's space).
    virtual Rect getBounds(const DisplayObject* targetSpace) const = 0;
    // The deepest visible, touchable object under a point in local coordinates, or none.
    virtual DisplayObject* hitTest(Point local);

    // Global means the topmost ancestor's space (the stage's when on one).
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const;
    // The topmost ancestor below the stage (itself when it has no parent).
    DisplayObject* root() const;
    DisplayObject* base() const;  // the topmost ancestor, stage included

    void removeFromParent(bool dispose = false);
    // Releases what the object holds; containers dispose their children. The object stays
    // usable as an empty shell.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // Draws into the current batch with the object's transform already applied.
    virtual void render(RenderSupport& support, float parentAlpha) = 0;

    // What it draws changed: the stage it is on (if any) draws again on its next frame. The
    // setters call this; subclasses call it for their own drawing state.
    void markChanged();

    // The dynamic type, for code that maps views by class.
    std::type_index runtimeType() const { return typeid(*this); }

    template <class T>
    std::shared_ptr<T> as() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

  protected:
    DisplayObject() = default;
    core::EventDispatcher* bubbleParent() const override;
    // Ends the object's tie to a stage, recursively; containers forward to their children.
    virtual void broadcastStage(bool added, Stage* stage);

  private:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend class RenderSupport;
    // A glow's texture as one painter drew it, and what it was drawn from.
    struct GlowCache {
        const GlowFilter* filter = nullptr;
        std::uint64_t painter = 0;
        std::uint64_t version = 0, epoch = 0;
        float a = 0, b = 0, c = 0, d = 0;
        int width = 0, height = 0;
        std::shared_ptr<gpu::TextureSource> glow, scratch;
        bool drawn = false;
    };
    // A change of position: the parents draw differently, the object itself does not.
    void markMoved();
    void dropGlowCaches();
    void setParent(DisplayObjectContainer* parent) { parent_ = parent; }

    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    float alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    bool isStage_ = false;
    BlendMode blendMode_ = BlendMode::Auto;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    mutable Matrix2D matrix_;
    mutable bool matrixDirty_ = false;
    std::uint64_t drawVersion_ = 0;
    std::vector<std::shared_ptr<FragmentFilter>> filters_;
    std::vector<GlowCache> glowCaches_;
};

}  // namespace platform::display
