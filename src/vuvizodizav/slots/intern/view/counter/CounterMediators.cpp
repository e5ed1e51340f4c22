/*
 * Connects the counters to the credit model and carries the game on when a count-up ends. The
 * model's request for a count-up goes to the view, which tweens the model's values and reports
 * updates and completion back. The completion restores the player's bet and lines and then
 * decides, by reels, auto play and balance, which signal moves the game on. The balance and win
 * counters redraw on the model's change signals, so they follow the running count-up as well. A
 * touch on the balance opens the credit store.
 */
#include "vuvizodizav/slots/intern/view/counter/CounterMediators.hpp"

#include <charconv>
#include <cmath>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/command/credits/CreditsCommands.hpp"
#include "vuvizodizav/slots/intern/config/UIConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/view/counter/Counters.hpp"

namespace vuvizodizav::slots::intern::view::counter {

namespace {

// An atlas picture at the half scale the UI's pictures are drawn at; none without an atlas.
std::shared_ptr<platform::display::Image> half(const model::SlotsUITextureAtlas& atlas,
                                               const char* name) {
    auto image = atlas.getImage(name);
    if (image)
        image->setScale(0.5f);
    return image;
}

// The counter's stretched background and its icon.
void dress(BaseCounter& counter, const model::SlotsUITextureAtlas& atlas, const char* left,
           const char* center, const char* right, const char* icon) {
    // The background needs all three pieces and is left out if one is missing; the icon doesn't
    // depend on it. The background goes first because setIcon centres the icon on the height the
    // counter has at that moment.
    auto l = half(atlas, left), c = half(atlas, center), r = half(atlas, right);
    if (l && c && r)
        counter.setBackground(
            std::make_shared<kx7::zorvek::scale3Image::Scale3Background>(l, c, r, true));
    if (auto i = half(atlas, icon))
        counter.setIcon(i);
}

}  // namespace

BaseCounterMediator::BaseCounterMediator(platform::inject::Injector& in)
    : in_(in.getInstance<platform::inject::Injector>()),
      view_(in.getInstance<BaseCounter>()),
      credits_(in.getInstance<model::credits::CreditModel>()),
      slots_(in.getInstance<model::ISlotsModelIOS>()),
      winLines_(in.getInstance<model::winLine::WinLinesModel>()),
      autoPlay_(in.getInstance<model::AutoPlayModel>()) {}

void BaseCounterMediator::initialize() {
    auto ui = slots_ ? slots_->uiConfiguration() : nullptr;
    if (ui) {
        // The settings are looked up by the view's name. A font size or offset of 0 means not
        // configured and keeps the view's own value, whereas the alignment is taken over whenever
        // an entry exists.
        auto it = ui->buttons.find(view_->name());
        if (it != ui->buttons.end()) {
            if (it->second.fontSize() != 0)
                view_->setFontSize(float(it->second.fontSize()));
            if (it->second.offsetY() != 0)
                view_->setOffsetY(float(it->second.offsetY()));
            view_->setHAlign(it->second.hAlign());
        }
    }
    view_->setFont("OpenSans-Regular");
    // The listener is held by the model's own signal: a strong pointer to the model in it would
    // keep the model alive through itself. If either object is gone the request is dropped.
    std::weak_ptr<BaseCounter> view = view_;
    std::weak_ptr<model::credits::CreditModel> credits = credits_;
    addListener(credits_->tweenCredits(), [view, credits](double seconds, double target) {
        auto v = view.lock();
        auto c = credits.lock();
        if (v && c)
            v->tweenCredits(c, seconds, target);
    });
    // Fetched once here, since it is dispatched many times during a count-up. The view already
    // thins its updates, so the sound isn't asked for on every frame.
    auto collectSound = in_.lock()->getInstance<signal::sounds::PlayCollectSound>();
    addListener(view_->tweenUpdate(), [collectSound] { collectSound->dispatch(); });
    addListener(view_->tweenComplete(), this, &BaseCounterMediator::complete);
}

// A stored bet of 0 means none was chosen and leaves the current bet. The number of lines serves
// as the id of the last one, so 20 lines select "20". The credit check comes last, as it has to
// judge the restored bet and lines; complete reads the balance state only after it.
void BaseCounterMediator::restoreBet() {
    auto in = in_.lock();
    if (in->satisfies<model::GameSettingsModel>()) {
        const auto bet = in->getInstance<model::GameSettingsModel>()->playerBet();
        if (bet != 0)
            credits_->setBet(double(bet));
    }
    winLines_->setWinLineById(std::to_string(winLines_->length()));
    in->getInstance<signal::credits::CheckCredits>()->dispatch();
}

// Idle reels without auto play need an automatically set bet to go on: without one nothing
// happens, with one the bet is restored and ReadyToSpin sent if the balance suffices. If it
// doesn't, the flag stays set, so the next count-up tries again. With reels busy or auto play on,
// TweenCreditsComplete is sent whatever the balance.
void BaseCounterMediator::complete() {
    auto in = in_.lock();
    if (!in)
        return;
    // In auto play the end of a count-up is what asks for the next spin.
    if (command::reelsIdle(*in) && !autoPlay_->active()) {
        if (!slots_->isAutoSet())
            return;
        restoreBet();
        if (!credits_->insufficientBalance()) {
            slots_->setIsAutoSet(false);
            in->getInstance<signal::spin::ReadyToSpin>()->dispatch();
        }
        return;
    }
    restoreBet();
    if (!credits_->insufficientBalance())
        slots_->setIsAutoSet(false);
    in->getInstance<signal::credits::TweenCreditsComplete>()->dispatch();
}

CreditsCounterMediator::CreditsCounterMediator(platform::inject::Injector& in)
    : requestSpin_(in.getInstance<signal::spin::RequestSpin>()),
      view_(in.getInstance<CreditsCounter>()),
      credits_(in.getInstance<model::credits::CreditModel>()),
      atlas_(in.getInstance<model::SlotsUITextureAtlas>()),
      autoPlay_(in.getInstance<model::AutoPlayModel>()),
      slots_(in.getInstance<model::ISlotsModelIOS>()),
      screenActive_(in.getInstance<signal::menu::ScreenActive>()),
      tap_(std::make_shared<platform::signals::Signal<>>()) {}

// The formatter is handed over as a raw pointer, so it must outlive its use in the view. Both
// credit signals lead to the same redraw.
void CreditsCounterMediator::initialize() {
    view_->enableTouch(true, tap_);
    addListener(*tap_, [this] { onTap(); });
    view_->setCreditFormatter(&credits_->creditFormatter());
    dress(*view_, *atlas_, "creditsBg_left", "creditsBg_center", "creditsBG_right",
          "creditsButtonIcon");
    view_->setHAlign("right");
    view_->setFontSize(16);
    addListener(credits_->updatedCreditValue(), this, &CreditsCounterMediator::show);
    addListener(credits_->updatedCredit(), this, &CreditsCounterMediator::show);
    std::weak_ptr<CreditsCounter> view = view_;
    std::weak_ptr<model::credits::CreditModel> credits = credits_;
    // A new spin must not wait for the old count-up. The tween pointer is set only while one runs,
    // so a spin request at rest does nothing; finishTween itself copes with a model that is gone.
    addListener(*requestSpin_, [view, credits] {
        auto v = view.lock();
        if (v && v->creditTween())
            BaseCounter::finishTween(credits.lock());
    });
}

// The credit shop opens from the balance, but not in the middle of auto play or free spins.
void CreditsCounterMediator::onTap() {
    if (autoPlay_->active() || (slots_ && slots_->freeSpin()))
        return;
    screenActive_->dispatch(
        std::make_shared<model::vo::ScreenNameVO>(model::enums::ScreenName::CREDITS_MENU));
}

// The number travels as plain text: 1250.5 becomes "1250.5", which the view parses back to the
// same value before formatting it. A value that isn't finite leaves the last balance on display.
void CreditsCounterMediator::show() {
    const double value = credits_->creditsWithDenomination();
    if (std::isfinite(value)) {
        char text[64];
        auto [end, ec] = std::to_chars(text, text + sizeof text, value);
        if (ec == std::errc())
            view_->setCredits(std::string(text, end));
    }
}

WonCounterMediator::WonCounterMediator(platform::inject::Injector& in)
    : view_(in.getInstance<WonCounter>()),
      credits_(in.getInstance<model::credits::CreditModel>()),
      atlas_(in.getInstance<model::SlotsUITextureAtlas>()) {
    // Wins are shown as whole numbers.
    format_.setFractionalDigits(0);
}

void WonCounterMediator::initialize() {
    dress(*view_, *atlas_, "bgIconLeft", "bgIconMiddle", "bgIconRight", "totalWonIconBig");
    view_->setHAlign("right");
    // A win that isn't finite is shown as 0, so the counter never shows a text that is no number.
    addListener(credits_->updatedWon(), [this] {
        const double won = credits_->wonCredits();
        view_->setWon(format_.formatNumber(std::isfinite(won) ? won : 0));
    });
}

}  // namespace vuvizodizav::slots::intern::view::counter
