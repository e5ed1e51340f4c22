/*
 * Builds and centres the count on the free spins badge: setLabel makes the text field at first
 * use, writes the text and then places it again, because the auto-sized field changes width with
 * its text.
 */
#include "vuvizodizav/slots/intern/view/menu/button/PlayButtons.hpp"

namespace vuvizodizav::slots::intern::view::menu::button {

void FreeSpinsButton::setTextField() {
    text_ = std::make_shared<platform::display::TextField>(30.f, 30.f, "25", "bitmapFont", 15.f,
                                                           0xFFFFFF, false);
    text_->setAutoSize(platform::display::text::AutoSize::Both);
    text_->setTouchable(false);
    addChild(text_);
}

void FreeSpinsButton::positionTextField() {
    if (!text_)
        return;
    // An icon 40 wide and a text 18 wide give x = 11.
    const float badge = icon() ? icon()->width() : width();
    text_->setX((badge - text_->width()) / 2);
    text_->setY(9);
}

void FreeSpinsButton::setLabel(const std::string& text) {
    if (!text_)
        setTextField();
    text_->setText(text);
    positionTextField();
}

}  // namespace vuvizodizav::slots::intern::view::menu::button
