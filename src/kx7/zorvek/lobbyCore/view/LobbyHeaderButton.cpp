/*
 * Builds a header button from three slice textures, an optional icon and a label, and keeps the
 * pill as wide as its contents. initButton replaces whatever was built before and ends in
 * applyWidth, which setLabel and the level methods call again after their changes. Until the
 * build, those methods leave the display alone, though setLabel still keeps its text for
 * initButton to use.
 */
#include "kx7/zorvek/lobbyCore/view/LobbyHeaderButton.hpp"

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;

namespace {
// Both the width of the level field and the room applyWidth leaves for it, so the two stay in
// step.
constexpr float kLevelWidth = 65;
}

void LobbyHeaderButton::initButton(TexturePtr left, TexturePtr center, TexturePtr right,
                                   const std::string& fontName, bool hasIcon, TexturePtr icon,
                                   double margin, double fontSize, std::uint32_t color) {
    // Both checks come before anything is removed, so a throw leaves an earlier build in place.
    if (!left || !center || !right) {
        throw platform::core::ArgumentError("LobbyHeaderButton " + name() +
                                            ": a slice texture of the pill is missing");
    }
    if (hasIcon && !icon) {
        throw platform::core::ArgumentError("LobbyHeaderButton " + name() +
                                            ": the icon texture is missing");
    }
    removeChildren();
    // The old level figure went with the children; were it still held, applyWidth would keep using
    // the level rule.
    mLevel.reset();
    mMargin = margin;
    auto piece = [this](TexturePtr texture) {
        auto image = std::make_shared<display::Image>(std::move(texture));
        image->setName(name());
        return image;
    };
    mPill = std::make_shared<scale3Image::Scale3Background>(
        piece(std::move(left)), piece(std::move(center)), piece(std::move(right)));
    mPill->setName(name());
    const float height = mPill->centerIcon()->height();
    float iconWidth = 0;
    mIcon = nullptr;
    if (hasIcon) {
        mIcon = piece(std::move(icon));
        mIcon->setX(float(margin));
        mIcon->setY(mPill->centerIcon()->y() + (height - mIcon->height()) / 2);
        mIcon->setTouchable(false);
        mPill->addChild(mIcon);
        iconWidth = mIcon->width();
    }
    mLabel = std::make_shared<display::TextField>(mPill->width(), height, mLabelText, fontName,
                                                  float(fontSize), color);
    mLabel->setHAlign(display::text::HAlign::Center);
    mLabel->setVAlign(display::text::VAlign::Center);
    mLabel->setAutoSize(display::text::AutoSize::Horizontal);
    mLabel->setTouchable(false);
    mLabel->setX(float(2 * margin + iconWidth));
    mLabel->setY(mPill->centerIcon()->y());
    addChild(mPill);
    mPill->addChild(mLabel);
    applyWidth();
}

// With a label 100 wide, margin 10 and an icon 40 wide, the plain rule gives 170, the lobby button
// 160 and the level rule 190. The level rule comes first and leaves out the icon.
void LobbyHeaderButton::applyWidth() {
    if (!mPill) {
        return;
    }
    const double iconWidth = mIcon ? mIcon->width() : 0;
    const double label = mLabel->width();
    double width = label + 3 * mMargin + iconWidth;
    if (mLevel) {
        width = label + kLevelWidth + 2 * mMargin + 5;
    } else if (mLobbyButton) {
        width = label + 2 * mMargin + iconWidth;
    }
    mPill->scaleNewBackground(width);
}

void LobbyHeaderButton::setLabel(const std::string& text) {
    mLabelText = text;
    if (!mLabel) {
        return;
    }
    mLabel->setText(text);
    applyWidth();
    // Sent after the resize, so listeners find the pill at its new width.
    labelUpdated.dispatch();
}

void LobbyHeaderButton::configLevelInfoButton() {
    if (!mLabel) {
        return;
    }
    // The label moves to the left margin, which matches the level rule's sum: margin, label, gap
    // of 5, level, margin.
    mLabel->setX(float(mMargin));
    mLevel = std::make_shared<display::TextField>(kLevelWidth, mLabel->height(), "100",
                                                  mLabel->fontName(), 32.f, 0xFF4F4D);
    mLevel->setHAlign(display::text::HAlign::Center);
    mLevel->setVAlign(display::text::VAlign::Center);
    mLevel->setTouchable(false);
    mLevel->setX(mLabel->x() + mLabel->width() + 5);
    mLevel->setY(mLabel->y());
    addChild(mLevel);
    applyWidth();
}

void LobbyHeaderButton::setLevelTFText(const std::string& text) {
    if (!mLevel) {
        return;
    }
    mLevel->setText(text);
    applyWidth();
}

// Uses the pill's width at the time of the call; a later applyWidth does not move the icon.
void LobbyHeaderButton::centerIcon() {
    if (mIcon && mPill) {
        mIcon->setX((mPill->width() - mIcon->width()) / 2);
    }
}

}  // namespace kx7::zorvek::lobbyCore::view
