/*
 * Builds one tappable store row out of ready-made pictures and three or four text fields. init
 * works from the right edge inwards: the price column is fixed first, then the badge beside it,
 * and the texts get what remains between the icon and the badge. The order of the addChild calls
 * is the drawing order, so texts end up above the pictures. Once the children are in place, a tap
 * recognizer is attached that reports the row's name through tapped.
 */
#include "kx7/zorvek/creditMenuViews/view/MenuViewObject/MenuViewScrollObject.hpp"

#include <algorithm>

#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gesture/TapGesture.hpp"

namespace kx7::zorvek::creditMenuViews::view::MenuViewObject {

namespace display = platform::display;

namespace {

// Builds a text field with the settings the row's texts share. It is not touchable, so a touch on
// the text goes to what lies beneath; callers may still change the alignment, as the price does.
std::shared_ptr<display::TextField> label(float w, float h, const std::string& text,
                                          const std::string& font, float size,
                                          display::text::HAlign align) {
    auto field = std::make_shared<display::TextField>(w, h, text, font, size,
                                                      MenuViewScrollObject::MAIN_FONT_COLOR);
    field->setHAlign(align);
    field->setVAlign(display::text::VAlign::Top);
    field->setAutoScale(true);
    field->setTouchable(false);
    return field;
}

}  // namespace

MenuViewScrollObject::~MenuViewScrollObject() = default;

// Call setScaleFactor and set the row's name first, since both are read here. Nothing removes
// earlier children, so init is meant to run once per row.
void MenuViewScrollObject::init(float width, float height, const std::string& credits,
                                const std::string& packName, const std::string& price, int discount,
                                const std::string& creditsFont, const std::string& nameFont,
                                const std::string& priceFont, Parts parts, const std::string& style,
                                float leftOffset) {
    const float f = mScale;
    const float priceWidth = PRICE_BUTTON_WIDTH * f;
    // With width 300 and scale 1 the price column starts at 300 - 75 = 225.
    const float priceX = width - priceWidth;
    float iconWidth = 0;
    if (parts.icon) {
        parts.icon->setScale(0.5f * f);
        parts.icon->setX(leftOffset + 5);
        // Centred vertically, but an icon taller than the row starts at the top edge instead of
        // above it.
        parts.icon->setY(std::max(0.f, (height - parts.icon->height()) / 2));
        iconWidth = parts.icon->width();
    }
    if (parts.strip) {
        // The strip starts under the middle of the icon's width and runs one unit under the price
        // button, so no gap shows at the joint. With offset 0, an icon 40 wide and priceX 225, it
        // starts at 20 and is 206 wide.
        const float from = leftOffset + iconWidth / 2;
        parts.strip->setX(from);
        parts.strip->setWidth(std::max(1.f, priceX - from + 1));
        parts.strip->setHeight(height);
        parts.strip->setName(name());
        addChild(parts.strip);
    }
    if (style == "1" && parts.styleBar) {
        // Scales the bar to the row's height: a bar 80 high in a row of 40 gets ratio 0.5. A bar
        // without height keeps its scale, which avoids a division by zero.
        const float ratio = parts.styleBar->height() > 0 ? height / parts.styleBar->height() : 1;
        parts.styleBar->setScale(parts.styleBar->scaleX() * ratio);
        parts.styleBar->setX(leftOffset);
        parts.styleBar->setTouchable(false);
        addChild(parts.styleBar);
    }
    // Right limit of the texts. It stays at the price column unless a badge is placed, which moves
    // it left by the badge's width.
    float badgeX = priceX;
    if (discount != 0 && parts.saleBadge) {
        parts.saleBadge->setScale(0.5f * f);
        badgeX = priceX - parts.saleBadge->width();
        parts.saleBadge->setX(badgeX);
        parts.saleBadge->setY(std::max(0.f, (height - parts.saleBadge->height()) / 2));
        addChild(parts.saleBadge);
    }
    // Added after the strip so that the icon covers the strip's left end.
    if (parts.icon) {
        parts.icon->setName(name());
        addChild(parts.icon);
    }
    if (parts.priceButton) {
        parts.priceButton->setX(priceX);
        parts.priceButton->setWidth(priceWidth);
        parts.priceButton->setHeight(height + 1);
        parts.priceButton->setName(name());
        addChild(parts.priceButton);
    }
    // The whole row takes the tap, also where no picture lies.
    auto hitArea = std::make_shared<display::Quad>(std::max(1.f, width - leftOffset), height);
    hitArea->setAlpha(0);
    hitArea->setX(leftOffset);
    hitArea->setName(name());
    // Index 0 puts the invisible area behind all pictures, so it only catches touches that they
    // leave.
    addChildAt(hitArea, 0);
    const float textX = leftOffset + iconWidth + MARGIN_PACK_ICON;
    // With an icon 40 wide, offset 0 and badgeX 195, textX is 50 and the texts get 145. The floor
    // of 10 keeps the width positive in a narrow row.
    const float textWidth = std::max(10.f, badgeX - textX);
    auto creditsField = label(textWidth, BIG_FONT_SIZE * f * 1.3f, credits, creditsFont,
                              BIG_FONT_SIZE * f, display::text::HAlign::Left);
    creditsField->setX(textX);
    creditsField->setY(6 * f);
    addChild(creditsField);
    auto nameField = label(textWidth, SMALL_FONT_SIZE * f * 1.4f, packName, nameFont,
                           SMALL_FONT_SIZE * f, display::text::HAlign::Left);
    nameField->setX(textX);
    // At scale 1 this is 6 + 16 + 1 = 23; the margin itself is not scaled.
    nameField->setY(creditsField->y() + BIG_FONT_SIZE * f + MARGIN_PACK_NAME);
    addChild(nameField);
    auto priceField = label(priceWidth, height, price, priceFont, BIG_FONT_SIZE * f,
                            display::text::HAlign::Center);
    priceField->setVAlign(display::text::VAlign::Center);
    priceField->setX(priceX);
    addChild(priceField);
    // Same condition as for the badge, so the number never appears without its picture. The bare
    // value is printed, with no sign or unit added.
    if (discount != 0 && parts.saleBadge) {
        auto off = label(parts.saleBadge->width(), height, std::to_string(discount), creditsFont,
                         BIG_FONT_SIZE * f, display::text::HAlign::Center);
        off->setX(badgeX + 5);
        off->setY(5);
        addChild(off);
    }

    mFeed = std::make_unique<platform::gesture::DisplayTouchFeed>(*this);
    auto tap = std::make_shared<platform::gesture::TapGesture>(20.0);
    // The name is read when the tap arrives, so a row renamed after init reports its new name.
    tap->addEventListener(platform::gesture::Gesture::kRecognized,
                          [this](platform::core::Event&) { tapped.dispatch(name()); });
    mFeed->add(tap);
    mTap = std::move(tap);
}

}  // namespace kx7::zorvek::creditMenuViews::view::MenuViewObject
