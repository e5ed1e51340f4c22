/*
 * Builds the friends list from a button container with a scroll container below it, and lays the
 * filter buttons out in a row. init has to come first, since the other methods use the two
 * containers unchecked. Buttons are then added one by one, and reposition places them all.
 */
#include "kx7/zorvek/facebookFriendsMenuViews/Views/ScrollContainerWithFilterButtons.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

void ScrollContainerWithFilterButtons::init(
    float scrollContainerWidth, float scrollContainerHeight, float scrollContainerMargin,
    const std::string& scrollContainerFont, float scrollContainerFontSize,
    std::uint32_t scrollContainerFontColour, float loadingImageMargin,
    float buttonToContainerMargin, float buttonWidth, float buttonHeight, float buttonMargin) {
    mWidth = scrollContainerWidth;
    mHeight = scrollContainerHeight;
    mContainerMargin = scrollContainerMargin;
    mButtonToContainerMargin = buttonToContainerMargin;
    mButtonWidth = buttonWidth;
    mButtonHeight = buttonHeight;
    mButtonMargin = buttonMargin;
    mButtonContainer = std::make_shared<ButtonContainer>();
    mScrollContainer = std::make_shared<ScrollContainer>(
        scrollContainerWidth, scrollContainerHeight, scrollContainerMargin, scrollContainerFont,
        scrollContainerFontSize, scrollContainerFontColour, loadingImageMargin);
    // Leaves room for the button row: buttons 30 high with a gap of 10 put the rows at 40.
    mScrollContainer->setY(buttonHeight + buttonToContainerMargin);
    // Both stay children: their mediators come and go as the list enters and leaves the stage.
    addChild(mButtonContainer);
    addChild(mScrollContainer);
}

void ScrollContainerWithFilterButtons::addFilterButton(const std::shared_ptr<IButton>& button) {
    if (!button) {
        return;
    }
    mButtons.push_back(button);
    mButtonContainer->addButton(button);
}

void ScrollContainerWithFilterButtons::reposition() {
    float x = 0;
    for (const auto& button : mButtons) {
        auto& object = button->displayObject();
        // Steps by each button's actual width, not mButtonWidth: widths of 100 and 80 with a
        // margin of 5 give 0, 105 and 190.
        object.setX(x);
        x += object.width() + mButtonMargin;
    }
    if (!mButtonContainer->buttons().empty()) {
        mButtonContainer->buttons().front()->select();
    }
    // Comes last, after the positions and the selection have been changed.
    mButtonContainer->flattenContainer();
}

int ScrollContainerWithFilterButtons::getAmountOfScrollContainerObjects() const {
    return int(mScrollContainer->scrollContainerObjects().size());
}

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
