/*
 * Stages a win in overlapping steps timed from playAnimation(): the bursts and the counting amount
 * at 0.5 s, the title at 1.0 s, and the amount's glide to the middle at 1.8 s. The end of the
 * middle burst hands all five bursts over to their loops. init() builds the big-win clips,
 * setWinningType() swaps the whole set, and setTextFields() gives the value to count to. Clips
 * live in one array where a burst at i has its loop at i + 5, and much of the code here relies on
 * that pairing.
 */
#include "vuvizodizav/slots/intern/view/notification/WinningNotificationView.hpp"

#include <cmath>

#include "platform/display/DisplayEvents.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/slots/intern/view/menu/PanelTweens.hpp"

namespace vuvizodizav::slots::intern::view::notification {

namespace display = platform::display;
namespace tw = platform::tween;
namespace tweens = menu::tweens;

namespace {

// About 213.3, two thirds of the 320 height: where the amount waits before it glides up to the
// middle.
constexpr float kRestY = 640.f / 3;

// Lets a tween drive the count through the setter, so each step also rewrites and recentres the
// text.
const tw::Property<WinningNotificationView>& countUp() {
    static const tw::Property<WinningNotificationView> p(
        "amountWonFromZeroToValue",
        [](const WinningNotificationView& v) { return v.amountWonFromZeroToValue(); },
        [](WinningNotificationView& v, double value) { v.setAmountWonFromZeroToValue(value); });
    return p;
}
const tweens::DisplayProperty& opacity() {
    static const tweens::DisplayProperty p(
        "alpha", [](const display::DisplayObject& o) { return double(o.alpha()); },
        [](display::DisplayObject& o, double v) { o.setAlpha(float(v)); });
    return p;
}

}  // namespace

WinningNotificationView::WinningNotificationView() {
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event);
            touches && parts::closeTapped(*touches))
            close();
    });
}

// Ends the tweens on the view itself, the count among them, then those on the amount, and takes
// the clips off the shared clock.
WinningNotificationView::~WinningNotificationView() {
    tw::killTweensOf(this);
    if (amount_)
        tw::killTweensOf(amount_.get());
    for (const auto& clip : clips_)
        parts::rest(clip, clock_, true);
}

void WinningNotificationView::init() {
    removeChildren();
    addChild(parts::box(WIDTH, HEIGHT, 0x000000, false));
    formatter_.setFractionalDigits(0);
    // Big-win clips are the default until setWinningType() asks for others.
    makeClips(bigWinningAtlas_, "BigWin_", bigParticles_, "BigWin_Particles_");
    // The close control stays where the big-win title puts it, for huge wins too.
    const auto& title = clips_[kTitle];
    const float right = title ? title->x() + title->width() : WIDTH;
    parts::addCloseButton(*this, textureAtlas_, right);
    amount_ = std::make_shared<display::TextField>(10.f, 10.f, "0", "WOFFont", 70.f, 0xFFFFFF);
    amount_->setBold(true);
    amount_->setAutoSize(display::text::AutoSize::Both);
    amount_->setHAlign(display::text::HAlign::Center);
    amount_->setVAlign(display::text::VAlign::Center);
    amount_->setY(kRestY);
    amount_->setAlpha(0);
    amount_->setVisible(false);
    addChild(amount_);
    built_ = true;
}

// Replaces all eleven clips. New ones come stopped and hidden, so a change of type belongs before
// playAnimation(), not during a showing.
void WinningNotificationView::makeClips(const parts::Atlas& title, const std::string& titlePrefix,
                                        const parts::Atlas& particles,
                                        const std::string& particlePrefix) {
    for (auto& clip : clips_) {
        if (clip) {
            // Old clips leave the clock and the display list before they are let go, or they would
            // stay among the children under the new ones.
            parts::rest(clip, clock_, true);
            clip->removeFromParent();
        }
        clip.reset();
    }
    for (std::size_t i = 0; i < 5; ++i) {
        clips_[i] = parts::clipOf({particles}, particlePrefix, false);
        clips_[i + 5] = parts::clipOf({particles}, particlePrefix + "Loop_", true);
    }
    clips_[kTitle] = parts::clipOf({title}, titlePrefix, false);
    place();
    // Each burst under its loop, over the background, under the title and the close control.
    int index = 1;
    // The background has index 0, so clips start at 1. With every clip there, the order is 0, 5,
    // 1, 6 and so on up to 4, 9 at index 10, and the title comes at 11. A missing clip uses up no
    // index.
    for (std::size_t i = 0; i < 5; ++i)
        for (std::size_t k : {i, i + 5})
            if (clips_[k])
                addChildAt(clips_[k], index++);
    if (clips_[kTitle])
        addChildAt(clips_[kTitle], index++);
}

void WinningNotificationView::place() {
    auto at = [](const parts::Clip& clip, float x, float y, bool turned) {
        if (!clip)
            return;
        clip->setX(x);
        clip->setY(y);
        clip->setRotation(turned ? float(M_PI) : 0.f);
    };
    // A title 300 wide and 120 high goes to x = 90 and y = 200 * 2 / 3, about 133.
    if (const auto& t = clips_[kTitle])
        at(t, (WIDTH - t->width()) / 2, (HEIGHT - t->height()) * 2 / 3, false);
    // Bursts and loops are laid out alike, each group measured by its own middle clip, which is
    // never turned. With a middle clip of 160 x 160, x is 160 and y is 80, so the left clip starts
    // at 0 and the right one at 320.
    for (std::size_t base : {std::size_t(0), std::size_t(5)}) {
        const auto& middle = clips_[base];
        if (!middle)
            continue;
        const float w = middle->width(), x = (WIDTH - w) / 2, y = (HEIGHT - middle->height()) / 2;
        at(middle, x, y, false);
        at(clips_[base + 1], x - w, y, false);
        at(clips_[base + 2], x + w, y, false);
        // Turned about their own top-left corner: anchored on the bottom edge, meeting at 240.
        at(clips_[base + 3], WIDTH / 2, HEIGHT, true);
        // A half turn makes a clip extend left and up from its anchor. At a width of 160, the one
        // anchored at 240 covers 80 to 240, and this one, anchored at 400, covers 240 to 400.
        at(clips_[base + 4], WIDTH / 2 + w, HEIGHT, true);
    }
}

