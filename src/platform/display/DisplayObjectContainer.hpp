#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/KeptBatch.hpp"

namespace platform::display {

// A display object with children, drawn in order (the last on top).
class DisplayObjectContainer : public DisplayObject {
  public:
    ~DisplayObjectContainer() override;

    // Adds on top; a child already here moves to the top, a child of another container moves
    // over. Throws ArgumentError for a missing child, the container itself or one of its
    // ancestors, RangeError for an index outside 0..numChildren.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        addChildAtImpl(std::shared_ptr<DisplayObject>(child), index);
        return child;
    }
    // Returns the removed child (none when it is not a child here).
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child,
                                               bool dispose = false) {
        return removeChild(child.get(), dispose);
    }
    // Throws RangeError outside 0..numChildren-1.
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Removes the children from begin to end inclusive; end -1 means the last one.
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    // Throws RangeError outside 0..numChildren-1.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first child with that name, or none.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    // Throws ArgumentError when not a child, RangeError for a bad index.
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    int numChildren() const { return int(children_.size()); }
    // True for the container itself and any descendant.
    bool contains(const DisplayObject* object) const;

    // Limits drawing and hit tests to a rectangle in local coordinates.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> r) {
        clipRect_ = r;
        markChanged();
    }

    // Keeps the current drawing of the children as one batch; later changes to the children
    // show only after the next flatten(). Needs a layer to draw with: the batch is taken at the
    // next frame when the container is drawn.
    void flatten();
    void unflatten();
    bool isFlattened() const { return flattenRequested_; }

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(RenderSupport& support, float parentAlpha) override;
    void dispose() override;

  protected:
    // The one place children join and leave; override to watch or refuse.
    virtual void addChildAtImpl(std::shared_ptr<DisplayObject> child, int index);
    virtual std::shared_ptr<DisplayObject> removeChildAtImpl(int index, bool dispose);
    void broadcastStage(bool added, Stage* stage) override;
    void renderChildren(RenderSupport& support, float alpha);

  private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::optional<Rect> clipRect_;
    bool flattenRequested_ = false;
    bool batchValid_ = false;
    KeptBatch kept_;
};

// The plain container.
class Sprite : public DisplayObjectContainer {};

}  // namespace platform::display
