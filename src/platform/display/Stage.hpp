#pragma once

#include <cstdint>

#include "platform/display/DisplayObjectContainer.hpp"

namespace platform::display {

// The top of a display tree, of a set size in drawing units. Its own transform is fixed.
class Stage : public DisplayObjectContainer {
  public:
    Stage(float width, float height) : stageWidth_(width), stageHeight_(height) {}

    float stageWidth() const { return stageWidth_; }
    float stageHeight() const { return stageHeight_; }
    void setStageSize(float width, float height) {
        stageWidth_ = width;
        stageHeight_ = height;
    }
    // 0xRRGGBB, for whoever clears behind this stage.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }

    // The deepest touchable object, else the stage itself when the point lies on it.
    DisplayObject* hitTest(Point local) override;

  private:
    float stageWidth_;
    float stageHeight_;
    std::uint32_t color_ = 0;
};

}  // namespace platform::display
