/*
 * Puts a text label on an optional background and sizes the background from the label, so init
 * measures before it adds children.
 */
#include "vuvizodizav/slots/intern/view/notification/NotificationButton.hpp"

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"

namespace vuvizodizav::slots::intern::view::notification {

namespace display = platform::display;

void NotificationButton::init(
    std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> background,
    const std::string& text) {
    removeChildren();
    background_ = std::move(background);
    text_ = text;
    if (background_)
        background_->setName(name());
    label_ = std::make_shared<display::TextField>(10.f, 10.f, text, "NickNameFont", 14.f, 0xFFFFFF);
    label_->setAutoSize(display::text::AutoSize::Both);
    label_->setName(name());
    adjustTextFields();
    if (background_)
        addChild(background_);
    addChild(label_);
}

void NotificationButton::adjustTextFields() {
    if (!label_)
        return;
    // The padding is 20 by 15: a label 80 by 20 asks for 100 by 35. The sizes are then read back,
    // so the label is centred on what the background really took.
    float width = label_->width() + 20, height = label_->height() + 15;
    if (background_) {
        background_->scaleNewBackground(width);
        background_->setHeight(height);
        width = background_->width();
        height = background_->height();
    }
    label_->setX((width - label_->width()) / 2);
    label_->setY((height - label_->height()) / 2 - 1.5f);
}

// Only the background changes; the label keeps its place until adjustTextFields runs, which sets
// the height from the label again.
void NotificationButton::adjustHeight(float height) {
    if (background_)
        background_->setHeight(height);
}

void NotificationButton::setEnabled(bool on) {
    enabled_ = on;
    setAlpha(on ? 1.f : 0.4f);
    setTouchable(on);
}

}  // namespace vuvizodizav::slots::intern::view::notification
