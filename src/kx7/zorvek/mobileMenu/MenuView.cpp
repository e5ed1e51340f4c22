/*
 * Stacks category entries from top to bottom and slides them to new places when one is selected or
 * deselected. drawMenu resets the running height and announces that entries can be added,
 * addMenuItem appends each one, and onAllCategoriesAdded puts a background behind the finished
 * stack. Later choices restart the layout, which ends with categoriesUpdated.
 */
#include "kx7/zorvek/mobileMenu/MenuView.hpp"

#include "kx7/zorvek/mobileMenu/MenuConstants.hpp"
#include "platform/display/Stage.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/DisplayProperties.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace kx7::zorvek::mobileMenu {

namespace display = platform::display;
namespace tween = platform::tween;

// An eighth of the stage height; off stage 320 is assumed, which gives 40.
float MenuView::itemHeight() const {
    return (stage() ? stage()->stageHeight() : 320.f) / 8;
}

float MenuView::itemWidth() const {
    return float((stage() ? stage()->stageWidth() : 568.f) / 2.912);
}

void MenuView::drawMenu(const mobileMenuCore::model::Icon&) {
    // Reset before the dispatch, so entries added by a listener start at the top.
    mRunningHeight = 0;
    mMenuDrawn.dispatch();
}

void MenuView::addMenuItem(const std::string& id, const std::string& title, float width,
                           float height, bool disabled,
                           const mobileMenuCore::model::SubCategoryList& subCategories,
                           const mobileMenuCore::model::Icon& icon) {
    // Relative to a stage 320 high: a height of 640 gives 2.
    const float scale = (stage() ? stage()->stageHeight() : 320.f) / 320;
    std::shared_ptr<display::Image> picture;
    if (icon) {
        picture = std::make_shared<display::Image>(icon);
        picture->setColor(Colours::ICON_BASE);
    }
    auto button = std::make_shared<CategoryButton>(id, title, width, height, scale, subCategories,
                                                   std::move(picture), mArrow);
    button->setY(mRunningHeight);
    // Its mediator attaches here and hears the entry's choices before the list does.
    addChild(button);
    mRunningHeight += height;
    mButtons.push_back(button);
    if (disabled) {
        button->disable();
    }
    // Connected after addChild so that listeners attached there run first; the layout reads
    // isSelected and should find the selection they made.
    mListening.emplace_back(
        button->selected().add([this](const std::string&) { changeCategoriesSizeAndPosition(); }));
    mListening.emplace_back(
        button->deselected.add([this](const std::string&) { changeCategoriesSizeAndPosition(); }));
}

void MenuView::onAllCategoriesAdded() {
    // Takes the sum of the entry heights, so it has to run after the last addMenuItem.
    mBackground = std::make_shared<display::Quad>(itemWidth(), mRunningHeight, Colours::MENU_BG);
    mBackground->setName("MENU QUAD");
    addChildAt(mBackground, 0);
    categoriesUpdated.dispatch();
}

void MenuView::changeCategoriesSizeAndPosition() {
    float y = 0;
    std::shared_ptr<tween::Tween> last;
    for (const auto& button : mButtons) {
        last = tween::Tween::create(std::static_pointer_cast<display::DisplayObject>(button),
                                    kRelayoutSeconds, {tween::displayProperties::y().to(y)});
        last->ease(&tween::ease::quadOut);
        tween::TweenEngine::shared().start(last);
        // With rows of 40 and a selected group in second place whose difference is 120, the
        // entries go to 0, 40 and 200.
        y += button->originalScrollRect().height +
             (button->isSelected() ? button->expandedSizeDifference() : 0);
    }
    mRunningHeight = y;
    // An empty menu has no tween to wait for and dispatches no update.
    if (!last) {
        return;
    }
    // The weak pointer keeps a pending callback from holding the view alive.
    std::weak_ptr<MenuView> weak = std::static_pointer_cast<MenuView>(shared_from_this());
    // The tweens share one duration, so the last one started stands for the whole list.
    last->onComplete([weak] {
        tween::delayedCall(tween::Delay::frames(2), [weak] {
            if (auto self = weak.lock()) {
                self->categoriesUpdated.dispatch();
            }
        });
    });
}

}  // namespace kx7::zorvek::mobileMenu
