/*
 * Implements menu entries of two kinds: a plain one reports its id when tapped, while a group
 * slides its sub-category rows open and shut. The rows are laid out once at full height and stay
 * in place; opening and closing only animates the clip rectangle over them, together with the
 * arrow's rotation. A tap never marks an entry selected by itself; that state changes through
 * select and deSelect.
 */
#include "kx7/zorvek/mobileMenu/CategoryButton.hpp"

#include <numbers>

#include "kx7/zorvek/mobileMenu/MenuConstants.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace kx7::zorvek::mobileMenu {

namespace display = platform::display;
namespace tween = platform::tween;

namespace {

using DisplayProperty = tween::Property<display::DisplayObject>;

// Both accessors cast down without a check, so this property may only be run on a CategoryButton.
const DisplayProperty& clipHeightProperty() {
    static const DisplayProperty p(
        "menuClipHeight",
        [](const display::DisplayObject& o) {
            return double(static_cast<const CategoryButton&>(o).clipHeight());
        },
        [](display::DisplayObject& o, double v) {
            static_cast<CategoryButton&>(o).setClipHeight(float(v));
        });
    return p;
}

const DisplayProperty& rotationProperty() {
    static const DisplayProperty p(
        "rotation", [](const display::DisplayObject& o) { return double(o.rotation()); },
        [](display::DisplayObject& o, double v) { o.setRotation(float(v)); });
    return p;
}

// The properties are written against DisplayObject, so the target is cast up to that type whatever
// its own class.
template <class T>
void run(const std::shared_ptr<T>& target, double seconds, const DisplayProperty& property,
         double to) {
    auto t = tween::Tween::create(std::static_pointer_cast<display::DisplayObject>(target), seconds,
                                  {property.to(to)});
    t->ease(&tween::ease::quadOut);
    tween::TweenEngine::shared().start(t);
}

}  // namespace

// Sizes grow with scaleFactor: a factor of 2 gives a 25 unit font. mNextSubY starts at the entry's
// own height, which puts the first sub-category directly below its row.
CategoryButton::CategoryButton(std::string id, const std::string& title, float width, float height,
                               float scaleFactor,
                               mobileMenuCore::model::SubCategoryList subCategories,
                               std::shared_ptr<display::Image> icon,
                               std::shared_ptr<display::Texture> arrow)
    : BaseButton(title, 12.5f * scaleFactor, Fonts::MAIN_FONT_NAME, Colours::CATEGORY_TEXT,
                 Colours::ITEM_BG, width, height, std::move(icon), 0.5f * scaleFactor),
      mId(std::move(id)),
      mSubData(std::move(subCategories)),
      mScale(scaleFactor),
      mCollapsed{0, 0, width, height},
      mExpandedRect{0, 0, width, height},
      mClipHeight(height),
      mNextSubY(height) {
    // A missing list and an empty one both make a plain entry, which gets no arrow even if a
    // texture is passed.
    mHasSubCategories = mSubData && !mSubData->empty();
    if (mHasSubCategories && arrow) {
        mArrow = std::make_shared<display::Image>(arrow);
        // The pivot at the centre lets the arrow turn in place.
        mArrow->setPivotX(arrow->width() / 2);
        mArrow->setPivotY(arrow->height() / 2);
        mArrow->setScale(0.5f * scaleFactor);
        mArrow->setColor(Colours::CATEGORY_TEXT);
        mArrow->setTouchable(false);
        const auto& text = textField();
        // x positions the arrow's centre, so one full arrow width past the text leaves a gap of
        // half that width.
        mArrow->setX(text->x() + text->textBounds().width + mArrow->width());
        mArrow->setY(height / 2);
        face()->addChild(mArrow);
    }
}

