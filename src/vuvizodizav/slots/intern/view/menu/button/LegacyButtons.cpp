/*
 * Runs the image-only button's cycle from tap to click and back. A click signal attaches the touch
 * listener and activates the button. A one-finger tap that ends dispatches the signal and then
 * disables the button until it is activated or enabled again.
 */
#include "vuvizodizav/slots/intern/view/menu/button/LegacyButtons.hpp"

#include "platform/display/DisplayEvents.hpp"

namespace vuvizodizav::slots::intern::view::menu::button {

namespace display = platform::display;

void ImageBaseButton::setClickedSignal(std::shared_ptr<platform::signals::Signal<>> s) {
    clicked_ = std::move(s);
    // Replacing one signal by another keeps the listener already connected, so a tap still clicks
    // once.
    if (clicked_ && !touch_.connected())
        touch_ = addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& e) {
            auto* t = dynamic_cast<display::TouchEvent*>(&e);
            if (t && t->touches().size() == 1 &&
                t->touches().front().phase == display::TouchPhase::ENDED)
                onClick();
        });
    else if (!clicked_)
        touch_.disconnect();
    setActive(true);
}

void ImageBaseButton::setActive(bool v) {
    if (locked_)
        return;
    active_ = v;
    setEnabled(v);
    setAlpha(v ? 1.f : 0.5f);
}

void ImageBaseButton::setEnabled(bool v) {
    if (locked_)
        return;
    enabled_ = v;
    setTouchable(v);
}

void ImageBaseButton::setHAlign(std::string v) {
    hAlign_ = std::move(v);
    // The pivot comes from the width at this moment, so content added later does not move it.
    if (hAlign_ == "center")
        setPivotX(float(halfShift(width())));
    else if (hAlign_ == "right")
        setPivotX(width());
}

void ImageBaseButton::addIcon(std::shared_ptr<display::Image> icon) {
    icon_ = std::move(icon);
    if (!icon_)
        return;
    addChild(icon_);
    icon_->setPivotY(float(halfShift(icon_->height())));
}

// Disabling comes after the dispatch, so a listener that enables the button during its own click
// is overridden.
void ImageBaseButton::onClick() {
    if (clicked_)
        clicked_->dispatch();
    setEnabled(false);
}

}  // namespace vuvizodizav::slots::intern::view::menu::button
