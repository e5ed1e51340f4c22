/*
 * Declares the wheel screen's mediator with its level threshold, its two delays and the handles
 * needed to undo what it starts. Connections and delayed calls are separate members because each
 * stage of the visit ends its own. A shared flag covers callbacks that might run after the object
 * has gone.
 */
#pragma once

#include <memory>

#include "kx7/wheelOfFortune/Signal/WheelSignals.hpp"
#include "kx7/wheelOfFortune/Views/QuilloWheelOfFortune.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "platform/tween/Tween.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// The rules of the daily wheel screen: it starts the wheel, runs the coin game for players from
// LEVEL_REQUIRED, reports the prize, marks the day's spin used and closes the screen a while
// after the spin is settled.
class QuilloWheelOfFortuneMediator : public platform::inject::Mediator {
  public:
    // Inclusive: a player at exactly 5 gets the coin game.
    static constexpr int LEVEL_REQUIRED = 5;
    // Wait between the end of the spin and the coin game, in the unit tweens::later takes.
    static constexpr double kGameDelay = 3;
    // Counted from the closure, not from the spin; with the coin game, the time spent playing
    // comes before it.
    static constexpr double kCloseDelay = 12;

    explicit QuilloWheelOfFortuneMediator(platform::inject::Injector& in);
    ~QuilloWheelOfFortuneMediator() override;
    void initialize() override;
    void destroy() override;

  private:
    void init();
    void onSpinFinished(double prize);
    void startMultiplierGame();
    void hideMultiplierBonusGame();
    void startWOFClosure(double prize);
    void onEndAnimationFinished();
    void cancelCalls();

    std::shared_ptr<wheelOfFortune::Views::QuilloWheelOfFortune> mView;
    std::shared_ptr<signal::RouletteActionTriggered> mRouletteAction;
    std::shared_ptr<signal::UpdateWheelOfFortuneTimer> mWheelTimer;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<model::AppSettingsModel> mSettings;
    std::shared_ptr<wheelOfFortune::Signal::HideMultiplierBonusGameSignal> mHideGame;
    std::shared_ptr<wheelOfFortune::Signal::UpdateTotalWinTextSignal> mTotalWin;
    std::shared_ptr<wheelOfFortune::Signal::StartWOFAnimationAfterMultiplierBonusGameInit>
        mGameReady;
    // Set when the coin game starts and emptied when it hides, so the hide signal counts just
    // during the game.
    platform::core::ScopedConnection mHideConnection;
    platform::core::ScopedConnection mSpinFinished;
    platform::core::ScopedConnection mEndFinished;
    // Kept so that a pending call can be killed; letting go of the handle alone is not relied on.
    std::shared_ptr<platform::tween::Tween> mGameCall;
    std::shared_ptr<platform::tween::Tween> mCloseCall;
    // Shared with the delayed calls, which can read it after this object is destroyed; a plain
    // member could not be read then.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
