/*
 * Builds the side menu's list once the categories are loaded, then moves it under the finger
 * inside a fixed-height window. Assets handed in are kept and announced; the mediator's answer
 * comes back as onCategoriesLoaded, which creates the list and listens to its updates and touches.
 * The first update fixes the window rectangle, and the list's y then rests between top() -
 * overlap() and top(). A drag writes y directly, while a release or a change of content moves it
 * by a tween.
 */
#include "kx7/zorvek/mobileMenu/MenusContainer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayEvents.hpp"
#include "platform/tween/DisplayProperties.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Throw.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace kx7::zorvek::mobileMenu {

namespace display = platform::display;
namespace tween = platform::tween;

namespace {

// Starts a decelerating tween of one property. The target is cast to DisplayObject because the
// tweened properties are declared on that type.
template <class T>
std::shared_ptr<tween::Tween> move(const std::shared_ptr<T>& target, double seconds,
                                   const tween::Property<display::DisplayObject>& property,
                                   double to) {
    auto t = tween::Tween::create(std::static_pointer_cast<display::DisplayObject>(target), seconds,
                                  {property.to(to)});
    t->ease(&tween::ease::quadOut);
    return tween::TweenEngine::shared().start(t);
}

}  // namespace

void MenusContainer::initialiseAssets(const std::shared_ptr<mobileMenuCore::vo::AssetsVO>& assets) {
    // Kept before the dispatch, because its listeners may lead straight to onCategoriesLoaded,
    // which looks for the arrow here.
    mAssets = assets;
    mLoadAssets.dispatch(assets);
}

void MenusContainer::onCategoriesLoaded() {
    // A repeated load keeps the first list and its arrow.
    if (mMenu) {
        return;
    }
    std::shared_ptr<display::Texture> arrow;
    if (mAssets) {
        for (const auto& icon : mAssets->icons()) {
            if (icon.id() == "arrow") {
                arrow = icon.icon();
            }
        }
    }
    mMenu = std::make_shared<MenuView>(std::move(arrow));
    // Connected before addChild, so updates sent while the list builds itself are heard.
    mUpdated = mMenu->categoriesUpdated.add([this] { onCategoriesUpdated(); });
    // The list builds itself with its mediator as it joins.
    addChild(mMenu);
    mTouches =
        mMenu->addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& e) {
            if (auto* touches = dynamic_cast<display::TouchEvent*>(&e)) {
                onTouch(*touches);
            }
        });
}

float MenusContainer::overlap() const {
    if (!mMenu || !mBounds) {
        return 0;
    }
    // How far the list is taller than the window: 900 against 640 gives 260, so y may rest from
    // -260 to 0. A shorter list gives 0 and stays at the top.
    return std::max(0.f, mMenu->height() - mBounds->height);
}

void MenusContainer::onCategoriesUpdated() {
    // Set once, since the window keeps its size; later changes of the list's height enter through
    // overlap().
    if (!mBounds) {
        mBounds = display::Rect{0, 0, mMenu->width(), kWindowHeight};
    }
    // The finger owns y during a drag; settle brings the list into the new range on release.
    if (mDragging) {
        return;
    }
    const float y = mMenu->y();
    // A collapsing group can leave the list too high: at y -300 with an overlap now of 200 it
    // glides to -200.
    if (y > top() || y < top() - overlap()) {
        move(mMenu, 0.3, tween::displayProperties::y(), std::clamp(y, top() - overlap(), top()));
    }
}

void MenusContainer::disable() {
    if (mDisabled) {
        return;
    }
    mDisabled = true;
    move(std::static_pointer_cast<MenusContainer>(shared_from_this()), 0.1,
         tween::displayProperties::alpha(), 0.4);
}

void MenusContainer::enable() {
    if (!mDisabled) {
        return;
    }
    mDisabled = false;
    move(std::static_pointer_cast<MenusContainer>(shared_from_this()), 0.1,
         tween::displayProperties::alpha(), 1);
}

