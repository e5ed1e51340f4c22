/*
 * Stacks rows in a content sprite that sits inside a clipped frame. Adding a row only records it;
 * positionDisplayObjects attaches and places the rows, and updateScrollContainer also caches the
 * result. Add a batch of rows first, then update once.
 */
#include "kx7/zorvek/creditMenuViews/view/ScrollContainerCreditMenuView.hpp"

#include <algorithm>

#include "platform/display/Quad.hpp"

namespace kx7::zorvek::creditMenuViews::view {

namespace display = platform::display;

ScrollContainerCreditMenuView::ScrollContainerCreditMenuView(float width, float height, float gap)
    : mWidth(width), mHeight(height), mGap(gap), mContent(std::make_shared<display::Sprite>()) {
    auto background = std::make_shared<display::Quad>(width, height, 0x000000);
    background->setAlpha(0);
    background->setTouchable(false);
    addChild(background);
    addChild(mContent);
    // The clip is on this view and not on mContent, so the window stays put if the content moves.
    setClipRect(display::Rect{0, 0, width, height});
}

void ScrollContainerCreditMenuView::addScrollContainerObject(
    std::shared_ptr<display::DisplayObject> row) {
    row->setY(mRunning);
    mRunning += row->height() + mGap;
    mRows.push_back(std::move(row));
}

void ScrollContainerCreditMenuView::positionDisplayObjects() {
    float y = 0;
    for (const auto& row : mRows) {
        row->setY(y);
        // Rows attached on an earlier pass are only moved, not added again.
        if (row->parent() != mContent.get()) {
            mContent->addChild(row);
        }
        y += row->height() + mGap;
    }
    // The gap after the last row counts: two rows of 40 with gap 5 give 90. A short list reports
    // the view's own height.
    mContentHeight = std::max(mHeight, y);
}

void ScrollContainerCreditMenuView::updateScrollContainer() {
    positionDisplayObjects();
    // Flattened last, so the cached drawing holds the new rows and positions.
    mContent->flatten();
}

}  // namespace kx7::zorvek::creditMenuViews::view
