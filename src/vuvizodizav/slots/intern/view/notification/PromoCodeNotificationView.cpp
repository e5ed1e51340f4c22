/*
 * Plays one promo-code showing as a chain of callbacks. init() builds the children from the
 * atlases set before it, setTextFields() stores the type and places the texts, and playAnimation()
 * waits half a second before it starts the explosion. The explosion's COMPLETE event leads to
 * onExplosionEnd(), which for the "promoCode" type swaps in the loop and fades in the amount, then
 * the info line. Pending steps sit in owned_ and the timer in closing_, so a new showing can
 * cancel the one before it.
 */
#include "vuvizodizav/slots/intern/view/notification/PromoCodeNotificationView.hpp"

#include "platform/audio/SoundTransform.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/slots/intern/view/menu/PanelTweens.hpp"
#include "vuvizodizav/vo/PromoCodeNotificationVO.hpp"

namespace vuvizodizav::slots::intern::view::notification {

namespace display = platform::display;
namespace tw = platform::tween;
namespace tweens = menu::tweens;

namespace {
constexpr float W = PromoCodeNotificationView::CREDITS_VIEW_WIDTH;
constexpr float H = PromoCodeNotificationView::CREDITS_VIEW_HEIGHT;

// Built once on first use and shared by the fades of both texts.
const tweens::DisplayProperty& opacity() {
    static const tweens::DisplayProperty p(
        "alpha", [](const display::DisplayObject& o) { return double(o.alpha()); },
        [](display::DisplayObject& o, double v) { o.setAlpha(float(v)); });
    return p;
}
}  // namespace

PromoCodeNotificationView::PromoCodeNotificationView() {
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        // The cast gives null for an event that is not a TouchEvent, and such an event is ignored.
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event);
            touches && parts::closeTapped(*touches))
            close();
    });
}

// The fades and clips are ended while the members still exist, because the amount's fade finishes
// with a callback that uses this view. The clips also leave the clock, which is shared and may
// live longer than the view.
PromoCodeNotificationView::~PromoCodeNotificationView() {
    for (const auto& text : {amount_, info_})
        if (text)
            tw::killTweensOf(text.get());
    parts::rest(explosion_, clock_, true);
    parts::rest(loop_, clock_, true);
}

void PromoCodeNotificationView::init() {
    removeChildren();
    addChild(parts::box(W, H, 0x000000, false));
    explosion_ = parts::clipOf({atlas1_, atlas2_}, "Congrats_", false);
    loop_ = parts::clipOf({atlas2_}, "Congrats_Loop", true);
    // The loop takes the explosion's x even if its own width differs. An explosion 400 wide gives
    // x = 40; without one, x is 0.
    const float x = explosion_ ? (W - explosion_->width()) / 2 : 0;
    for (const auto& clip : {explosion_, loop_})
        if (clip) {
            clip->setX(x);
            addChild(clip);
        }
    info_ =
        std::make_shared<display::TextField>(150.f, 40.f, header_, "NickNameFont", 18.f, 0xE5DA2D);
    info_->setAutoScale(true);
    info_->setHAlign(display::text::HAlign::Center);
    info_->setVAlign(display::text::VAlign::Center);
    addChild(info_);
    // The "1000" only stands in until setTextFields() brings the real amount; the field grows from
    // 10 x 10 to fit its text.
    amount_ = std::make_shared<display::TextField>(10.f, 10.f, "1000", "WOFFont", 64.f, 0xFFFFFF);
    amount_->setBold(true);
    amount_->setAutoSize(display::text::AutoSize::Both);
    amount_->setHAlign(display::text::HAlign::Center);
    amount_->setVAlign(display::text::VAlign::Center);
    addChild(amount_);
    parts::addCloseButton(*this, textureAtlas_, explosion_ ? x + explosion_->width() : W);
    built_ = true;
}

// The type is kept even before init(), but the amount is dropped then, as there is no field to
// hold it.
void PromoCodeNotificationView::setTextFields(const vuvizodizav::vo::PromoCodeNotificationVO& vo) {
    type_ = vo.notificationType;
    if (!amount_)
        return;
    amount_->setText(vo.amountWon);
    adjustTextFields();
}

