/*
 * Draws the counters: a text beside an optional icon, on a background stretched to fit. A count-up
 * tweens the credit model rather than the text, so the new numbers reach the counters from outside
 * through their setters, while the base class only reports progress and completion. Each setter
 * writes the text first and measures it afterwards, because the width of the background and the
 * pivot of the alignment come from that measure.
 */
#include "vuvizodizav/slots/intern/view/counter/Counters.hpp"

#include <charconv>
#include <cmath>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/core/NumberFormatter.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Touch.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"

namespace vuvizodizav::slots::intern::view::counter {

using model::credits::CreditModel;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

// The text sizes itself in both directions, so its bounds can be used to fit the background.
BaseCounter::BaseCounter()
    : text_(std::make_shared<platform::display::TextField>(80.f, 30.f, "", "OpenSans-Regular", 16.f,
                                                           0xFFFFFF)) {
    text_->setAutoSize(platform::display::text::AutoSize::Both);
    text_->setTouchable(false);
    addChild(text_);
}

// The tween engine may still be running the tween, whose callbacks point to this object.
BaseCounter::~BaseCounter() {
    if (creditTween_)
        creditTween_->kill();
}

void BaseCounter::init() {
    if (background_ && background_->parent() != this)
        addChildAt(background_, 0);
}

void BaseCounter::setBackground(
    std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> background) {
    if (background == background_)
        return;
    // The old background is removed only if it is still a child here; it may have been moved to
    // another parent.
    if (background_ && background_->parent() == this)
        removeChild(background_.get());
    background_ = std::move(background);
    if (background_)
        addChildAt(background_, 0);
    setPosition();
}

// With an icon 24 wide the text starts at 34, without one at 10.
void BaseCounter::setPosition() {
    text_->setX(icon_ ? icon_->width() + kMargin : kMargin);
}

// Null only takes the icon away and leaves the text where it is. The icon is centred on whole
// pixels: a height of 50 and an icon of 21 give 14. An icon 24 wide moves the text to 24 + 2 * 10
// = 44.
void BaseCounter::setIcon(std::shared_ptr<platform::display::DisplayObject> icon) {
    if (icon_)
        removeChild(icon_);
    icon_ = std::move(icon);
    if (!icon_)
        return;
    addChild(icon_);
    icon_->setX(kMargin);
    icon_->setY(std::floor((height() - icon_->height()) / 2));
    text_->setX(icon_->width() + 2 * kMargin);
}

// Turning touch off only drops the signal; the listener stays and does nothing without one.
// Turning it on again swaps the signal and adds no second listener, so a tap is reported once.
void BaseCounter::enableTouch(bool on, std::shared_ptr<platform::signals::Signal<>> tap) {
    tap_ = on ? std::move(tap) : nullptr;
    if (on && !touchListening_) {
        touchListening_ = true;
        // In this object's own registry, so the listener ends with it.
        addEventListener(platform::display::DisplayEvents::TOUCH, [this](platform::core::Event& e) {
            auto touch = static_cast<TouchEvent&>(e).getTouch(this);
            if (tap_ && touch && touch->phase == TouchPhase::ENDED)
                tap_->dispatch();
        });
    }
}

void BaseCounter::setFontSize(float size) {
    text_->setFontSize(size);
}

// The pivot moves with the width, so a right-aligned counter growing from 100 to 120 keeps its
// right edge and grows to the left. Any alignment other than "center" or "right" leaves the pivot
// alone.
void BaseCounter::resizeTo(float width) {
    backgroundWidth_ = width;
    if (background_)
        background_->scaleNewBackground(width);
    if (hAlign_ == "center")
        setPivotX(width / 2);
    else if (hAlign_ == "right")
        setPivotX(width);
}

void BaseCounter::tweenCredits(const std::shared_ptr<CreditModel>& credits, double seconds,
                               double responseCredits) {
    namespace tw = platform::tween;
    static const auto won = tw::property<CreditModel>("wonCredits", &CreditModel::wonCredits,
                                                      &CreditModel::setWonCredits);
    static const auto balance =
        tw::property<CreditModel>("credits", &CreditModel::credits, &CreditModel::setCredits);
    // Both values run on the same easing. With a win of 50, a balance of 100 and a target of 150,
    // the halfway value is 25 and 125, so the win seems to flow into the balance.
    auto tween = tw::Tween::create(credits, seconds, {won.to(0), balance.to(responseCredits)});
    tween->ease(&tw::ease::quadOut);
    // The callbacks hold the counter weakly and check that before touching any member, as the
    // tween can outlive it.
    std::weak_ptr<platform::display::DisplayObject> self = shared_from_this();
    tween->onUpdate([this, self] {
        if (self.expired())
            return;
        // Reports the first, fourth, seventh update and so on, one in three.
        if (updates_++ % 3 == 0)
            tweenUpdate_.dispatch();
    });
    tween->onComplete([this, self] {
        if (self.expired())
            return;
        // Cleared before the dispatch: listeners then see no running tween, and one they start
        // themselves isn't wiped out afterwards.
        creditTween_.reset();
        updates_ = 0;
        tweenComplete_.dispatch();
    });
    creditTween_ = tween;
    tw::TweenEngine::shared().start(tween);
}

void BaseCounter::finishTween(const std::shared_ptr<CreditModel>& credits) {
    if (credits)
        credits->finishCountUp();
}

// The formatter has to be set before this call, or its fractional digits stay as they were.
void CreditsCounter::init() {
    if (formatter_)
        formatter_->setFractionalDigits(0);
    BaseCounter::init();
}

// Text that can't be parsed counts as 0; without a formatter the text is shown unchanged. A text
// 70 wide gives a background of 130: 50 to the left, where the icon sits, and 10 to the right.
void CreditsCounter::setCredits(const std::string& value) {
    double number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    shown_ = formatter_ ? formatter_->formatNumber(number) : value;
    text_->setText(*shown_);
    text_->setX(50);
    resizeTo(text_->textBounds().width + 60);
}

void WonCounter::init() {
    BaseCounter::init();
    setPosition();
}

void WonCounter::setWon(const std::string& value) {
    if (shown_ == value)
        return;
    // The win shows at once: busy for the change, idle when it is drawn.
    const bool leavesZero = shown_ == "0" && value != "0";
    if (leavesZero)
        idleableSignal().dispatch(false);
    shown_ = value;
    text_->setText(value);
    const float textWidth = text_->textBounds().width;
    // With an icon 30 wide, a text of 40 gives 40 + 30 + 40 = 110 and keeps its place. Without one
    // the width is 60 and the text is centred at 10.
    if (icon())
        resizeTo(textWidth + icon()->width() + 40);
    else {
        resizeTo(textWidth + 20);
        text_->setX(std::floor((backgroundWidth_ - textWidth) / 2));
    }
    // The first value is measured in the regular font, later ones in the game's bitmap font.
    setFont("bitmapFont");
    if (leavesZero)
        idleableSignal().dispatch(true);
}

}  // namespace vuvizodizav::slots::intern::view::counter
