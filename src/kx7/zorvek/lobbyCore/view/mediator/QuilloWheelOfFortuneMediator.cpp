/*
 * Runs one wheel visit from spin to closing. Players below LEVEL_REQUIRED go from the spin
 * straight to the closure; the others wait for the coin game to load, play it after a delay, and
 * reach the same closure when it hides. The closure reports the prize, settles the day's spin and
 * schedules the end animation, whose finish sends the last action. Both delayed calls are kept so
 * that they can be killed at teardown.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/QuilloWheelOfFortuneMediator.hpp"

#include "kx7/wheelOfFortune/Views/MultiplierBonusGameContainer.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/RouletteAction.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

namespace wof = wheelOfFortune;
using model::enum_::RouletteAction;

QuilloWheelOfFortuneMediator::QuilloWheelOfFortuneMediator(platform::inject::Injector& in)
    : mView(in.getInstance<wof::Views::QuilloWheelOfFortune>()),
      mRouletteAction(in.getInstance<signal::RouletteActionTriggered>()),
      mWheelTimer(in.getInstance<signal::UpdateWheelOfFortuneTimer>()),
      mScreens(in.getInstance<model::LobbyScreenModel>()),
      mUser(in.getInstance<model::UserModel>()),
      mSettings(in.getInstance<model::AppSettingsModel>()),
      mHideGame(in.getInstance<wof::Signal::HideMultiplierBonusGameSignal>()),
      mTotalWin(in.getInstance<wof::Signal::UpdateTotalWinTextSignal>()),
      mGameReady(in.getInstance<wof::Signal::StartWOFAnimationAfterMultiplierBonusGameInit>()) {}

// The flag goes down first, so a delayed call that still holds a copy of it can tell that this
// object is gone.
QuilloWheelOfFortuneMediator::~QuilloWheelOfFortuneMediator() {
    *mAlive = false;
    cancelCalls();
}

void QuilloWheelOfFortuneMediator::initialize() {
    addListener(mSettings->settingsValueUpdated(),
                [this](const auto&) { mView->setPlaySounds(mSettings->lobbySoundsEnabled()); });
    // The listener hears changes and not the present value, so the current setting is applied once
    // by hand.
    mView->setPlaySounds(mSettings->lobbySoundsEnabled());
    if (mUser->playerLevel() >= LEVEL_REQUIRED) {
        // Connected before the game is added, since the game may report ready while it is being
        // added. Level 5 takes this path and level 4 starts the wheel at once.
        addListener(*mGameReady, [this] { init(); });
        mView->addBonusGame();
    } else {
        init();
    }
}

void QuilloWheelOfFortuneMediator::init() {
    mView->addListeners();
    // Taken once, so a repeated finish signal cannot pay out or schedule the closure again.
    mSpinFinished = mView->spinFinished.addOnce([this](double prize) { onSpinFinished(prize); });
    mEndFinished = mView->endAnimationFinished.addOnce([this] { onEndAnimationFinished(); });
    addListener(*mTotalWin, [this](int m) { mView->setMultiplier(m); });
}

void QuilloWheelOfFortuneMediator::onSpinFinished(double prize) {
    if (mUser->playerLevel() >= LEVEL_REQUIRED) {
        mView->removeListenerTouchOfWOF();
        // The view may have no panel; the coin game is scheduled either way.
        if (const auto& panel = mView->multiplierBonusGame()) {
            // The panel gets whole numbers: a prize of 12.9 is shown to it as 12.
            panel->updatePrize(int(prize));
        }
        mGameCall = tweens::later(kGameDelay, mAlive, [this] { startMultiplierGame(); });
    } else {
        startWOFClosure(prize);
    }
}

void QuilloWheelOfFortuneMediator::startMultiplierGame() {
    mView->showNotification();
    mHideConnection = mHideGame->add([this] { hideMultiplierBonusGame(); });
}

void QuilloWheelOfFortuneMediator::hideMultiplierBonusGame() {
    // Dropped at once, so a second hide signal does not start another closure.
    mHideConnection = {};
    mView->hideNotification();
    // The prize is read from the view now, not carried over from the spin, because the multiplier
    // may have changed during the coin game.
    startWOFClosure(mView->prize());
}

void QuilloWheelOfFortuneMediator::startWOFClosure(double prize) {
    auto action =
        std::make_shared<model::vo::RouletteActionVO>(RouletteAction::END_ANIMATION_STARTED);
    action->setPrize(prize);
    mRouletteAction->dispatch(action);
    if (!mScreens->dailySpinUsed()) {
        // Marked before the dispatch, so a listener that reads the model during it already sees
        // the spin as used.
        mScreens->setDailySpinUsed(true);
        mWheelTimer->dispatch(
            std::make_shared<signal::vo::WheelOfFortuneVO>(false, true, mView->prize()));
    } else {
        // The day's win is kept already: only the wheel's remaining time is asked for, so that
        // a second spin on the same day pays nothing.
        mWheelTimer->dispatch(
            std::make_shared<signal::vo::WheelOfFortuneVO>(true, false, mView->prize()));
        mView->setMultiplier(1);
    }
    mCloseCall = tweens::later(kCloseDelay, mAlive, [this] { mView->beginEndAnimation(); });
}

void QuilloWheelOfFortuneMediator::onEndAnimationFinished() {
    // The end animation can finish before the close delay has run out; the pending call would then
    // begin it a second time.
    if (mCloseCall) {
        mCloseCall->kill();
        mCloseCall.reset();
    }
    mRouletteAction->dispatch(
        std::make_shared<model::vo::RouletteActionVO>(RouletteAction::END_ANIMATION_FINISHED));
}

// Skips empty handles and clears the ones it kills, so destroy() and the destructor can both call
// it.
void QuilloWheelOfFortuneMediator::cancelCalls() {
    for (auto* call : {&mGameCall, &mCloseCall}) {
        if (*call) {
            (*call)->kill();
            call->reset();
        }
    }
}

void QuilloWheelOfFortuneMediator::destroy() {
    mView->removeListeners();
    mView->removeBonusGame();
    mSpinFinished = {};
    mEndFinished = {};
    mHideConnection = {};
    removeListeners();
    cancelCalls();
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
