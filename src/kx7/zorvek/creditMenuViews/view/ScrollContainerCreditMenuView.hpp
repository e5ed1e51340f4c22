#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"

namespace kx7::zorvek::creditMenuViews::view {

// The clipped list of the store's rows, laid out top to bottom and drawn as one cached batch.
class ScrollContainerCreditMenuView : public platform::display::Sprite {
  public:
    ScrollContainerCreditMenuView(float width, float height, float gap);

    void addScrollContainerObject(std::shared_ptr<platform::display::DisplayObject> row);
    // Lays every row out again from the top and caches the drawing.
    void updateScrollContainer();
    void positionDisplayObjects();
    const std::shared_ptr<platform::display::Sprite>& scrollContainer() const { return mContent; }
    float contentHeight() const { return mContentHeight; }

  private:
    float mWidth;
    float mHeight;
    float mGap;
    float mRunning = 0;
    float mContentHeight = 0;
    std::shared_ptr<platform::display::Sprite> mContent;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> mRows;
};

}  // namespace kx7::zorvek::creditMenuViews::view
