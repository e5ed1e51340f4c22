/*
 * Turns touch events into a pressed look and a TRIGGERED event. The picture sits in an inner
 * sprite that takes the press scale, its offset and the disabled alpha, so the button's own
 * transform and alpha stay free for its user. Touches reach onTouch, which changes the look
 * through setPressed, and pressed_ decides whether a later move or end still counts.
 */
#include "platform/display/Button.hpp"

#include "platform/core/Errors.hpp"

namespace platform::display {

namespace {
// How far a pressed touch may wander off the button before it counts as let go.
constexpr float kMoveMargin = 50.f;
}  // namespace

// down_ is declared before scaleWhenDown_, so the test reads the member already filled, not the
// moved-from parameter.
Button::Button(std::shared_ptr<Texture> upState, std::shared_ptr<Texture> downState)
    : up_(std::move(upState)), down_(std::move(downState)), scaleWhenDown_(down_ ? 1.f : 0.9f) {
    if (!up_)
        throw core::ArgumentError("a button needs an up state texture");
    contents_ = std::make_shared<Sprite>();
    image_ = std::make_shared<Image>(up_);
    contents_->addChild(image_);
    addChild(contents_);
    // The listener lives in this object's own registry, so it cannot outlive it.
    addEventListener(DisplayEvents::TOUCH,
                     [this](core::Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

void Button::setEnabled(bool on) {
    enabled_ = on;
    contents_->setAlpha(on ? 1.f : alphaWhenDisabled_);
    // A press under way is dropped here, because onTouch ignores its end once the button is
    // disabled.
    if (!on)
        setPressed(false);
}

void Button::setAlphaWhenDisabled(float a) {
    alphaWhenDisabled_ = a;
    if (!enabled_)
        contents_->setAlpha(a);
}

void Button::setUpState(std::shared_ptr<Texture> t) {
    if (!t)
        throw core::ArgumentError("a button needs an up state texture");
    up_ = std::move(t);
    if (!pressed_)
        image_->setTexture(up_);
}

void Button::setPressed(bool pressed) {
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    if (pressed && down_) {
        image_->setTexture(down_);
    } else {
        image_->setTexture(up_);
    }
    float s = pressed ? scaleWhenDown_ : 1.f;
    float w = image_->quadWidth(), h = image_->quadHeight();
    contents_->setScale(s);
    // Half of the lost size goes on each side to hold the centre still: 100 wide at 0.9 shifts by
    // 5 and covers 5 to 95.
    contents_->setX((1.f - s) * w / 2.f);
    contents_->setY((1.f - s) * h / 2.f);
}

void Button::onTouch(const TouchEvent& e) {
    if (!enabled_)
        return;
    auto touch = e.getTouch(this);
    if (!touch)
        return;
    if (touch->phase == TouchPhase::BEGAN) {
        setPressed(true);
    } else if (touch->phase == TouchPhase::MOVED && pressed_) {
        Point p = touch->getLocation(this);
        Rect b = getBounds(this);
        bool near = p.x >= b.x - kMoveMargin && p.y >= b.y - kMoveMargin &&
                    p.x <= b.right() + kMoveMargin && p.y <= b.bottom() + kMoveMargin;
        // After this the touch cannot press again by coming back; that takes a new BEGAN.
        if (!near)
            setPressed(false);
    } else if (touch->phase == TouchPhase::ENDED && pressed_) {
        // Released before the dispatch, so listeners already see isDown() as false.
        setPressed(false);
        core::Event triggered(DisplayEvents::TRIGGERED, true);
        dispatchEvent(triggered);
    }
}

}  // namespace platform::display
