#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/inject/Mediator.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"

namespace platform::inject {
class Injector;
}
namespace platform::display {
class AssetManager;
class Juggler;
}  // namespace platform::display
namespace vuvizodizav::slots::intern::signal::autoPlay {
class RequestAutoSpin;
class TestAutoPlay;
}  // namespace vuvizodizav::slots::intern::signal::autoPlay
namespace vuvizodizav::slots::intern::signal::spin::freeSpin {
class RequestFreeSpin;
}
namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}
namespace vuvizodizav::slots::intern {
class IKeyDownService;
}
namespace vuvizodizav::vo {
class NewLevelVO;
}
namespace vuvizodizav::slots::intern::model {
class ISlotsModel;
class ISlotsModelIOS;
class GameSettingsModel;
class GameStateModel;
class AutoPlayModel;
class ScreenModel;
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slots::intern::model::credits {
class CreditModel;
}
namespace vuvizodizav::slots::intern::model::bonus {
class BonusModel;
}
namespace vuvizodizav::slots::intern::model::spin {
class SpinResponseVO;
}
namespace vuvizodizav::slots::intern::model::winLine {
class WinLinesModel;
}
namespace vuvizodizav::slots::intern::signal {
class NotificationInsideTheGameInfo;
class MessageFailedInsideGame;
class PoorConnectivity;
class RetrySpinMessage;
class ExitGameSignal;
class CheckConnectionInsideGame;
class NoConnectionWarning;
class PurchaseProcessInGameFinished;
class PurchaseServiceProcessInGameFinished;
class PurchaseProductInsideGame;
class InitPurchaseServiceProductInsideGame;
}  // namespace vuvizodizav::slots::intern::signal
namespace vuvizodizav::slots::intern::signal::menu {
class ScreenActive;
}
namespace vuvizodizav::slots::intern::signal::bonus {
class BonusServerRequest;
class BonusFinished;
}  // namespace vuvizodizav::slots::intern::signal::bonus
namespace vuvizodizav::slots::intern::signal::vo {
class InGameNotificationMessageVO;
}
namespace vuvizodizav::slots::intern::model::credits {
class BigWinningVO;
}
namespace vuvizodizav::slots::intern::signal::winLine {
class ShowWinningAnimationSignal;
}
namespace vuvizodizav::slots::intern::signal::credits {
class CollectCredits;
class ReadyToCollect;
class ShowWiningsWhileFreeSpins;
class CheckCredits;
}  // namespace vuvizodizav::slots::intern::signal::credits
namespace vuvizodizav::slots::intern::signal::spin {
class RequestSpin;
class ReadyToSpin;
class TestWiningSpin;
class ReadResponseSpin;
class CheckForNewLevelNotification;
class NotificationForNewLevelChecked;
}  // namespace vuvizodizav::slots::intern::signal::spin

namespace vuvizodizav::slots::intern::view {

class UIContainer;

// Decides when the UI root's overlays and dialog show and what they say. The round's half moves
// the won counter, lets the outcome test run once the reels stopped (the level gate) and
// switches the panel; the network half shows a slow or lost request's dialog, lets the player
// send it again or leave, and shows the lobby's connection notices.
class UIContainerMediator : public platform::inject::Mediator {
  public:
    explicit UIContainerMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    // --- the round ---
    void takeAssets();
    void levelGate();
    // Run whenever credits may have grown: the saved bet and all lines again, then the credit
    // check lowers them as far as the balance needs.
    void updateBetWhenCreditsIncrease();
    void enablePanel();
    void disablePanel();
    void onBigWin(const std::shared_ptr<model::credits::BigWinningVO>& win);
    void onWinClosed();
    // --- the level-ups and promo codes: each keeps its own credits and pays them on its close ---
    struct LevelUp {
        std::shared_ptr<vuvizodizav::vo::NewLevelVO> vo;
        double credits = 0;
        bool handedIn = false;
    };
    void onLevelUpArrival();
    void onCreditsHandIn();
    void onPromoArrival();
    void startShow();
    void showLevelUp();
    void onCelebrationClosed(bool promo);
    void showNextHeld();
    // A level-up or win overlay on screen still holds the panel and the spins.
    bool blockingOverlay() const;
    // A collect while an overlay is pending or open switches the panel off, once.
    void listenForCollect();

    // --- the network ---
    void armNetworkListeners();
    void onPoorConnectivity(const std::string& msgId);
    void onMessageFailed(const std::string& msgId);
    void onAnswerReceived();
    void onRetryRequest();
    void onExitGame();
    void onReconnect();
    void closeServerErrorNotification(bool keepId = false);
    void onLobbyNotice(const std::shared_ptr<signal::vo::InGameNotificationMessageVO>& notice);
    void onNoConnectionWarning();
    void onBonusRequest();
    bool dialogActive() const;

