/*
 * Paints and announces one entry of a group, guarding both directions so that a repeated select or
 * deSelect neither repaints nor dispatches again.
 */
#include "kx7/zorvek/mobileMenu/SubCategoryButton.hpp"

#include "kx7/zorvek/mobileMenu/MenuConstants.hpp"

namespace kx7::zorvek::mobileMenu {

SubCategoryButton::SubCategoryButton(std::string id, const std::string& title, float width,
                                     float height, float scaleFactor,
                                     std::shared_ptr<platform::display::Image> icon)
    : BaseButton(title, 12.5f * scaleFactor, Fonts::SUB_FONT_NAME, Colours::SUB_CATEGORY_TEXT,
                 Colours::SUB_CATEGORY_BACKGROUND, width, height, std::move(icon),
                 0.5f * scaleFactor),
      mId(std::move(id)) {
    BaseButton::setLabel(title);
}

void SubCategoryButton::select() {
    if (mSelected) {
        return;
    }
    paint(Colours::SELECTED_COLOR, Colours::ACTIVE_COLOR);
    mSubCatSelected.dispatch(mId);
    mSelected = true;
}

void SubCategoryButton::deSelect() {
    if (!mSelected) {
        return;
    }
    // An entry can be selected while disabled, so losing the mark must bring back the inactive
    // colour rather than the normal one.
    const auto colour = mDisabled ? Colours::INACTIVE_COLOR : Colours::SUB_CATEGORY_TEXT;
    paint(colour, colour);
    mSelected = false;
}

}  // namespace kx7::zorvek::mobileMenu