void MenusContainer::setMenuOnScreen(bool on) {
    mMenuOnScreen = on;
    if (!mMenu) {
        return;
    }
    const auto& buttons = mMenu->categoryButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]->isSelected()) {
            continue;
        }
        mPreviousIndex = int(i);
        // Stays -1 when the selected category has no selected entry. With no selected category
        // both old indices remain.
        mPreviousSubIndex = -1;
        const auto& subs = buttons[i]->subCategoryButtons();
        for (std::size_t j = 0; j < subs.size(); ++j) {
            if (subs[j]->isSelected()) {
                mPreviousSubIndex = int(j);
                break;
            }
        }
        break;
    }
}

void MenusContainer::setTextByCategory(const std::string& id, const std::string& text) {
    if (!mMenu) {
        return;
    }
    for (const auto& button : mMenu->categoryButtons()) {
        if (button->id() == id) {
            button->setLabel(text);
        }
    }
}

void MenusContainer::onTouch(display::TouchEvent& event) {
    if (!mMenu || event.touches().empty()) {
        return;
    }
    const display::Touch& touch = event.touches().front();
    // Measured in the window's own space, which stands still while the list moves.
    const float fingerY = touch.getLocation(this).y;
    switch (touch.phase) {
        case display::TouchPhase::BEGAN:
            // A throw still running would go on writing y against the finger. The cast yields the
            // DisplayObject pointer that the tweens were given as target.
            tween::TweenEngine::shared().killTweensOf(
                static_cast<const display::DisplayObject*>(mMenu.get()));
            mDragging = true;
            mY1 = mY2 = mMenu->y();
            // Keeps the grabbed point under the finger: finger at 200 and list at -50 give 250, so
            // a move to 180 asks for -70.
            mOffset = fingerY - mMenu->y();
            mT1 = mT2 = touch.timestamp;
            return;
        case display::TouchPhase::MOVED: {
            if (!mDragging) {
                return;
            }
            const float wanted = fingerY - mOffset;
            const float bottom = top() - overlap();
            // Past an end only half the excess counts: with top at 0, a wanted 40 puts the list at
            // 20.
            if (wanted > top()) {
                mMenu->setY((wanted + top()) / 2);
            } else if (wanted < bottom) {
                mMenu->setY((wanted + bottom) / 2);
            } else {
                mMenu->setY(wanted);
            }
            // Timestamps are milliseconds. Speed is taken from the older of two samples, which
            // advances only when it is over 50 ms old. With a start at 0 and moves at 60, 80 and
            // 100, a release at 110 measures from 60, not from the last jitter.
            if (touch.timestamp - mT1 > 50) {
                mY1 = mY2;
                mT1 = mT2;
                mY2 = mMenu->y();
                mT2 = touch.timestamp;
            }
            return;
        }
        case display::TouchPhase::ENDED: {
            if (!mDragging) {
                return;
            }
            mDragging = false;
            // A release in the same instant as the last sample has no measurable speed.
            const double seconds = double(touch.timestamp - mT1) / 1000;
            // Units per second: from -100 to -160 in 60 ms is -1000.
            double velocity = seconds > 0 ? (mMenu->y() - mY1) / seconds : 0;
            if (!std::isfinite(velocity)) {
                velocity = 0;
            }
            settle(velocity);
            return;
        }
        default:
            return;
    }
}

// Predicts where the throw ends within the resting range and tweens there. It runs at zero speed
// too, since a list released past an end must still return.
void MenusContainer::settle(double velocity) {
    tween::ThrowSettings throwing;
    throwing.resistance = kThrowResistance;
    throwing.minSeconds = 0.3;
    throwing.maxSeconds = 10;
    const tween::ThrowLanding landing =
        tween::predictThrow(mMenu->y(), velocity, top() - overlap(), top(), throwing);
    auto t = tween::Tween::create(std::static_pointer_cast<display::DisplayObject>(mMenu),
                                  std::max(0.3, landing.seconds),
                                  {tween::displayProperties::y().to(landing.position)});
    t->ease(&tween::ease::quadOut);
    tween::TweenEngine::shared().start(t);
}

}  // namespace kx7::zorvek::mobileMenu
