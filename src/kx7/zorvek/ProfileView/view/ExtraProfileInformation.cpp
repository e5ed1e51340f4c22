/*
 * Draws a profile card with a level bar, the biggest win and the icon of a game, all placed by
 * fractions of the card's size. init builds the parts and must come first, because the other
 * methods use them untested. updateExtraProfileInformation changes the contents and then repeats
 * the layout, since some positions depend on the width of others. enableText can hand the texts to
 * another container, and placeTexts allows for that whenever it runs.
 */
#include "kx7/zorvek/ProfileView/view/ExtraProfileInformation.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.hpp"

namespace kx7::zorvek::ProfileView::view {

namespace display = platform::display;

void ExtraProfileInformation::init(float width, float height, std::shared_ptr<display::Image> bg,
                                   std::shared_ptr<display::Texture> divider,
                                   std::shared_ptr<display::Image> lastGameIcon, const Fonts& fonts,
                                   double scaleFactor) {
    // Checked before anything is changed, so a throw leaves the card as it was.
    if (!bg || !divider || !lastGameIcon) {
        throw platform::core::ArgumentError("ExtraProfileInformation: a picture is missing");
    }
    mW = width;
    mH = height;
    mScale = scaleFactor;
    mBackground = std::move(bg);
    mBackground->setColor(0x000000);
    mBackground->setWidth(mW);
    mBackground->setHeight(mH);
    addChild(mBackground);

    mDivider = std::make_shared<Divider>();
    mDivider->init(std::round(0.9196f * mW), 1, divider);

    // Leaves 60 units beside the bar, where the level number goes: a card 560 wide gets a bar of
    // 500. The floor of 1 keeps a narrow card from asking for a zero or negative width.
    const float barWidth = std::max(1.f, mW - 60);
    mBarBack = std::make_shared<display::Quad>(barWidth, 10.f, 0x696969);
    mBar = std::make_shared<display::Quad>(barWidth, 10.f, 0xBE440F);
    // The bar starts empty; its horizontal scale is the share of the level reached, from 0 to 1.
    mBar->setScaleX(0);
    // Both bars get the same place, and the order matters: the later child is drawn on top, so the
    // coloured bar covers the grey one.
    for (const auto& bar : {mBarBack, mBar}) {
        bar->setX(std::round(0.0357f * mW));
        bar->setY(std::round(0.31f * mH));
        bar->setTouchable(false);
        addChild(bar);
    }

    mLevelLabel =
        cardText(fonts.biggestWinLabel, std::round(0.1f * mH), fonts.biggestWinLabelColour);
    mLevel = cardText(fonts.biggestWinLabel, std::round(0.1333f * mH), 0xFFFFFF);
    mLevel->setAutoSize(display::text::AutoSize::Vertical);
    mLevel->setHAlign(display::text::HAlign::Left);
    mLevel->setWidth(40);
    mBiggestWinLabel =
        cardText(fonts.biggestWinLabel, std::round(0.1f * mH), fonts.biggestWinLabelColour);
    mDate = cardText(fonts.biggestWin, std::round(0.1333f * mH), fonts.biggestWinColour);
    mAmount = cardText(fonts.biggestWinLabel, std::round(0.1333f * mH), fonts.biggestWinColour);
    for (const auto& field : {mLevelLabel, mLevel, mBiggestWinLabel, mDate, mAmount}) {
        addChild(field);
    }
    mLevelLabel->setText("PLAYER LEVEL");
    mBiggestWinLabel->setText("BIGGEST WIN YET");
    mIcon = std::move(lastGameIcon);
    addChild(mIcon);
    placeTexts();
}

void ExtraProfileInformation::placeTexts() {
    // A text that enableText has moved no longer inherits the card's position, so it is added
    // here. On a card 560 wide at x = 20, the left edge is 20 inside the card and 40 in the other
    // container.
    const auto at = [this](display::DisplayObject& object, float x, float y) {
        const bool moved = object.parent() && object.parent() != this;
        object.setX(std::round(x) + (moved ? this->x() : 0));
        object.setY(std::round(y) + (moved ? this->y() : 0));
    };
    const float left = 0.0357f * mW;
    at(*mLevelLabel, left, 0.1f * mH);
    // Measured from mBarBack because mBar's width shrinks with its scale; using mBar would make
    // the number wander with the player's progress.
    at(*mLevel, std::round(left) + mBarBack->width() + 5, std::round(0.31f * mH) - 3);
    at(*mBiggestWinLabel, left, 0.52f * mH);
    at(*mDate, left, 0.67f * mH);
    // The amount continues the line where the date ends, so the date's text has to be set before
    // this runs.
    at(*mAmount, std::round(left) + mDate->width(), 0.67f * mH);
    // Right-aligned by its own width, and without the offset above, as the icon stays a child of
    // the card.
    mIcon->setX(mW - mIcon->width() - kIconGap);
    mIcon->setY(std::round(0.52f * mH) - 1);
}

void ExtraProfileInformation::updateExtraProfileInformation(
    const std::string& usersBiggestWinDate, const std::string& usersBiggestWin,
    const std::string& /*usersSpins*/, std::shared_ptr<display::Image> lastGameIcon,
    double userLevelExperience, double userCurrentLevel) {
    mDate->setText(usersBiggestWinDate + " " + mWonText);
    mAmount->setText(usersBiggestWin);
    // The cast drops the fraction, so 12.9 shows as level 12.
    mLevel->setText(std::string(kLevelPrefix) + " " +
                    std::to_string(static_cast<long long>(userCurrentLevel)));
    // A NaN would pass through clamp unchanged and infinity would fill the bar, so both count as
    // no progress.
    const double share = std::isfinite(userLevelExperience) ? userLevelExperience : 0;
    mBar->setScaleX(float(std::clamp(share, 0.0, 1.0)));
    if (lastGameIcon) {
        // The old icon must leave the card before the pointer is replaced; otherwise it would
        // remain a child and show beside the new one.
        mIcon->removeFromParent();
        mIcon = std::move(lastGameIcon);
        // As tall as the lower half of the card leaves room for.
        const float th = std::max(1.f, float(mIcon->texture()->height()));
        // On a card 200 high, a texture 160 high is scaled to 80 / 160 = 0.5. One 40 high would
        // allow 2, but mScale caps it.
        const float scale = std::min(float(0.4 * mH) / th, float(mScale));
        mIcon->setScale(scale);
        addChild(mIcon);
    }
    placeTexts();
}

void ExtraProfileInformation::enableText(display::DisplayObjectContainer& container) {
    // Only the five texts move; the background, bars and icon stay in the card.
    moveTextsInto(*this, {mLevelLabel, mLevel, mBiggestWinLabel, mDate, mAmount}, container);
}

// No new layout is needed here or for the level label: both start at the left edge and nothing is
// placed by their width.
void ExtraProfileInformation::setBiggestWinLabel(const std::string& text) {
    mBiggestWinLabel->setText(text);
}

void ExtraProfileInformation::setLevelLabelText(const std::string& text) {
    mLevelLabel->setText(text);
}

}  // namespace kx7::zorvek::ProfileView::view
