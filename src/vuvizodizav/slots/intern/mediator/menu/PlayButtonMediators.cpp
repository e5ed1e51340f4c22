/*
 * Turns clicks and game events into spin, stop, collect and free-spin requests. The spin, auto and
 * quit buttons pass a shared signal straight to the view, while stop, collect and continue use a
 * private click signal so that they can add a reason or a guard first. Collect and continue also
 * arm an automatic path beside the tap, and whichever comes first shuts off the other. That race
 * is settled through scoped connections, a timer id and flags, so the order in which these are
 * cleared and the signals are sent matters.
 */
#include "vuvizodizav/slots/intern/mediator/menu/PlayButtonMediators.hpp"

#include <algorithm>

#include <pugixml.hpp>
#include <string>

#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/betPerLine/BetPerLineSignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/creditValue/CreditValueSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/info/InfoSignals.hpp"
#include "vuvizodizav/slots/intern/signal/messages/MessagesSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/SlotsMenu.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/PlayButtons.hpp"

namespace vuvizodizav::slots::intern::mediator::menu {

namespace {
// In milliseconds, as setTimeout() takes it; the delay below is in seconds, as
// delayRequestFreeSpin() takes it.
constexpr std::int64_t kCollectDelayMs = 1500;
constexpr double kContinueDelaySeconds = 0.9;

// The settings panel that holds a control: open means the stop waits for the player.
bool settingsPanelOpen(const platform::display::DisplayObject& control) {
    // Climbs from the control's parent to the root and lets the first menu found decide. A menu
    // can be an ancestor itself or a child of an ancestor's parent named "SlotsMenu".
    for (auto* p = control.parent(); p; p = p->parent()) {
        if (auto* menu = dynamic_cast<view::menu::SlotsMenu*>(p))
            return menu->showed();
        // The root has no parent, so this lookup is skipped there. When no child has the name,
        // dynamic_cast of a null pointer gives null and the climb goes on.
        if (p->parent())
            if (auto* menu = dynamic_cast<view::menu::SlotsMenu*>(
                    p->parent()->getChildByName("SlotsMenu").get()))
                return menu->showed();
    }
    // Without a menu above or beside the ancestors, the panel counts as closed.
    return false;
}
}  // namespace

SpinButtonMediator::SpinButtonMediator(platform::inject::Injector& in)
    : button_(in.getInstance<button::SpinButton>()),
      requestSpin_(in.getInstance<spin::RequestSpin>()) {}

// No listener is needed here, since the view dispatches the shared request itself.
void SpinButtonMediator::initialize() {
    button_->setClickedSignal(requestSpin_);
}

AutoButtonMediator::AutoButtonMediator(platform::inject::Injector& in)
    : button_(in.getInstance<button::AutoButton>()),
      start_(in.getInstance<signal::autoPlay::StartAutoPlay>()) {}

void AutoButtonMediator::initialize() {
    button_->setClickedSignal(start_);
}

QuitAutoButtonMediator::QuitAutoButtonMediator(platform::inject::Injector& in)
    : button_(in.getInstance<button::QuitAutoButton>()),
      quit_(in.getInstance<signal::autoPlay::QuitAutoPlay>()) {}

void QuitAutoButtonMediator::initialize() {
    button_->setClickedSignal(quit_);
}

StopButtonMediator::StopButtonMediator(platform::inject::Injector& in)
    : button_(in.getInstance<button::StopButton>()),
      stop_(in.getInstance<spin::StopSpinning>()),
      muteSpin_(in.getInstance<signal::sounds::PlayMuteSpinSound>()),
      muteAutoSpin_(in.getInstance<signal::sounds::PlayMuteAutoSpinSound>()),
      state_(in.getInstance<model::GameStateModel>()) {}

// Two routes lead to the same stop signal and differ in the reason they carry: a click sends
// USER_REQUEST, and the state model's report leads to TIMER through onStoppable().
void StopButtonMediator::initialize() {
    button_->setClickedSignal(click_);
    addListener(*click_, [this] {
        stop_->dispatch(
            std::make_shared<model::spin::StopReasonVO>(model::spin::StopReasonVO::USER_REQUEST));
    });
    addListener(state_->responseAndAnimationCompleteSignal(), [this] { onStoppable(); });
}

void StopButtonMediator::onStoppable() {
    // Active already: this spin did not come through the panel, so the player stops it.
    if (button_->active())
        return;
    // Both flags are lowered before the stop goes out, so listeners to the stop already see them
    // as false. The early return above leaves them untouched.
    state_->setStartingAnimationComplete(false);
    state_->setResponseAvailable(false);
    // An open panel merely keeps the button from becoming active; the TIMER stop below is sent in
    // either case.
    if (!settingsPanelOpen(*button_))
        button_->setActive(true);
    stop_->dispatch(std::make_shared<model::spin::StopReasonVO>(model::spin::StopReasonVO::TIMER));
}

// Both mute signals go out whichever kind of spin was running, as this class does not record which
// it was.
void StopButtonMediator::destroy() {
    muteSpin_->dispatch();
    muteAutoSpin_->dispatch();
    removeListeners();
    button_->setClickedSignal(nullptr);
}

CollectButtonMediator::CollectButtonMediator(platform::inject::Injector& in)
    : button_(in.getInstance<button::CollectButton>()),
      collect_(in.getInstance<signal::credits::CollectCredits>()),
      autoPlay_(in.getInstance<model::AutoPlayModel>()),
      allShown_(in.getInstance<signal::winLine::AllWinLinesDisplayedOnce>()),
      completed_(in.getInstance<signal::messages::WinLinesCompleted>()),
      response_(in.getInstance<model::spin::SpinResponseVO>()),
      endFreeSpin_(in.getInstance<signal::spin::freeSpin::EndFreeSpin>()),
      freeSpins_(in.getInstance<model::freeSpin::FreeSpinAutoPlayModel>()) {}

// No click listener is attached yet. onReady() adds one for each win, so a click before the first
// win is shown does nothing here.
void CollectButtonMediator::initialize() {
    button_->setClickedSignal(click_);
    addListener(button_->isReadytoCollect, [this] { onReady(); });
}

// Arms the ways to collect this win. The connected() tests keep a repeated ready report from
// adding a second handler while the first still waits. Under auto play the trigger is allShown_;
// otherwise it is completed_, and then just when there are won lines.
void CollectButtonMediator::onReady() {
    if (!clickHandler_.connected())
        clickHandler_ = click_->addOnce([this] { onClick(); });
    handCollect_ = false;
    const auto& lines = response_->wonLines();
    if (!autoHandler_.connected()) {
        if (autoPlay_->active())
            autoHandler_ = allShown_->addOnce([this] { autoCollect(); });
        else if (!lines.empty())
            autoHandler_ = completed_->addOnce([this] { autoCollect(); });
    }
    // One line with a non-empty b is enough. any_of gives false for an empty list, which is why
    // the timer condition tests for that separately. Three lines without b start no timer, while
    // no lines at all do.
    const bool startsSubGame =
        std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.b && !l.b->empty(); });
    if (lines.empty() || startsSubGame) {
        // A new win's timer replaces one still waiting from the last win.
        cancelTimer();
        timer_ = platform::core::Timebase::scheduler().setTimeout(kCollectDelayMs, [this] {
            // The id is spent once the timer fires, so it is cleared before autoCollect() reaches
            // cancelTimer().
            timer_ = 0;
            autoCollect();
        });
    }
}

