#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace platform::display {

// The top of a display tree, of a set size in drawing units. Its own transform is fixed.
class Stage : public DisplayObjectContainer {
  public:
    // Dispatched on the stage (not bubbling) when its size changed, or when asked for by
    // announceSize().
    static constexpr const char* RESIZE = "resize";

    Stage(float width, float height);
    ~Stage() override;

    float stageWidth() const { return stageWidth_; }
    float stageHeight() const { return stageHeight_; }
    // The owner's new window or back-buffer size; a change sends RESIZE at once.
    void setStageSize(float width, float height);
    // Sends RESIZE with the current size on the next turn of the loop, once however often
    // asked, unless a size change sends one first. Whoever starts to follow the stage's size
    // asks for this so that it never waits for a window that does not change.
    void announceSize();

    // 0xRRGGBB, for whoever clears behind this stage.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);

    // Whether what the stage shows changed since it was last drawn. A new stage has not been
    // drawn yet. Changes on the stage's tree mark it; requestFrame() marks it by hand.
    bool needsRedraw() const { return changed_ || needsFullRedraw(); }
    // Whether the change may lie anywhere, so that comparing what is drawn cannot find it: a
    // request by hand, a new size or colour, or a change every stage was told of.
    bool needsFullRedraw() const { return redraw_ || drawnEpoch_ != epoch(); }
    void requestFrame() { redraw_ = true; }
    // Something on the tree changed (its setters call this).
    void noteChange() { changed_ = true; }
    // Its owner drew it.
    void markDrawn();
    // Every stage draws again: for what no single tree sees (render targets drawn into,
    // textures replaced, a lost back buffer).
    static void requestFrameEverywhere();
    // Goes up with each requestFrameEverywhere(): what was drawn before may be out of date.
    static std::uint64_t frameEpoch() { return epoch(); }

    // The deepest touchable object, else the stage itself when the point lies on it.
    DisplayObject* hitTest(Point local) override;

  private:
    static std::uint64_t& epoch();
    bool announcing() const;
    void cancelAnnouncement();
    void dispatchResize();

    float stageWidth_;
    float stageHeight_;
    std::uint32_t color_ = 0;
    core::Scheduler* scheduler_ = nullptr;
    platform::core::LifetimeWatch schedulerAlive_;
    core::TimerId announcement_ = 0;
    bool redraw_ = true;
    bool changed_ = false;
    std::uint64_t drawnEpoch_ = 0;
};

}  // namespace platform::display