// Builds the rows once; later calls return early, so the titles keep the culture of the first
// call. The closing slide needs the button to be owned by a shared_ptr already.
void CategoryButton::addSubcategories(const std::string& culture) {
    if (!mHasSubCategories || !mSubButtons.empty()) {
        return;
    }
    for (const auto& sub : *mSubData) {
        std::shared_ptr<display::Image> icon;
        if (sub->image()) {
            icon = std::make_shared<display::Image>(sub->image());
            icon->setColor(Colours::SUB_CATEGORY_TEXT);
        }
        addSubCategory(sub->id(), mobileMenuCore::model::titleIn(sub->title(), culture),
                       mCollapsed.width, mCollapsed.height, sub->disabled(), std::move(icon));
    }
    // The row loop has moved mNextSubY to the total height. With rows of 40 and three
    // sub-categories it is 160, so the size difference below becomes 120.
    mExpandedRect = {0, 0, mCollapsed.width, mNextSubY};
    mGroupBackground = std::make_shared<display::Quad>(mExpandedRect.width, mExpandedRect.height,
                                                       Colours::MENU_BG_SUB);
    // Index 0 puts the quad behind the face and the rows.
    addChildAt(mGroupBackground, 0);
    mExpandedSizeDifference = mExpandedRect.height - mCollapsed.height;
    // The constructor set no clip rectangle, so without this the rows would show at full height
    // before the opening slide begins.
    setClipHeight(mCollapsed.height);
    slide(true);
}

void CategoryButton::addSubCategory(const std::string& id, const std::string& title, float width,
                                    float height, bool disabled,
                                    std::shared_ptr<display::Image> icon) {
    auto button =
        std::make_shared<SubCategoryButton>(id, title, width, height, mScale, std::move(icon));
    button->setY(mNextSubY);
    // A disabled sub-category takes up its row like the others.
    mNextSubY += height;
    if (disabled) {
        button->disable();
    }
    addChild(button);
    mSubButtons.push_back(std::move(button));
}

std::vector<std::shared_ptr<mobileMenuCore::view::ISubCategoryButton>>
CategoryButton::subCategoryItems() const {
    return {mSubButtons.begin(), mSubButtons.end()};
}

void CategoryButton::setClipHeight(float h) {
    mClipHeight = h;
    // A plain entry records the height but is not clipped.
    if (mHasSubCategories) {
        setClipRect(display::Rect{0, 0, mCollapsed.width, h});
    }
}

void CategoryButton::slide(bool open) {
    // Set before the animation runs, so mExpanded tells where the group is heading, not how much
    // of it shows.
    mExpanded = open;
    auto self = std::static_pointer_cast<CategoryButton>(shared_from_this());
    run(self, kSlideSeconds, clipHeightProperty(), open ? mExpandedRect.height : mCollapsed.height);
    if (mArrow) {
        // A quarter turn for open, back to zero for shut.
        run(mArrow, kSlideSeconds, rotationProperty(), open ? std::numbers::pi / 2 : 0);
    }
}

void CategoryButton::tapped() {
    if (mDisabled) {
        return;
    }
    // Tapping a group only toggles it and dispatches nothing.
    if (mHasSubCategories) {
        slide(!mExpanded);
        return;
    }
    // Tapping the entry that is already selected does not announce it again.
    if (!mSelected) {
        mSelectedSignal.dispatch(mId);
    }
}

void CategoryButton::select() {
    if (mSelected || mDisabled) {
        return;
    }
    // A group shows its selection by opening and keeps its colours.
    if (mHasSubCategories) {
        slide(true);
    } else {
        paint(Colours::ACTIVE_COLOR, Colours::ACTIVE_COLOR);
    }
    mSelected = true;
}

void CategoryButton::deSelect() {
    // Unlike select, this does not test mDisabled, so an entry disabled while selected can still
    // be deselected.
    if (!mSelected) {
        return;
    }
    if (mHasSubCategories) {
        slide(false);
    } else {
        paint(Colours::CATEGORY_TEXT, Colours::CATEGORY_TEXT);
    }
    mSelected = false;
}

}  // namespace kx7::zorvek::mobileMenu