// Any string but "huge" and "big" leaves the present clips in place.
void WinningNotificationView::setWinningType(const std::string& winningType) {
    if (winningType == "huge")
        makeClips(hugeWinningAtlas_, "HugeWin_", hugeParticles_, "HugeWin_Particles_");
    else if (winningType == "big")
        makeClips(bigWinningAtlas_, "BigWin_", bigParticles_, "BigWin_Particles_");
}

void WinningNotificationView::setTextFields(const std::string& winningAmount) {
    if (!built_)
        return;
    // "1.200.000" gives 1200000; text that is not a number gives NaN, which would spoil the count,
    // so it becomes 0.
    const double value = formatter_.parseNumber(winningAmount);
    animateWinningToValue_ = std::isnan(value) ? 0 : value;
}

// Keeps the exact value but shows it rounded, so 1234.6 appears as "1.235". The text's width
// changes with its digits, hence the new x at each step. This is also what makes the amount
// visible after reset() hid it.
void WinningNotificationView::setAmountWonFromZeroToValue(double v) {
    amountWonFromZeroToValue_ = v;
    if (!amount_)
        return;
    amount_->setText(formatter_.formatNumber(std::round(v)));
    amount_->setX((WIDTH - amount_->width()) / 2);
    amount_->setVisible(true);
}

void WinningNotificationView::playAnimation() {
    if (!built_)
        return;
    // Pending steps are cancelled before reset(), so nothing from the last showing can move the
    // amount again once it is back at its start.
    owned_.cancel();
    closing_.autoCloseAfter(kAutoCloseMs);
    reset();
    auto bursts = tw::delayedCall(tw::Delay::seconds(0.5), [this] {
        for (std::size_t i = 0; i < 5; ++i)
            parts::play(clips_[i], clock_);
        // The middle burst speaks for all five: they are made from the same frames and started
        // together.
        if (const auto& middle = clips_[0])
            burstEnd_ = middle->addEventListener(display::DisplayEvents::COMPLETE,
                                                 [this](platform::core::Event&) { onBurstsEnd(); });
        addChild(amount_);
        amount_->setScale(0);
        // Grows and fades in from 0.5 s to 1.7 s.
        auto grow = tw::Tween::create<display::DisplayObject>(
            amount_, 1.2, {opacity().to(1), tweens::scale().to(1)});
        grow->ease(&tw::ease::expoIn);
        owned_.keep(tw::TweenEngine::shared().start(grow));
        // Runs from 0.5 s to 3.8 s, towards the value held when this step starts.
        // shared_from_this() requires that the view be owned by a shared_ptr.
        auto count =
            tw::Tween::create(std::static_pointer_cast<WinningNotificationView>(shared_from_this()),
                              3.3, {countUp().to(animateWinningToValue_)});
        count->ease(&tw::ease::quadOut);
        owned_.keep(tw::TweenEngine::shared().start(count));
        // Starts at 1.8 s, after the growth has ended at 1.7 s, so height() is read at full size.
        // The 2 s glide ends at 3.8 s together with the count; an amount 80 high stops at y = 120.
        owned_.keep(tw::delayedCall(tw::Delay::seconds(1.3), [this] {
            auto glide = tw::Tween::create<display::DisplayObject>(
                amount_, 2, {tweens::y().to((HEIGHT - amount_->height()) / 2)});
            glide->ease(&tw::ease::quadOut);
            owned_.keep(tw::TweenEngine::shared().start(glide));
        }));
    });
    owned_.keep(bursts);
    owned_.keep(
        tw::delayedCall(tw::Delay::seconds(1.0), [this] { parts::play(clips_[kTitle], clock_); }));
}

// The loops sit at the places of the bursts, so hiding one set and showing the other in the same
// call leaves no gap.
void WinningNotificationView::onBurstsEnd() {
    burstEnd_.disconnect();
    for (std::size_t i = 0; i < 5; ++i)
        parts::rest(clips_[i], clock_, false);
    for (std::size_t i = 5; i < 10; ++i)
        parts::play(clips_[i], clock_);
}

// Puts the amount and clips back to the state before a showing. The clips stay on the clock, as
// the next parts::play() is about to use them.
void WinningNotificationView::reset() {
    if (!amount_)
        return;
    // The root's fades of this view go on: only the amount's own tweens end here.
    tw::killTweensOf(amount_.get());
    amount_->setText("0");
    amount_->setY(kRestY);
    amount_->setAlpha(0);
    amount_->setVisible(false);
    // Set directly, since the setter would make the amount visible again.
    amountWonFromZeroToValue_ = 0;
    burstEnd_.disconnect();
    parts::restAll(clips_, clock_, false);
}

void WinningNotificationView::stopClips() {
    reset();
    // Repeats the rest, this time taking the clips off the clock; it also covers the case where
    // reset() returned early for want of an amount.
    parts::restAll(clips_, clock_, true);
}

void WinningNotificationView::close() {
    closing_.close();
}

}  // namespace vuvizodizav::slots::intern::view::notification
