/*
 * Builds a menu entry from a background, an optional icon and a label, and keeps their colours in
 * step with the selected and disabled flags. The parts sit on one face sprite, whose touch feed
 * drives a tap gesture that ends in the virtual tapped, where subclasses decide what a tap does.
 * Selection is shown by colour and disabling by transparency, so the two can change independently.
 */
#include "kx7/zorvek/mobileMenu/BaseButton.hpp"

#include <cmath>

#include "kx7/zorvek/mobileMenu/MenuConstants.hpp"

namespace kx7::zorvek::mobileMenu {

namespace display = platform::display;

namespace {
constexpr float kDimmed = 0.3f;
}

BaseButton::BaseButton(const std::string& title, float fontSize, const std::string& fontName,
                       std::uint32_t textColour, std::uint32_t backgroundColour, float width,
                       float height, std::shared_ptr<display::Image> icon, float iconScale)
    : mTextColour(textColour), mWidth(width), mHeight(height), mIcon(std::move(icon)) {
    mFace = std::make_shared<display::Sprite>();
    addChild(mFace);
    // The lower bound keeps the quad at least one unit high: a height of 40 gives 39, a height of
    // 1 still gives 1.
    mBackground =
        std::make_shared<display::Quad>(width, std::max(1.f, height - 1), backgroundColour);
    mFace->addChild(mBackground);
    if (mIcon) {
        mIcon->setScale(iconScale);
        mIcon->setColor(textColour);
        // Icon and label ignore touches, which leaves the background to take them for the face.
        mIcon->setTouchable(false);
        mFace->addChild(mIcon);
    }
    mText =
        std::make_shared<display::TextField>(width, height, title, fontName, fontSize, textColour);
    mText->setVAlign(display::text::VAlign::Center);
    mText->setAutoScale(true);
    mText->setTouchable(false);
    mFace->addChild(mText);
    // Has to follow the icon's scaling and the label's creation, because it measures the one and
    // moves the other.
    layOut();

    mFeed = std::make_unique<platform::gesture::DisplayTouchFeed>(*mFace);
    mTap = std::make_shared<platform::gesture::TapGesture>(kTapSlop);
    mTap->addEventListener(platform::gesture::Gesture::kRecognized,
                           [this](platform::core::Event&) { tapped(); });
    mFeed->add(mTap);
}

void BaseButton::layOut() {
    if (mIcon) {
        // With an entry 200 wide and an icon 30 wide, the icon sits at x 10, the label starts at
        // 10 + 30 + 5 = 45 and gets the remaining 155.
        const float iconWidth = mIcon->width();
        mIcon->setX(iconWidth / 3);
        mIcon->setY(std::floor((mHeight - mIcon->height()) / 2));
        const float textX = mIcon->x() + iconWidth + 5;
        mText->setHAlign(display::text::HAlign::Left);
        mText->setWidth(std::max(1.f, mWidth - textX));
        mText->setX(textX);
    } else {
        // Without an icon the label is centred over the whole entry.
        mText->setHAlign(display::text::HAlign::Center);
        mText->setWidth(mWidth);
        mText->setX(0);
    }
    mText->setY(0);
}

// An empty icon colour leaves the icon's tint as it is.
void BaseButton::paint(std::uint32_t text, std::optional<std::uint32_t> icon) {
    mText->setColor(text);
    if (mIcon && icon) {
        mIcon->setColor(*icon);
    }
}

void BaseButton::setLabel(const std::string& text) {
    mText->setText(text);
    // Selection outranks disabling here: an entry that is both gets the active colour.
    if (!mDisabled && !mSelected) {
        mText->setColor(mTextColour);
    } else if (mSelected) {
        // A selected entry relabelled to the sign-in text is the profile entry after a logout.
        if (text == "Sign into Facebook") {
            paint(Colours::CATEGORY_TEXT, Colours::CATEGORY_TEXT);
            mSelected = false;
        } else {
            mText->setColor(Colours::ACTIVE_COLOR);
        }
    } else {
        mText->setColor(Colours::INACTIVE_COLOR);
    }
}

void BaseButton::disable() {
    if (mDisabled) {
        return;
    }
    mDisabled = true;
    mText->setAlpha(kDimmed);
    if (mIcon) {
        mIcon->setAlpha(kDimmed);
    }
}

void BaseButton::enable() {
    if (!mDisabled) {
        return;
    }
    mDisabled = false;
    mText->setAlpha(1);
    if (mIcon) {
        mIcon->setAlpha(1);
    }
}

void BaseButton::setActiveButton() {
    paint(Colours::ACTIVE_COLOR, Colours::ACTIVE_COLOR);
    mSelected = true;
}

}  // namespace kx7::zorvek::mobileMenu
