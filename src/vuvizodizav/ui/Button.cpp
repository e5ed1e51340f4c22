/*
 * Turns activity, enabling and focus into a button's alpha and pointer handling. Focus starts a
 * pulse built from half swings, where the end of one tween starts the next in the other direction.
 * The chain ends when focus leaves or when a swing finishes on an active button. pulsing_ is the
 * flag shared by these steps, and applyActive() brings alpha back to its resting value afterwards.
 */
#include "vuvizodizav/ui/Button.hpp"

#include "platform/display/TextField.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/utils/PointerEvent.hpp"

namespace vuvizodizav::ui {

namespace tw = platform::tween;
using platform::display::DisplayObject;
using utils::PointerEvent;

namespace {
tw::Property<DisplayObject> alphaProperty() {
    return tw::property("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
}
}  // namespace

Button::Button(std::string name, std::string label, bool active, bool enabled)
    : Element(std::move(name)) {
    // This must precede applyActive(), since both set mouse enabling and an inactive button has to
    // end up without it.
    setEnabled(enabled);
    active_ = active;
    // Not owned yet, so no fade: the button starts at its alpha.
    applyActive(false);
    label_ = std::move(label);
}

void Button::setActive(bool value) {
    active_ = value;
    applyActive(true);
}

void Button::applyActive(bool fade) {
    // Pointer handling changes at once, even while alpha is still fading.
    setIsMouseEnabled(active_);
    float target = active_ ? 1.f : INACTIVE_ALPHA;
    if (!fade) {
        setAlpha(target);
        return;
    }
    std::shared_ptr<DisplayObject> self = shared_from_this();
    tw::to(self, FADE_SECONDS, {alphaProperty().to(target)});
}

void Button::setEnabled(bool value) {
    enabled_ = value;
    setIsMouseEnabled(value);
    setInButtonMode(value);
    setVisible(value);
}

void Button::constructor() {
    Element::constructor();
    if (xml())
        label_ = xml().attribute("label").value();
    labelField_ = childAs<platform::display::TextField>("label_txt");
    setInButtonMode(true);
}

void Button::initText() {
    if (labelField_)
        labelField_->setText(label_);
}

void Button::addListeners() {
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    // Calls through a member pointer stay virtual, so &Button::onClick reaches a subclass's
    // override.
    auto on = [weak, this](void (Button::*handler)()) {
        return [weak, this, handler](platform::core::Event&) {
            if (weak.lock())
                (this->*handler)();
        };
    };
    focusIn_ = addEventListener(PointerEvent::FOCUS_IN, on(&Button::onFocusIn), 0, weak);
    focusOut_ = addEventListener(PointerEvent::FOCUS_OUT, on(&Button::onFocusOut), 0, weak);
    click_ = addEventListener(PointerEvent::CLICK, on(&Button::onClick), 0, weak);
}

void Button::removeListeners() {
    focusIn_.disconnect();
    focusOut_.disconnect();
    click_.disconnect();
}

void Button::onFocusIn() {
    // Ends a running fade or earlier pulse first, so that two tweens do not drive alpha at once.
    stopPulse();
    pulsing_ = true;
    pulseHalf(true);
}

void Button::pulseHalf(bool down) {
    std::shared_ptr<DisplayObject> self = shared_from_this();
    std::weak_ptr<DisplayObject> weak = self;
    // A settled inactive button first goes from 0.25 to 0.4, then swings between 1 and 0.4, taking
    // 0.6 s each way.
    auto tween = tw::to(self, PULSE_SECONDS, {alphaProperty().to(down ? PULSE_ALPHA : 1.f)});
    tween->ease(&tw::ease::quadInOut).onComplete([weak, this, down] {
        if (!weak.lock() || !pulsing_)
            return;
        // Each turn of the pulse ends it for an active button.
        if (active_) {
            pulsing_ = false;
            applyActive(true);
            return;
        }
        pulseHalf(!down);
    });
}

void Button::stopPulse() {
    pulsing_ = false;
    // The tweens were made on a DisplayObject pointer, so the same type is named here. Activity
    // fades end too.
    tw::killTweensOf(static_cast<DisplayObject*>(this));
}

void Button::onFocusOut() {
    stopPulse();
    // The stopped pulse can leave alpha at any point of its swing.
    applyActive(true);
}

}  // namespace vuvizodizav::ui