    // --- the credit store inside the game ---
    void onScreenChanged(const std::string& screen);
    void onCashierClose();
    void onProductChosen(const std::string& product);
    void onStoreReady(bool ready);
    void onPurchaseFinished(double credits);
    void setCashierUsable(bool usable, float alpha);

    std::shared_ptr<UIContainer> view_;
    std::shared_ptr<IKeyDownService> keys_;
    std::shared_ptr<platform::display::Juggler> clock_;
    std::shared_ptr<platform::display::AssetManager> assets_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::ISlotsModel> slots_;
    std::shared_ptr<model::ISlotsModelIOS> mobile_;
    std::shared_ptr<model::GameSettingsModel> settings_;
    std::shared_ptr<model::GameStateModel> state_;
    std::shared_ptr<model::AutoPlayModel> autoPlay_;
    std::shared_ptr<model::ScreenModel> screen_;
    std::shared_ptr<model::bonus::BonusModel> bonus_;
    std::shared_ptr<model::spin::SpinResponseVO> reply_;
    std::shared_ptr<model::winLine::WinLinesModel> winLines_;
    std::shared_ptr<signal::credits::ReadyToCollect> readyToCollect_;
    std::shared_ptr<signal::credits::ShowWiningsWhileFreeSpins> showWinningsWhileFreeSpins_;
    std::shared_ptr<signal::credits::CheckCredits> checkCredits_;
    std::shared_ptr<signal::credits::CollectCredits> collect_;
    std::shared_ptr<signal::winLine::ShowWinningAnimationSignal> showWinning_;
    std::shared_ptr<signal::spin::RequestSpin> requestSpin_;
    std::shared_ptr<signal::autoPlay::RequestAutoSpin> requestAutoSpin_;
    std::shared_ptr<signal::spin::freeSpin::RequestFreeSpin> requestFreeSpin_;
    std::shared_ptr<signal::spin::ReadResponseSpin> readResponse_;
    std::shared_ptr<signal::spin::CheckForNewLevelNotification> checkForNewLevel_;
    std::shared_ptr<signal::spin::NotificationForNewLevelChecked> newLevelChecked_;
    std::shared_ptr<signal::PoorConnectivity> poorConnectivity_;
    std::shared_ptr<signal::MessageFailedInsideGame> messageFailed_;
    std::shared_ptr<signal::NotificationInsideTheGameInfo> lobbyNotice_;
    std::shared_ptr<signal::NoConnectionWarning> noConnectionWarning_;
    std::shared_ptr<signal::RetrySpinMessage> retrySpin_;
    std::shared_ptr<signal::ExitGameSignal> exitGame_;
    std::shared_ptr<signal::CheckConnectionInsideGame> checkConnection_;
    std::shared_ptr<signal::menu::ScreenActive> screenActive_;
    std::shared_ptr<signal::bonus::BonusServerRequest> bonusRequest_;
    std::shared_ptr<signal::bonus::BonusFinished> bonusFinished_;
    std::shared_ptr<signal::PurchaseProcessInGameFinished> purchaseFinished_;
    std::shared_ptr<signal::PurchaseServiceProcessInGameFinished> storeReady_;
    std::shared_ptr<signal::PurchaseProductInsideGame> purchaseProduct_;
    std::shared_ptr<signal::InitPurchaseServiceProductInsideGame> initPurchaseService_;

    std::shared_ptr<signal::spin::ReadyToSpin> readyToSpin_;
    std::shared_ptr<signal::autoPlay::TestAutoPlay> testAutoPlay_;
    std::shared_ptr<signal::spin::TestWiningSpin> testWiningSpin_;
    // The round's listeners that come and go.
    platform::signals::ScopedConnection collectListener_, winClosed_, celebrationClosed_,
        waitReady_, waitAuto_, waitIdle_;
    std::optional<LevelUp> levelUp_;
    bool levelUpShown_ = false;
    std::deque<LevelUp> held_;
    double promoCredits_ = 0;
    bool promoShown_ = false;
    // The network half's listeners that come and go.
    platform::signals::ScopedConnection slowHandler_, failureHandler_, retryAction_, exitAction_,
        reconnectAction_;
    std::shared_ptr<platform::tween::Tween> reconnectCall_;
    std::string msgId_;
    bool msgNotReceivedFirstTime_ = false;
    bool messageRetryFirstTime_ = false;
    bool noConnection_ = false;
    bool panelOffForConnection_ = false;
    // The credit store's listeners while it shows, and the wait for the store service.
    platform::signals::ScopedConnection productAction_, closeAction_, storeReadyHandler_;
    std::shared_ptr<platform::tween::Tween> creditsCall_;
    // Never cleared during a game: a new game asks the lobby to start the store first.
    bool serviceInit_ = false;
    std::string purchaseItemAfterLogin_;
};

}  // namespace vuvizodizav::slots::intern::view