// Shared end of the timer and the show. The button is disabled before the signals go out, so a
// trigger arriving during collect() is turned away by the test at the top.
void CollectButtonMediator::autoCollect() {
    if (handCollect_ || !button_->enabled())
        return;
    clickHandler_.disconnect();
    autoHandler_.disconnect();
    cancelTimer();
    button_->setEnabled(false);
    collect();
}

// Here the signals go out while the button is still enabled, so handCollect_ must be set first: it
// is what keeps autoCollect() from collecting the same win again.
void CollectButtonMediator::onClick() {
    handCollect_ = true;
    autoHandler_.disconnect();
    cancelTimer();
    collect();
    button_->setEnabled(false);
}

// Free spins that are due to end are closed before the credits are collected; keep this order.
void CollectButtonMediator::collect() {
    if (freeSpins_->readyToEndFreeSpins())
        endFreeSpin_->dispatch();
    collect_->dispatch();
}

// Zero means no timer is waiting, so repeated calls do no harm.
void CollectButtonMediator::cancelTimer() {
    if (timer_)
        platform::core::Timebase::scheduler().cancel(timer_);
    timer_ = 0;
}

// The handlers and the timer call back into this object, so they are released when it is taken
// down.
void CollectButtonMediator::destroy() {
    clickHandler_.disconnect();
    autoHandler_.disconnect();
    cancelTimer();
    button_->setClickedSignal(nullptr);
}

