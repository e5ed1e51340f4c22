/*
 * Lays out an icon and a line of text on a pill that stretches with the text. The constructor adds
 * the background first, so that icon and text are drawn over it. Both the constructor and setText
 * end in fit(), which has to follow any change of text because the pill's width is taken from the
 * measured field.
 */
#include "kx7/zorvek/lobbyCore/view/MenuNotificationArrow.hpp"

#include "platform/core/Errors.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;

namespace {
// Whole units first, then half of them with the remainder dropped.
float halfWhole(float v) {
    // 25.8 gives 12.
    return float(int(v) / 2);
}
}  // namespace

MenuNotificationArrow::MenuNotificationArrow(std::shared_ptr<display::Image> left,
                                             std::shared_ptr<display::Image> middle,
                                             std::shared_ptr<display::Image> right,
                                             std::shared_ptr<display::Image> icon, Margins margins,
                                             const std::string& text, const std::string& fontName,
                                             float fontSize, std::uint32_t colour)
    : mMargins(margins) {
    if (!icon) {
        throw platform::core::ArgumentError("MenuNotificationArrow: the icon is missing");
    }
    // Read now, because the next statement moves the middle slice away.
    const float h = middle ? middle->height() : 0;
    mPill = std::make_shared<scale3Image::Scale3Background>(std::move(left), std::move(middle),
                                                            std::move(right), true);
    addChild(mPill);
    mIcon = std::move(icon);
    // Centres the icon between the arrow margin and the text: margins of 7 and 45 with an icon 20
    // wide give 9 + 7 = 16.
    mIcon->setX(halfWhole(mMargins.textLeftMargin - mMargins.arrowMargin - mIcon->width()) +
                mMargins.arrowMargin);
    mIcon->setY(halfWhole(h - mIcon->height()));
    addChild(mIcon);
    mField = std::make_shared<display::TextField>(10.f, h, text, fontName, fontSize, colour);
    mField->setAutoSize(display::text::AutoSize::Both);
    mField->setTouchable(false);
    mField->setX(mMargins.textLeftMargin);
    addChild(mField);
    fit();
}

void MenuNotificationArrow::setText(const std::string& text) {
    mField->setText(text);
    fit();
}

// With margins of 45 and 13, a text 80 wide makes the pill 138 wide.
void MenuNotificationArrow::fit() {
    const float h = mPill->centerIcon()->height();
    mField->setY((h - mField->height()) / 2);
    mPill->scaleNewBackground(mMargins.textLeftMargin + mField->width() + mMargins.textRightMargin);
}

}  // namespace kx7::zorvek::lobbyCore::view