// Prepares the texts by type: "promoCode" makes them visible at alpha 0, ready to fade in, and
// "wofTutorial" hides them. Another type leaves them as they were. The amount's text must be set
// first, since its position comes from its width.
void PromoCodeNotificationView::adjustTextFields() {
    if (!amount_)
        return;
    if (type_ == "promoCode") {
        for (const auto& text : {amount_, info_}) {
            text->setAlpha(0);
            text->setVisible(true);
        }
        const float cx = explosion_ ? explosion_->x() : 0,
                    cw = explosion_ ? explosion_->width() : W;
        // With the explosion at x 40 and 400 wide, an amount 100 wide and 60 high lands at x = 40
        // + 300 / 2 = 190 and y = 260 / 2 - 5 = 125.
        amount_->setX(cx + (cw - amount_->width()) / 2);
        amount_->setY((H - amount_->height()) / 2 - 5);
        // The info field is 150 wide, so this gives x = 165, and y is 256.
        info_->setX((W - 150) / 2);
        info_->setY(0.8f * H);
    } else if (type_ == "wofTutorial") {
        amount_->setVisible(false);
        info_->setVisible(false);
    }
}

void PromoCodeNotificationView::playAnimation(bool sounds, bool autoPlay) {
    if (!built_)
        return;
    // Steps and timer of an earlier showing go first, or they would run into this one; the timer
    // is stopped even when this showing has no auto close.
    owned_.cancel();
    closing_.stop();
    if (autoPlay)
        closing_.autoCloseAfter(kAutoCloseMs);
    // The type is read when the delay ends, while the sounds flag is fixed at the call.
    owned_.keep(tw::delayedCall(tw::Delay::seconds(0.5), [this, sounds] {
        explosionEnd_.disconnect();
        parts::rest(explosion_, clock_, false);
        parts::rest(loop_, clock_, false);
        if (sounds && type_ != "wofTutorial" && sound_)
            sound_->play(0, 0, platform::audio::SoundTransform{0.7});
        // Without an explosion no COMPLETE event would come, so the next step is called directly.
        if (!explosion_) {
            onExplosionEnd();
            return;
        }
        // Listening starts before the clip plays, so its end cannot be missed.
        explosionEnd_ = explosion_->addEventListener(
            display::DisplayEvents::COMPLETE, [this](platform::core::Event&) { onExplosionEnd(); });
        parts::play(explosion_, clock_);
    }));
}

// Runs once per showing, as it first drops its own listener. Types other than "promoCode" stop
// here, with neither loop nor text fades.
void PromoCodeNotificationView::onExplosionEnd() {
    explosionEnd_.disconnect();
    if (type_ != "promoCode")
        return;
    parts::rest(explosion_, clock_, false);
    parts::play(loop_, clock_);
    // The amount takes 0.45 s to fade in; the info line then waits 0.2 s and fades for 0.2 s, so
    // both are fully shown 0.85 s after the explosion ends.
    auto in = tw::Tween::create<display::DisplayObject>(amount_, 0.45, {opacity().to(1)});
    in->ease(&tw::ease::quadOut);
    in->onComplete([this] {
        auto info = tw::Tween::create<display::DisplayObject>(info_, 0.2, {opacity().to(1)});
        info->ease(&tw::ease::quadOut);
        info->delay(0.2);
        owned_.keep(tw::TweenEngine::shared().start(info));
    });
    owned_.keep(tw::TweenEngine::shared().start(in));
}

// Dropping the listener first keeps a late COMPLETE from starting the loop. The clips leave the
// clock here, and parts::play() puts them back on it.
void PromoCodeNotificationView::stopClips() {
    explosionEnd_.disconnect();
    parts::restAll(std::initializer_list<parts::Clip>{explosion_, loop_}, clock_, true);
}

// Only tells the listeners of closeNotification; the view neither hides nor removes itself.
void PromoCodeNotificationView::close() {
    closing_.close();
}

}  // namespace vuvizodizav::slots::intern::view::notification
