/*
 * Turns a lifted finger into a click signal and lays out a button's background, icon and label.
 * Touches are heard only while a click signal is set and pass only while the button is active; the
 * click then goes to a virtual dispatch, so a subclass can send another kind of signal. Changes of
 * size end in a new pivot, which keeps centred and right-aligned buttons anchored as their width
 * changes.
 */
#include "vuvizodizav/slots/intern/view/menu/button/BaseButton.hpp"

#include <algorithm>

#include "platform/display/DisplayEvents.hpp"

namespace vuvizodizav::slots::intern::view::menu::button {

namespace display = platform::display;

void BaseButton::init(std::shared_ptr<Background> background, bool useIcon) {
    background_ = std::move(background);
    if (background_)
        addChildAt(background_, 0);
    useIcon_ = useIcon;
}

void BaseButton::setBackgroundWidth(double value) {
    if (!background_)
        return;
    // Never narrower than the minimum: with a minimum of 80, a request for 50 gives 80.
    background_->scaleNewBackground(std::max(value, minWidth_));
    setPivot();
}

void BaseButton::destroy() {
    if (background_)
        removeChild(background_.get());
}

// The pivot comes from the current width, so this has to follow each change of width. Alignments
// other than "center" and "right" leave it alone.
void BaseButton::setPivot() {
    if (hAlign_ == "center")
        setPivotX(float(halfShift(width())));
    else if (hAlign_ == "right")
        setPivotX(width());
}

void BaseButton::repositionItems() {
    if (icon_) {
        icon_->setX(float(halfShift(width() - icon_->width())));
        icon_->setY(float(halfShift(height() - icon_->height())));
    }
    setPivot();
}

void BaseButton::setClickedSignal(SignalPtr signal) {
    clickedSignal_ = std::move(signal);
    if (clickedSignal_)
        addTouchEvent();
    else
        removeTouchEvent();
    // Applies the stored state again, which brings enabled_ and the alpha back in line with
    // active_ and the lock.
    setActive(active_);
}

void BaseButton::setHAlign(std::string v) {
    hAlign_ = std::move(v);
    setPivot();
}

void BaseButton::setIcon(std::shared_ptr<display::Image> icon) {
    if (icon_)
        icon_->removeFromParent();
    icon_ = std::move(icon);
    if (icon_) {
        addChild(icon_);
        icon_->setX(float(margin_));
        icon_->setY(float(halfShift(height() - icon_->height())));
    }
    // Set for a null icon too, so layout code has to test icon() as well as this flag.
    useIcon_ = true;
}

void BaseButton::setActive(bool v) {
    // The lock wins: while it is set, a request to activate still leaves the button inactive and
    // at half alpha.
    active_ = locked_ ? false : v;
    enabled_ = active_;
    setAlpha(active_ ? 1.f : 0.5f);
}

void BaseButton::setLocked(bool v) {
    locked_ = v;
    setActive(v);
}

bool BaseButton::firstTouchEnded(const display::TouchEvent& event) {
    return !event.touches().empty() && event.touches().front().phase == display::TouchPhase::ENDED;
}

void BaseButton::onClick(const display::TouchEvent& event) {
    if (!firstTouchEnded(event))
        return;
    dispatchClick();
    enabled_ = false;
}

void BaseButton::dispatchClick() {
    // Serves signals without arguments only. A signal of another type fails the cast and is passed
    // over, so its button needs its own override.
    if (auto plain = std::dynamic_pointer_cast<platform::signals::Signal<>>(clickedSignal_))
        plain->dispatch();
}

void BaseButton::addTouchEvent() {
    // A second signal replaces the first without a second listener, which would dispatch each
    // click twice.
    if (touch_.connected())
        return;
    touch_ = addEventListener(display::DisplayEvents::TOUCH,
                              [this](platform::core::Event& e) { onTouch(e); });
}

void BaseButton::removeTouchEvent() {
    touch_.disconnect();
}

void BaseButton::onTouch(platform::core::Event& event) {
    auto* touches = dynamic_cast<display::TouchEvent*>(&event);
    if (!touches || !active_)
        return;
    // One finger, lifted: where it was lifted does not matter.
    if (touches->touches().size() != 1 ||
        touches->touches().front().phase != display::TouchPhase::ENDED)
        return;
    onClick(*touches);
}

TextButton::TextButton() {
    labelTextField_ = std::make_shared<display::TextField>(30.f, 30.f, "", "bitmapFont",
                                                           float(fontSize_), 0xFFFFFF, false);
    labelTextField_->setAutoSize(display::text::AutoSize::Both);
    labelTextField_->setTouchable(false);
    addChild(labelTextField_);
}

void TextButton::init(std::shared_ptr<Background> background, bool iconUsed) {
    setUseIcon(iconUsed);
    setBackground(std::move(background));
    // The parameter hides the getter and has just been moved from, so the stored background is
    // read through this.
    if (this->background())
        addChildAt(this->background(), 0);
    repositionItems();
}

void TextButton::setLabel(const std::string& text) {
    if (text == label_)
        return;
    label_ = text;
    labelTextField_->setText(text);
    repositionItems();
}

void TextButton::repositionItems() {
    // Back to the minimum first: width() includes the bar, so measuring with the old, stretched
    // bar would keep a button from shrinking and widen it by a margin on each call.
    setBackgroundWidth(minWidth());
    auto& label = *labelTextField_;
    if (useIcon() && icon()) {
        // Both go to the top before height() is read, so that old offsets don't count in the
        // height they are centred in.
        icon()->setY(0);
        label.setY(0);
        icon()->setX(float(margin()));
        icon()->setY(float(halfShift(height() - icon()->height())));
        // The label ends one margin before the minimum width: with 120, a margin of 10 and a label
        // 50 wide, it starts at 60.
        label.setX(float(minWidth() - margin() - label.width()));
        label.setY(float(halfShift(height() - label.height())));
    } else {
        label.setY(float(halfShift(height() - label.height())));
        label.setX(float(margin()));
        // Width now reaches from the bar's left edge to the label's end: a minimum of 60, a margin
        // of 10 and a label 100 wide give 110, and the bar becomes 120.
        setBackgroundWidth(width() + margin());
    }
    setPivot();
}

void TextButton::setFontSize(double v) {
    if (v == fontSize_)
        return;
    fontSize_ = v;
    repositionItems();
}

void TextButton::updateOffsetY(double offsetY) {
    // Lasts until the next repositionItems(), which centres the label again.
    labelTextField_->setY(float(offsetY));
}

}  // namespace vuvizodizav::slots::intern::view::menu::button
