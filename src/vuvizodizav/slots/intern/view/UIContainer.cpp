/*
 * Stacks, fades and moves what the UI layer shows: two counters, the credit store, four overlays
 * and one black rectangle that dims what lies below it. The stage size, atlases, sounds and clock
 * must be set first, because setCreditsContainer uses them to build the rectangle and the
 * overlays; before that, the overlays' show methods do nothing. Showing an overlay kills its old
 * tweens, then fades it in over the rectangle; closing fades both out, unless the store or another
 * overlay still needs the dimming. Celebrations and wins signal their close only after the
 * fade-out.
 */
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"

#include "platform/display/Stage.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/view/counter/Counters.hpp"
#include "vuvizodizav/slots/intern/view/notification/NewLevelNotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/NotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/PromoCodeNotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/WinningNotificationView.hpp"

namespace vuvizodizav::slots::intern::view {

namespace {

namespace tw = platform::tween;
using platform::display::DisplayObject;
using Property = tw::Property<DisplayObject>;

// A fade hides the object at 0 and shows it again above 0, so nothing faded out takes touches.
const Property& fade() {
    // Built once, on the first call, and shared by reference from then on; left, top and size work
    // the same way.
    static const Property p(
        "alpha", [](const DisplayObject& o) { return double(o.alpha()); },
        [](DisplayObject& o, double v) {
            o.setAlpha(float(v));
            o.setVisible(v > 0);
        });
    return p;
}
const Property& left() {
    static const Property p(
        "x", [](const DisplayObject& o) { return double(o.x()); },
        [](DisplayObject& o, double v) { o.setX(float(v)); });
    return p;
}
const Property& top() {
    static const Property p(
        "y", [](const DisplayObject& o) { return double(o.y()); },
        [](DisplayObject& o, double v) { o.setY(float(v)); });
    return p;
}
const Property& size() {
    // Reads the horizontal scale alone but writes through setScale, so it suits objects scaled
    // equally both ways.
    static const Property p(
        "scale", [](const DisplayObject& o) { return double(o.scaleX()); },
        [](DisplayObject& o, double v) { o.setScale(float(v)); });
    return p;
}

std::shared_ptr<tw::Tween> start(const std::shared_ptr<DisplayObject>& target, double seconds,
                                 std::initializer_list<tw::Change<DisplayObject>> changes,
                                 tw::Ease ease = &tw::ease::linear, double delay = 0) {
    auto t = tw::Tween::create(target, seconds, changes);
    t->ease(ease);
    if (delay > 0)
        t->delay(delay);
    // The started tween is handed back so that callers can chain an onComplete onto it.
    return tw::TweenEngine::shared().start(t);
}

// A fade-in shows the object before its first frame, so its delay does not leave it hidden.
void reveal(DisplayObject& o) {
    if (o.alpha() > 0)
        o.setVisible(true);
}

// In seconds. A delayed fade-in ends 0.6 s after it is asked for, which is the time the toTop
// timers wait.
constexpr double kFade = 0.4;
constexpr double kFadeDelay = 0.2;
// How far to the right of its resting place the store starts when opening and ends when closing.
constexpr float kSlide = 200;

}  // namespace

UIContainer::UIContainer() {
    setName("uiContainer");
}

UIContainer::~UIContainer() {
    // The tween engine is shared and outlives this container, and the store may live on in the
    // lobby's hands, so tweens on these objects are stopped here.
    for (DisplayObject* o : {static_cast<DisplayObject*>(creditsContainer_.get()),
                             static_cast<DisplayObject*>(turnOffLightsBackground_.get()),
                             static_cast<DisplayObject*>(wonCounter_.get()),
                             static_cast<DisplayObject*>(notificationView_.get()),
                             static_cast<DisplayObject*>(winningNotificationView_.get()),
                             static_cast<DisplayObject*>(newLevelNotificationView_.get()),
                             static_cast<DisplayObject*>(promoCodeNotificationView_.get())})
        if (o)
            tw::killTweensOf(o);
    if (notificationView_ && notificationView_->loadingCoin())
        notificationView_->loadingCoin()->stopAnimation();
}

// Only stores the size. A rectangle, store or overlay placed earlier keeps the size and position
// worked out then.
void UIContainer::setContextView(double stageWidth, double stageHeight) {
    stageWidth_ = stageWidth;
    stageHeight_ = stageHeight;
}

void UIContainer::setCreditsCounter(std::shared_ptr<counter::CreditsCounter> counter) {
    creditsCounter_ = std::move(counter);
    addCounters();
}

void UIContainer::setWonCounter(std::shared_ptr<counter::WonCounter> counter) {
    wonCounter_ = std::move(counter);
    if (wonCounter_) {
        wonCounter_->setAlpha(0);
        wonCounter_->setVisible(false);
    }
    addCounters();
}

void UIContainer::addCounters() {
    // Both setters end here, so they may come in either order: the first call returns, the second
    // completes the pair.
    if (!creditsCounter_ || !wonCounter_)
        return;
    addChild(wonCounter_);
    addChild(creditsCounter_);
    // Read once, so the credits counter must already have its x when the pair is complete.
    wonCounter_->setX(creditsCounter_->x());
    wonCounter_->init();
    creditsCounter_->init();
}

void UIContainer::setCreditsContainer(std::shared_ptr<DisplayObject> view) {
    if (!view)
        return;
    // Takes the stage size as it is now; without an earlier setContextView it would be 0 by 0.
    turnOffLightsBackground_ = std::make_shared<platform::display::Quad>(
        float(stageWidth_), float(stageHeight_), 0x000000);
    turnOffLightsBackground_->setAlpha(0);
    turnOffLightsBackground_->setVisible(false);
    addChild(turnOffLightsBackground_);
    creditsContainer_ = std::move(view);
    // Kept as the store's resting place, which tweenCreditsMenu slides to and from. A store 600
    // wide on a stage of 1024 rests at 212.
    creditsContainerX_ = float((stageWidth_ - creditsContainer_->width()) / 2);
    creditsContainer_->setX(creditsContainerX_);
    creditsContainer_->setY(float((stageHeight_ - creditsContainer_->height()) / 2));
    // Its alpha and visibility are left alone, so it must arrive hidden to match
    // creditsMenuActive_, which starts false. Added after the rectangle, it lies above the
    // dimming.
    addChild(creditsContainer_);
    if (creditsCounter_)
        creditsCounter_->setFont("OpenSans-Regular");
    buildOverlays();
}

namespace {
// Built hidden with its pivot at its middle, at the middle of the design space.
void centre(DisplayObject& overlay, double stageWidth, double stageHeight) {
    // Needs the finished content, so each overlay runs init first. An overlay 400 wide on a stage
    // of 1024 gets pivot 200 and x 512, and covers 312 to 712.
    overlay.setPivotX(overlay.width() / 2);
    overlay.setPivotY(overlay.height() / 2);
    overlay.setAlpha(0);
    overlay.setVisible(false);
    overlay.setX(float(stageWidth / 2));
    overlay.setY(float(stageHeight / 2));
}
}  // namespace

void UIContainer::buildOverlays() {
    // Throws unless a shared_ptr already owns this container, so the store cannot be handed over
    // to one built on the stack.
    auto self = shared_from_this();
    // Each overlay goes through the same steps in the same order: atlases, sounds and clock, then
    // init, which builds from them, then centre, which measures the result.
    newLevelNotificationView_ = std::make_shared<notification::NewLevelNotificationView>();
    auto& level = *newLevelNotificationView_;
    level.setTextureAtlas(textureAtlas_);
    level.setRegistrationAtlas(registrationAtlas_);
    level.setLevelGameAtlas1(levelUpGame1Atlas_);
    level.setLevelGameAtlas2(levelUpGame2Atlas_);
    level.setLevelQuilloAtlas1(levelUpQuillo1Atlas_);
    level.setLevelQuilloAtlas2(levelUpQuillo2Atlas_);
    level.setGameLevelUpSound(gameLevelUpSound_);
    level.setQuilloLevelUpSound(quilloLevelUpSound_);
    level.setClock(clock_);
    level.init();
    centre(level, stageWidth_, stageHeight_);
    // The lambda captures the bare this and not self: a shared pointer held inside an overlay that
    // this container owns would keep both alive for ever.
    level.closeNotification.addWeak(
        self, [this] { onCelebrationClosed(newLevelNotificationView_, Closed::LevelUp); });

    promoCodeNotificationView_ = std::make_shared<notification::PromoCodeNotificationView>();
    auto& promo = *promoCodeNotificationView_;
    promo.setTextureAtlas(textureAtlas_);
    promo.setRegistrationAtlas(registrationAtlas_);
    promo.setPromoCodeAtlas1(promoCodeAtlas1_);
    promo.setPromoCodeAtlas2(promoCodeAtlas2_);
    // The player level-up's sound.
    promo.setPromoCodeSound(quilloLevelUpSound_);
    promo.setClock(clock_);
    promo.init();
    centre(promo, stageWidth_, stageHeight_);
    promo.closeNotification.addWeak(
        self, [this] { onCelebrationClosed(promoCodeNotificationView_, Closed::PromoCode); });

    winningNotificationView_ = std::make_shared<notification::WinningNotificationView>();
    auto& win = *winningNotificationView_;
    win.setTextureAtlas(textureAtlas_);
    win.setRegistrationAtlas(registrationAtlas_);
    win.setBigWinningAtlas(bigWinningAtlas_);
    win.setHugeWinningAtlas(hugeWinningAtlas_);
    win.setBigWinningParticleAtlas(bigWinningParticleAtlas_);
    win.setHugeWinningParticleAtlas(hugeWinningParticleAtlas_);
    win.setClock(clock_);
    win.init();
    centre(win, stageWidth_, stageHeight_);
    win.closeNotification.addWeak(self, [this] { onWinningNotificationClosed(); });

    notificationView_ = std::make_shared<notification::NotificationView>();
    notificationView_->setLoadingCoinAtlas(coinTexture_);
    notificationView_->setTextureAtlas(textureAtlas_);
    notificationView_->setRegistrationAtlas(registrationAtlas_);
    notificationView_->setClock(clock_);
    notificationView_->init();
    centre(*notificationView_, stageWidth_, stageHeight_);
    // The starting stack from bottom to top is promo, win, dialog, level-up, all above the store.
    // Later showings change it through toTop, and the store rises when it opens.
    addChild(promoCodeNotificationView_);
    addChild(winningNotificationView_);
    addChild(notificationView_);
    addChild(newLevelNotificationView_);
    notificationView_->closeNotification.addWeak(shared_from_this(),
                                                 [this] { onCloseNotification(); });
}

void UIContainer::fadeIn(const std::shared_ptr<DisplayObject>& overlay, float dim) {
    // With the store open, the rectangle is left to the store. A loading dialog asking for 0.1
    // would otherwise brighten the screen behind it.
    if (!creditsMenuActive_) {
        reveal(*turnOffLightsBackground_);
        turnOffLightsBackground_->setVisible(true);
        start(turnOffLightsBackground_, kFade, {fade().to(dim)});
    }
    overlay->setVisible(true);
    // Waits 0.2 s, so the dimming leads and the overlay follows.
    start(overlay, kFade, {fade().to(1)}, &tw::ease::linear, kFadeDelay);
}

void UIContainer::fadeOut(const std::shared_ptr<DisplayObject>& overlay) {
    // The dimming stays while the store or another overlay still needs it.
    const bool othersShown =
        (levelUpOpen_ && overlay != newLevelNotificationView_) ||
        (promoOpen_ && overlay != promoCodeNotificationView_) ||
        (winningNotificationView_ && overlay != winningNotificationView_ &&
         winningNotificationView_->active()) ||
        (notificationView_ && overlay != notificationView_ && notificationView_->active());
    if (!creditsMenuActive_ && !othersShown)
        start(turnOffLightsBackground_, kFade, {fade().to(0)});
    start(overlay, kFade, {fade().to(0)});
}

void UIContainer::toTop(const std::weak_ptr<DisplayObject>& overlay) {
    auto o = overlay.lock();
    // The overlay may have been released or moved to another parent by the time a timer gets here,
    // and only a child of this container has an index to change.
    if (o && o->parent() == this)
        setChildIndex(o.get(), numChildren() - 1);
}

void UIContainer::setWinningNotificationType(const std::string& winningType) {
    if (winningNotificationView_)
        winningNotificationView_->setWinningType(winningType);
}

void UIContainer::setWinningNotificationTextFields(const std::string& winningAmount) {
    if (winningNotificationView_)
        winningNotificationView_->setTextFields(winningAmount);
}

void UIContainer::showWinningNotification() {
    auto& win = winningNotificationView_;
    if (!win || !turnOffLightsBackground_)
        return;
    // A fade-out still running would pull alpha down while the new fade-in pushes it up.
    tw::killTweensOf(win.get());
    tw::killTweensOf(turnOffLightsBackground_.get());
    fadeIn(win, TURN_OFF_LIGHTS_MAX_ALPHA);
    // The timer gets weak pointers, so it keeps neither the overlay nor the container alive; self
    // tells whether this may still be used.
    std::weak_ptr<DisplayObject> weak = win;
    std::weak_ptr<DisplayObject> self = shared_from_this();
    // The fade-in is the last tween started on it.
    owned_.keep(tw::delayedCall(tw::Delay::seconds(kFade + kFadeDelay), [this, self, weak] {
        if (!self.expired())
            toTop(weak);
    }));
    win->playAnimation();
    // While set, it keeps the dimming up when other overlays close, and it lets
    // onWinningNotificationClosed go ahead.
    win->setActive(true);
}

void UIContainer::showNewLevelNotification(bool sounds, bool autoPlay) {
    auto& level = newLevelNotificationView_;
    if (!level || !turnOffLightsBackground_)
        return;
    tw::killTweensOf(level.get());
    tw::killTweensOf(turnOffLightsBackground_.get());
    fadeIn(level, TURN_OFF_LIGHTS_MAX_ALPHA);
    std::weak_ptr<DisplayObject> weak = level;
    std::weak_ptr<DisplayObject> self = shared_from_this();
    owned_.keep(tw::delayedCall(tw::Delay::seconds(kFade + kFadeDelay), [this, self, weak] {
        if (!self.expired())
            toTop(weak);
    }));
    // onCelebrationClosed acts only while this is set, and fadeOut reads it to keep the dimming
    // for the level-up.
    levelUpOpen_ = true;
    level->playAnimation(sounds, autoPlay);
    // Lasts until the timer in onCelebrationClosed calls idle, 0.4 s after the close begins, so
    // the game stays busy through the fade-out.
    levelUpBusy_.busy(idleable_);
}

void UIContainer::showPromoCodeNotification(bool sounds, bool autoPlay) {
    auto& promo = promoCodeNotificationView_;
    if (!promo || !turnOffLightsBackground_)
        return;
    tw::killTweensOf(promo.get());
    tw::killTweensOf(turnOffLightsBackground_.get());
    // No toTop timer follows here: the promo keeps its place in the stack.
    fadeIn(promo, TURN_OFF_LIGHTS_MAX_ALPHA);
    promoOpen_ = true;
    promo->playAnimation(sounds, autoPlay);
    promoBusy_.busy(idleable_);
}

void UIContainer::setPromoCodeNotificationText(const vuvizodizav::vo::PromoCodeNotificationVO& vo) {
    if (promoCodeNotificationView_)
        promoCodeNotificationView_->setTextFields(vo);
}

void UIContainer::onCelebrationClosed(const std::shared_ptr<DisplayObject>& overlay, Closed which) {
    // A late close of an overlay already closed (its timer after a tap) changes nothing.
    bool& open = which == Closed::LevelUp ? levelUpOpen_ : promoOpen_;
    if (!open)
        return;
    // Writes through the reference to the member flag, so a second close during the fade returns
    // above and the signal goes out once per showing.
    open = false;
    tw::killTweensOf(overlay.get());
    // With the store open, a tween on the rectangle may be the store's own fade-in. Killing it
    // would leave the dimming half way, since fadeOut starts no new one in that case.
    if (!creditsMenuActive_)
        tw::killTweensOf(turnOffLightsBackground_.get());
    fadeOut(overlay);
    std::weak_ptr<DisplayObject> self = shared_from_this();
    // The clips keep playing while the overlay fades and are stopped once it is out of sight.
    owned_.keep(tw::delayedCall(tw::Delay::seconds(kFade), [this, self, which] {
        if (self.expired())
            return;
        if (which == Closed::LevelUp && newLevelNotificationView_)
            newLevelNotificationView_->stopClips();
        if (which == Closed::PromoCode && promoCodeNotificationView_)
            promoCodeNotificationView_->stopClips();
        (which == Closed::LevelUp ? levelUpBusy_ : promoBusy_).idle(idleable_);
        // Comes after idle, so a listener that shows the same celebration again does not have its
        // new busy mark taken off straight afterwards.
        notificationClosed_.dispatch(which);
    }));
}

void UIContainer::onWinningNotificationClosed() {
    // Reached only through the signal wired in buildOverlays, so the view exists and needs no null
    // check.
    auto& win = winningNotificationView_;
    if (!win->active())
        return;
    tw::killTweensOf(win.get());
    if (!creditsMenuActive_)
        tw::killTweensOf(turnOffLightsBackground_.get());
    fadeOut(win);
    std::weak_ptr<notification::WinningNotificationView> weak = win;
    std::weak_ptr<DisplayObject> self = shared_from_this();
    owned_.keep(tw::delayedCall(tw::Delay::seconds(kFade), [this, self, weak] {
        auto w = weak.lock();
        if (self.expired() || !w)
            return;
        w->stopClips();
        winningNotificationClosed_.dispatch();
        // Until this point, another overlay's close still counts the win as on screen.
        w->setActive(false);
    }));
}

void UIContainer::showNotification(bool showButton, bool showCloseButton,
                                   const std::string& notificationText,
                                   const std::string& buttonCode,
                                   const std::string& notificationType) {
    auto& dialog = notificationView_;
    if (!dialog || !turnOffLightsBackground_)
        return;
    // A repeat of the type on screen is dropped. Another type goes on and refills the open dialog
    // in place, with no queue.
    if (dialog->active() && dialog->notificationType() == notificationType)
        return;
    tw::killTweensOf(dialog.get());
    tw::killTweensOf(turnOffLightsBackground_.get());
    dialog->showButton(showButton, buttonCode);
    dialog->showCloseButton(showCloseButton);
    dialog->setUpdateHeader(notificationText);
    dialog->setNotificationType(notificationType);
    // Loading dims the screen by a tenth only, so the game stays visible behind it; other dialogs
    // use the full 0.85.
    fadeIn(dialog, buttonCode == "loading" ? 0.1f : TURN_OFF_LIGHTS_MAX_ALPHA);
    dialog->setActive(true);
    dialogBusy_.busy(idleable_);
}

void UIContainer::onCloseNotification() {
    auto& dialog = notificationView_;
    if (!dialog || !turnOffLightsBackground_)
        return;
    dialog->setNotificationType("");
    tw::killTweensOf(dialog.get());
    if (!creditsMenuActive_)
        tw::killTweensOf(turnOffLightsBackground_.get());
    fadeOut(dialog);
    if (dialog->loadingCoin())
        dialog->loadingCoin()->stopAnimation();
    // Cleared at once and not after the fade, so a dialog of the same type asked for during the
    // fade-out is shown and not dropped as a repeat.
    dialog->setActive(false);
    dialogBusy_.idle(idleable_);
}

void UIContainer::lendDialog(const std::shared_ptr<DisplayObjectContainer>& host) {
    if (!host || !notificationView_ || !turnOffLightsBackground_)
        return;
    // Saved only while the rectangle is still here. On a second lending, from one host to another,
    // its numbers belong to the first host and would spoil the return.
    if (turnOffLightsBackground_->parent() == this)
        lentFrom_ = {Placement::of(*turnOffLightsBackground_), Placement::of(*notificationView_)};
    // The rectangle goes first so that the dialog lies above it.
    host->addChild(turnOffLightsBackground_);
    host->addChild(notificationView_);
    // Both layers fill the same window, but the bonus may scale its view or its stage: the two
    // keep the window pixels they cover here, the dimming the whole screen.
    auto* ui = stage();
    auto* bonus = host->stage();
    // Without two stages, or with a size of 0 to divide by, no conversion is possible, and both
    // objects keep their present numbers in the new parent.
    if (!ui || !bonus || ui->stageWidth() <= 0 || ui->stageHeight() <= 0)
        return;
    // Turns this stage's units into the bonus's: with widths 1024 and 2048, sx is 2 and a global x
    // of 100 becomes 200.
    const float sx = bonus->stageWidth() / ui->stageWidth();
    const float sy = bonus->stageHeight() / ui->stageHeight();
    const auto toHost = [&](platform::display::Point local) {
        const auto g = localToGlobal(local);
        return host->globalToLocal({g.x * sx, g.y * sy});
    };
    // Mapping two points gives an offset and a scale for each axis, enough while neither layer is
    // rotated. If 0 maps to 50 and 1 to 50.5, kx is 0.5, and an object at x 200 goes to 150 at
    // half its scale.
    const auto origin = toHost({0, 0});
    const auto unit = toHost({1, 1});
    const float kx = unit.x - origin.x, ky = unit.y - origin.y;
    const auto place = [&](DisplayObject& o, const Placement& at) {
        o.setX(origin.x + at.x * kx);
        o.setY(origin.y + at.y * ky);
        o.setScaleX(at.scaleX * kx);
        o.setScaleY(at.scaleY * ky);
    };
    // Works from the saved placement and not the present one, so lending twice does not apply the
    // scale twice.
    place(*turnOffLightsBackground_, lentFrom_.dim);
    place(*notificationView_, lentFrom_.dialog);
}

void UIContainer::returnDialog() {
    if (!notificationView_ || !turnOffLightsBackground_)
        return;
    // Both are at home, so there is nothing to undo. Going on without any lending would apply the
    // empty placement and move both to 0, 0.
    if (turnOffLightsBackground_->parent() == this && notificationView_->parent() == this)
        return;
    // Only position and scale are restored; alpha and visibility are untouched, so a dialog open
    // during the bonus comes back open.
    lentFrom_.dim.apply(*turnOffLightsBackground_);
    lentFrom_.dialog.apply(*notificationView_);
    addChild(turnOffLightsBackground_);
    addChild(notificationView_);
}

void UIContainer::removeCreditsContainer() {
    if (!creditsContainer_)
        return;
    // The view goes on living outside, so no tween from here may keep moving or fading it.
    tw::killTweensOf(creditsContainer_.get());
    // The view may already sit under another parent, which must not lose it.
    if (creditsContainer_->parent() == this)
        removeChild(creditsContainer_);
    creditsContainer_.reset();
}

void UIContainer::tweenCreditsMenu() {
    if (!creditsContainer_ || !turnOffLightsBackground_)
        return;
    // Lets a toggle in mid-animation turn round: the new tweens start from the present alpha.
    tw::killTweensOf(creditsContainer_.get());
    tw::killTweensOf(turnOffLightsBackground_.get());
    std::shared_ptr<DisplayObject> store = creditsContainer_;
    std::shared_ptr<DisplayObject> dim = turnOffLightsBackground_;
    std::weak_ptr<DisplayObject> weakStore = store;
    std::weak_ptr<DisplayObject> self = shared_from_this();
    if (!creditsMenuActive_) {
        reveal(*dim);
        dim->setVisible(true);
        // Once the dimming is up, the store is raised above the overlays, which were added after
        // it.
        start(dim, kFade, {fade().to(TURN_OFF_LIGHTS_MAX_ALPHA)})
            ->onComplete([this, self, weakStore] {
                auto s = weakStore.lock();
                if (!self.expired() && s && s->parent() == this)
                    setChildIndex(s.get(), numChildren() - 1);
            });
        // Starts 200 to the right, for example at 412 for a resting x of 212. The slide runs from
        // 0.2 to 0.7 s, and backOut carries it slightly past 212 before it settles.
        store->setX(creditsContainerX_ + kSlide);
        store->setVisible(true);
        start(store, kFade, {fade().to(1)}, &tw::ease::linear, kFadeDelay);
        start(store, 0.5, {left().to(creditsContainerX_)}, &tw::ease::backOut, kFadeDelay);
        // Set as the animation starts, not when it ends, so the next call closes the store even if
        // it is still sliding in.
        creditsMenuActive_ = true;
    } else {
        start(dim, kFade, {fade().to(0)});
        start(store, kFade, {fade().to(0)});
        // Copied into the callback, which then needs no pointer to this container and works even
        // after it is gone.
        const float place = creditsContainerX_;
        start(store, kFade, {left().to(place + kSlide)}, &tw::ease::backIn)
            ->onComplete([weakStore, place] {
                // Faded out by now, the store can jump back to its resting x unseen.
                if (auto s = weakStore.lock())
                    s->setX(place);
            });
        creditsMenuActive_ = false;
    }
}

void UIContainer::showWinnings() {
    if (!wonCounter_ || !creditsCounter_)
        return;
    // A fly-in left running would hide the counter when it ended, in the middle of the new
    // showing.
    tw::killTweensOf(wonCounter_.get());
    // Just below the credits counter with a gap of 3: at y 10 and height 40, the win goes to 53.
    wonCounter_->setY(creditsCounter_->y() + creditsCounter_->height() + 3);
    wonCounter_->setAlpha(1);
    wonCounter_->setVisible(true);
    wonCounter_->setScale(0);
    // elasticOut swings past full size and settles on it within the second.
    start(wonCounter_, 1, {size().to(1)}, &tw::ease::elasticOut);
}

void UIContainer::tweenWinning(double seconds) {
    if (!wonCounter_ || !creditsCounter_)
        return;
    std::weak_ptr<counter::WonCounter> won = wonCounter_;
    // Only y moves, as addCounters already gave both counters the same x. quadIn starts slowly and
    // speeds up towards the credits counter.
    start(wonCounter_, seconds, {top().to(creditsCounter_->y())}, &tw::ease::quadIn)
        ->onComplete([won] {
            if (auto w = won.lock()) {
                w->setAlpha(0);
                w->setVisible(false);
            }
        });
}

void UIContainer::finishCounterTween() {
    // Finishing, unlike killing, also runs the fly-in's onComplete, and that is what hides the
    // counter.
    if (wonCounter_)
        tw::finishTweensOf(wonCounter_.get());
}

}  // namespace vuvizodizav::slots::intern::view
