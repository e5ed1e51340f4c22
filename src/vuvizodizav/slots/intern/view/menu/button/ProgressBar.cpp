/*
 * Draws a level bar: a clip rectangle reveals the fill, sparks accompany it and a caption fades in
 * and out. update compares the new level with the last one and picks a path: fill further, run to
 * the end and start over, or empty and come back from the full side. Each path ends in animateTo,
 * whose endStep restarts the caption timer, remembers the progress and stops the sparks. init
 * comes before initParticle, which places the emitter by the fill. A shared_ptr must hold the bar,
 * as the animations call shared_from_this.
 */
#include "vuvizodizav/slots/intern/view/menu/button/ProgressBar.hpp"

#include <algorithm>

#include "platform/display/Juggler.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/BaseButton.hpp"

namespace vuvizodizav::slots::intern::view::menu::button {

namespace display = platform::display;
namespace tween = platform::tween;

namespace {
// A fade takes 0.5 s of the 3 s caption period, so each one ends before the next tick begins.
constexpr std::int64_t kCaptionPeriodMs = 3000;
constexpr double kFadeSeconds = 0.5;
constexpr double kFillSeconds = 1.0;
constexpr double kSparkSeconds = 0.8;
constexpr double kSparkTailSeconds = 0.2;
constexpr float kRestAngle = 200, kFillAngle = 270, kRestSize = 20;

// A density outside 0 to the default becomes the default, not the nearer bound: -5 gives the
// default, not 0.
double clampDensity(double d) {
    return d > ProgressBar::DEFAULT_PARTICLE_DENSITY || d < 0
               ? ProgressBar::DEFAULT_PARTICLE_DENSITY
               : d;
}

// Writes through setClipWidth rather than the field, so each tween step also renews the clip
// rectangle and moves the sparks.
const tween::Property<ProgressBar>& clipProperty() {
    static const tween::Property<ProgressBar> p(
        "clipWidth", [](const ProgressBar& b) { return b.clipWidth(); },
        [](ProgressBar& b, double v) { b.setClipWidth(v); });
    return p;
}

const tween::Property<platform::particles::ParticleSystem>& emitAngleProperty() {
    static const tween::Property<platform::particles::ParticleSystem> p(
        "emitAngle",
        [](const platform::particles::ParticleSystem& e) { return double(e.emitAngle()); },
        [](platform::particles::ParticleSystem& e, double v) { e.setEmitAngle(float(v)); });
    return p;
}

const tween::Property<platform::particles::ParticleSystem>& startSizeProperty() {
    static const tween::Property<platform::particles::ParticleSystem> p(
        "startSize",
        [](const platform::particles::ParticleSystem& e) { return double(e.startSize()); },
        [](platform::particles::ParticleSystem& e, double v) { e.setStartSize(float(v)); });
    return p;
}

const tween::Property<display::DisplayObject>& alphaProperty() {
    static const tween::Property<display::DisplayObject> p(
        "alpha", [](const display::DisplayObject& o) { return double(o.alpha()); },
        [](display::DisplayObject& o, double v) { o.setAlpha(float(v)); });
    return p;
}
}  // namespace

ProgressBar::ProgressBar() {
    fillContainer_ = std::make_shared<display::Sprite>();
}

// Takes back what the bar registered elsewhere: the caption interval, the emitter's tweens and its
// place on the clock. clock_ is weak, so a clock that has gone first is skipped.
ProgressBar::~ProgressBar() {
    stopCaptionTimer();
    if (emitter_) {
        tween::TweenEngine::shared().killTweensOf(emitter_.get());
        if (auto clock = clock_.lock())
            clock->remove(emitter_.get());
    }
}

void ProgressBar::init(std::shared_ptr<display::Image> background,
                       std::shared_ptr<display::Image> fill) {
    background_ = std::move(background);
    fill_ = std::move(fill);
    addChild(fillContainer_);
    // The fill goes in first because the centring below reads the container's width: a background
    // 120 wide and a container 100 wide give x = 10.
    if (fill_)
        fillContainer_->addChild(fill_);
    if (background_) {
        addChild(background_);
        fillContainer_->setX(float(halfShift(background_->width() - fillContainer_->width())));
        fillContainer_->setY(float(halfShift(background_->height() - fillContainer_->height())));
    }
    clipHeight_ = fill_ ? fill_->height() : 0;
    updateProgressBarClipRect();
    caption_ = std::make_shared<display::TextField>(5.f, 5.f, "", "bitmapFont", 14.f, 0xFFFFFF);
    caption_->setAutoSize(display::text::AutoSize::Both);
    startCaptionTimer();
    // Comes last, because the level button lays itself out from the bar's size as soon as this
    // arrives.
    initialised_.dispatch();
}

void ProgressBar::initParticle(std::string_view description,
                               std::shared_ptr<display::Texture> texture,
                               const std::shared_ptr<display::Juggler>& clock) {
    emitter_ = platform::particles::ParticleSystem::fromXml(description, std::move(texture));
    emitter_->setScaleX(0.125f);
    emitter_->setScaleY(0.1f);
    if (fill_) {
        emitter_->setX(fill_->x());
        emitter_->setY(fill_->y() + fill_->height() / 2);
    }
    emitter_->setEmitAngle(kRestAngle);
    emitter_->setStartSize(kRestSize);
    addChild(emitter_);
    clock_ = clock;
    if (clock)
        clock->add(emitter_);
}

void ProgressBar::startSparks() {
    if (!emitter_)
        return;
    // Earlier emitter tweens would go on writing the same angle and size, so they are ended first.
    // The size runs towards density_, which therefore has to be set before this call.
    tween::TweenEngine::shared().killTweensOf(emitter_.get());
    emitter_->start(kSparkSeconds);
    auto t = tween::Tween::create(
        emitter_, kSparkSeconds,
        {emitAngleProperty().to(kFillAngle), startSizeProperty().to(density_)});
    t->ease(&tween::ease::quadOut);
    tween::TweenEngine::shared().start(t);
}

void ProgressBar::setClipWidth(double w) {
    clipWidth_ = w;
    updateProgressBarClipRect();
}

void ProgressBar::updateProgressBarClipRect() {
    fillContainer_->setClipRect(
        display::Rect{float(clipX_), 0, float(clipWidth_), float(clipHeight_)});
    // The sparks ride the fill's edge.
    if (emitter_)
        emitter_->setX(float(emitter_->x() < clipX_ ? clipX_ : clipX_ + clipWidth_));
}

// Gives whole units, at most 3 short of the fill's width. A fill 103 wide with 250 of 1000 gives
// 100 * 0.25 = 25; progress past the level is held at 100. With perLevel_ 0, experience above 0
// counts as full; without a fill the result is 0.
double ProgressBar::fillWidthFor(double experience) const {
    const double full = (fill_ ? fill_->width() : 0) - 3;
    double fraction = perLevel_ == 0 ? (experience > 0 ? 1 : 0) : experience / perLevel_;
    fraction = std::clamp(fraction, 0.0, 1.0);
    return std::floor(full) * fraction >= 0 ? std::floor(std::floor(full) * fraction) : 0;
}

void ProgressBar::setProgressText(const std::string& text) {
    if (!caption_)
        return;
    caption_->setText(text);
    if (background_) {
        caption_->setX(float(halfShift(background_->width() - caption_->width())));
        caption_->setY(float(halfShift(background_->height() - caption_->height())));
    }
}

void ProgressBar::startCaptionTimer() {
    stopCaptionTimer();
    std::weak_ptr<display::DisplayObject> weak = weak_from_this();
    captionTimer_ = platform::core::Timebase::scheduler().setInterval(kCaptionPeriodMs, [weak] {
        if (auto self = std::static_pointer_cast<ProgressBar>(weak.lock()))
            self->captionTick();
    });
}

void ProgressBar::stopCaptionTimer() {
    if (captionTimer_)
        platform::core::Timebase::scheduler().cancel(captionTimer_);
    captionTimer_ = 0;
}

void ProgressBar::captionTick() {
    auto t = tween::Tween::create(std::static_pointer_cast<display::DisplayObject>(caption_),
                                  kFadeSeconds, {alphaProperty().to(captionShown_ ? 0 : 1)});
    t->ease(&tween::ease::quadOut);
    tween::TweenEngine::shared().start(t);
    captionShown_ = !captionShown_;
}

void ProgressBar::hideTextThenUpdateProgressBar(double level, double experience, double perLevel) {
    // The timer stops so that no tick fades the caption back in while the update waits; endStep
    // starts it again.
    stopCaptionTimer();
    if (!caption_ || caption_->alpha() == 0) {
        update(level, experience, perLevel);
        return;
    }
    auto fade = tween::Tween::create(std::static_pointer_cast<display::DisplayObject>(caption_),
                                     kFadeSeconds, {alphaProperty().to(0)});
    fade->ease(&tween::ease::quadOut);
    tween::TweenEngine::shared().start(fade);
    std::weak_ptr<display::DisplayObject> weak = weak_from_this();
    auto call = tween::Tween::createCall(
        [weak, level, experience, perLevel] {
            if (auto self = std::static_pointer_cast<ProgressBar>(weak.lock()))
                self->update(level, experience, perLevel);
        },
        weak, true);
    // The delay equals the fade, so the text changes once the caption has faded out.
    call->delay(kFadeSeconds);
    tween::TweenEngine::shared().start(call);
}

void ProgressBar::update(double level, double experience, double perLevel) {
    perLevel_ = perLevel;
    experience_ = experience;
    // NaN stands for no level yet: the first update takes the level over and so goes to the last
    // branch, with no level-up run.
    if (std::isnan(level_))
        level_ = level;
    const double previousFraction =
        previousPerLevel_ == 0 ? 0 : previousExperience_ / previousPerLevel_;
    if (level_ > -1 && level > level_) {
        // After 60 of 100, a level-up gives 20 + 30 * 0.4 = 32 before clamping: the more there was
        // left to fill, the larger the value.
        density_ = clampDensity(20 + 30 * (1 - previousFraction));
        animateToMax();
    } else if (level < level_) {
        animateToMin();
    } else {
        // Grows with the gain: from 60 to 80 of 100 it is 20 + 30 * 0.2 = 26 before clamping.
        density_ = clampDensity(20 + 30 * (experience / perLevel - previousFraction));
        animateTo(experience);
    }
    level_ = level;
    setProgressText(LEVEL_INTRO + std::to_string(std::int64_t(level)));
}

void ProgressBar::animateTo(double experience) {
    startSparks();
    std::weak_ptr<display::DisplayObject> weak = weak_from_this();
    auto self = std::static_pointer_cast<ProgressBar>(shared_from_this());
    auto t =
        tween::Tween::create(self, kFillSeconds, {clipProperty().to(fillWidthFor(experience))});
    t->ease(&tween::ease::quadOut).onComplete([weak] {
        if (auto s = std::static_pointer_cast<ProgressBar>(weak.lock()))
            s->endStep();
    });
    tween::TweenEngine::shared().start(t);
    experience_ = experience;
}

void ProgressBar::endStep() {
    updateProgressBarClipRect();
    startCaptionTimer();
    // The base for the next update's density, stored only now that the fill has arrived.
    previousExperience_ = experience_;
    previousPerLevel_ = perLevel_;
    if (!emitter_)
        return;
    tween::TweenEngine::shared().killTweensOf(emitter_.get());
    emitter_->setEmitAngle(kRestAngle);
    emitter_->setStartSize(kRestSize);
    // The stop call comes 0.2 s later and holds the emitter weakly, as the bar may be gone by
    // then.
    std::weak_ptr<platform::particles::ParticleSystem> weak = emitter_;
    auto stop = tween::Tween::createCall(
        [weak] {
            if (auto e = weak.lock())
                e->stop();
        },
        weak, true);
    stop->delay(kSparkTailSeconds);
    tween::TweenEngine::shared().start(stop);
}

void ProgressBar::animateToMax() {
    startSparks();
    std::weak_ptr<display::DisplayObject> weak = weak_from_this();
    auto self = std::static_pointer_cast<ProgressBar>(shared_from_this());
    const double full = (background_ ? background_->width() : 0) - 4;
    auto t = tween::Tween::create(self, kFillSeconds, {clipProperty().to(full)});
    t->ease(&tween::ease::quadOut).onComplete([weak] {
        auto s = std::static_pointer_cast<ProgressBar>(weak.lock());
        if (!s)
            return;
        // The run to the end is over: the bar drops to empty, and the new level's progress,
        // already stored by update, decides how it goes on.
        s->clipWidth_ = 0;
        s->density_ = 20 + 30 * (s->perLevel_ == 0 ? 0 : s->experience_ / s->perLevel_);
        if (s->emitter_)
            s->emitter_->setEmitAngle(kRestAngle);
        if (s->experience_ < s->perLevel_) {
            s->updateProgressBarClipRect();
            s->animateTo(s->experience_);
        } else if (s->experience_ == s->perLevel_) {
            // A level filled exactly is shown full at once: a fill 103 wide gives 100, the width
            // animateTo then aims for, so the fill stands still but endStep still runs.
            s->clipWidth_ = (s->fill_ ? s->fill_->width() : 0) - 3;
            s->updateProgressBarClipRect();
            s->animateTo(s->experience_);
        } else {
            s->updateProgressBarClipRect();
            // level_ holds the new level by now, so update takes its last branch, and fillWidthFor
            // holds the width at full.
            s->update(s->level_, s->experience_, s->perLevel_);
        }
    });
    tween::TweenEngine::shared().start(t);
}

void ProgressBar::animateToMin() {
    startSparks();
    std::weak_ptr<display::DisplayObject> weak = weak_from_this();
    auto self = std::static_pointer_cast<ProgressBar>(shared_from_this());
    auto t = tween::Tween::create(self, kFillSeconds, {clipProperty().to(0)});
    t->ease(&tween::ease::quadOut).onComplete([weak] {
        auto s = std::static_pointer_cast<ProgressBar>(weak.lock());
        if (!s)
            return;
        // Jumps from empty to the background's full width, so the bar then falls to the new
        // experience as if coming back from the level above.
        s->clipWidth_ = s->background_ ? s->background_->width() : 0;
        s->updateProgressBarClipRect();
        s->animateTo(s->experience_);
    });
    tween::TweenEngine::shared().start(t);
}

}  // namespace vuvizodizav::slots::intern::view::menu::button