ContinueButtonMediator::ContinueButtonMediator(platform::inject::Injector& in)
    : button_(in.getInstance<button::ContinueButton>()),
      request_(in.getInstance<signal::spin::freeSpin::RequestFreeSpin>()),
      freeSpins_(in.getInstance<model::freeSpin::FreeSpinAutoPlayModel>()),
      allShown_(in.getInstance<signal::winLine::AllWinLinesDisplayedOnce>()) {}

// The triggered flag lives in the shared model and is raised before the request, so a second
// click, even one made during the dispatch, sends nothing. Dropping autoHandler_ keeps the end of
// the show from asking for another spin.
void ContinueButtonMediator::initialize() {
    button_->setClickedSignal(click_);
    addListener(*click_, [this] {
        if (freeSpins_->freeSpinTriggered())
            return;
        freeSpins_->setFreeSpinTriggered(true);
        autoHandler_.disconnect();
        request_->dispatch();
        button_->setEnabled(false);
    });
    // The wait is left to the model, so this mediator has no timer of its own to cancel.
    addListener(button_->isReadyToContinue, [this] {
        autoHandler_ =
            allShown_->addOnce([this] { freeSpins_->delayRequestFreeSpin(kContinueDelaySeconds); });
    });
    button_->setActive(false);
}

void ContinueButtonMediator::destroy() {
    autoHandler_.disconnect();
    removeListeners();
    button_->setClickedSignal(nullptr);
}

FreeSpinsButtonMediator::FreeSpinsButtonMediator(platform::inject::Injector& in)
    : button_(in.getInstance<button::FreeSpinsButton>()),
      end_(in.getInstance<signal::spin::freeSpin::EndFreeSpin>()),
      started_(in.getInstance<signal::spin::freeSpin::FreeSpinStarted>()),
      request_(in.getInstance<signal::spin::freeSpin::RequestFreeSpin>()),
      model_(in.getInstance<model::ISlotsModelIOS>()) {}

// The text field must exist before it is positioned, hence the creation on demand.
void FreeSpinsButtonMediator::initialize() {
    if (!button_->textField())
        button_->setTextField();
    button_->positionTextField();
    addListener(*started_, [this] { button_->setVisible(true); });
    addListener(*end_, [this] { button_->setVisible(false); });
    addListener(*request_, [this] {
        const auto& state = model_->freeSpin();
        // The spin being requested is already taken off: 10 remaining shows "9". With no state, or
        // none remaining, the result is -1 and the label shows "0".
        const int left = (state ? state->totalFreeSpinsRemaining : 0) - 1;
        button_->setLabel(std::to_string(std::max(left, 0)));
    });
}

}  // namespace vuvizodizav::slots::intern::mediator::menu
