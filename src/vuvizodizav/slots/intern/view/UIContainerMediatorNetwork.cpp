// The network half of the UI root's mediator: the dialog of a slow or lost request and of the
// lobby's connection notices.
#include "platform/inject/Injector.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/vo/InGameNotificationMessageVO.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"
#include "vuvizodizav/slots/intern/view/UIContainerMediator.hpp"
#include "vuvizodizav/slots/intern/view/notification/NotificationView.hpp"

namespace vuvizodizav::slots::intern::view {

namespace {
// Doubles as the dialog type that onLobbyNotice looks for when the connection is back, so every
// dialog about a lost connection has to be shown with it.
constexpr const char* kNoInternet = "noInternetConnection";
constexpr double kReconnectDelay = 0.75;
}  // namespace

// A root without a dialog counts as one whose dialog is closed, so callers need no null check of
// their own.
bool UIContainerMediator::dialogActive() const {
    const auto& dialog = view_->notificationView();
    return dialog && dialog->active();
}

// Can be called before every request: a handler still connected is left alone, so no notice is
// heard twice. After onAnswerReceived only the failure handler is missing, and only that one is
// added again.
void UIContainerMediator::armNetworkListeners() {
    if (!slowHandler_.connected())
        slowHandler_ =
            poorConnectivity_->add([this](const std::string& id) { onPoorConnectivity(id); });
    if (!failureHandler_.connected())
        failureHandler_ =
            messageFailed_->add([this](const std::string& id) { onMessageFailed(id); });
}

// Does nothing outside a bonus. Inside one the dialog is lent to the bonus game's display, if it
// has one, and the listeners are armed even when there is no display to lend it to.
void UIContainerMediator::onBonusRequest() {
    if (!bonus_->bonusActive())
        return;
    if (const auto& game = bonus_->bonusGame())
        if (auto host = game->game())
            view_->lendDialog(host);
    armNetworkListeners();
}

void UIContainerMediator::onPoorConnectivity(const std::string& msgId) {
    const auto& dialog = view_->notificationView();
    if (!dialog)
        return;
    // An answer to an earlier request stops the failure handler, yet this one may still fail:
    // unheard, its failure would leave the slow coin up for good.
    armNetworkListeners();
    // A further slow notice while the slow dialog is up only changes its header. If "a" opened the
    // dialog and "b" is slow too, msgId_ stays "a". With the connection known to be lost the
    // header is left as it is.
    if (!msgId_.empty() && dialog->active() && messageRetryFirstTime_) {
        if (!noConnection_)
            dialog->setUpdateHeader("Current connection is slow");
        return;
    }
    // The flag marks the open dialog as the slow one. Without it onMessageFailed would take the
    // dialog for its own and only enable buttons, instead of replacing it with the error text.
    msgId_ = msgId;
    messageRetryFirstTime_ = true;
    view_->showNotification(true, false, "", "loading", "poorConnection");
}

void UIContainerMediator::onMessageFailed(const std::string& msgId) {
    const auto& dialog = view_->notificationView();
    if (!dialog)
        return;
    // The failure dialog is already up: a further failure only gives its buttons back and keeps
    // the id of the first one for the retry.
    if (!msgId_.empty() && dialog->active() && !messageRetryFirstTime_) {
        dialog->enableNotificationButton();
        dialog->enableRetryButton();
        return;
    }
    messageRetryFirstTime_ = false;
    msgId_ = msgId;
    // The first failure since the last answer reads "code: 1", each later one "code: 2", until
    // onAnswerReceived resets the flag.
    const std::string text =
        msgNotReceivedFirstTime_ ? "Network error \n code: 2" : "Network error \n code: 1";
    msgNotReceivedFirstTime_ = true;
    retryAction_ = dialog->retryRequest.add([this] { onRetryRequest(); });
    // Leaving the game is offered only outside a bonus. During a bonus the dialog has the lost
    // connection type and offers the retry alone, so a later connected notice also closes it.
    if (!bonus_->bonusActive()) {
        exitAction_ = dialog->exitGame.add([this] { onExitGame(); });
        view_->showNotification(true, false, text, "exitGame", "networkFailure");
    } else {
        view_->showNotification(true, false, text, "", kNoInternet);
    }
    dialog->enableNotificationButton();
    dialog->enableRetryButton();
}

void UIContainerMediator::onRetryRequest() {
    // Held for the resend: the close below keeps it.
    const std::string id = msgId_;
    retrySpin_->dispatch(id);
    closeServerErrorNotification(true);
}

// The order matters: the dialog is closed first while the id is kept, then the signal and the id
// are copied to locals, which outlive this object during the dispatch.
void UIContainerMediator::onExitGame() {
    closeServerErrorNotification(true);
    // Leaving destroys this mediator: nothing of it is touched after the dispatch.
    auto exit = exitGame_;
    const std::string id = msgId_;
    exit->dispatch(id);
}

void UIContainerMediator::onReconnect() {
    if (reconnectCall_)
        reconnectCall_->kill();
    std::weak_ptr<signal::CheckConnectionInsideGame> check = checkConnection_;
    reconnectCall_ =
        platform::tween::delayedCall(platform::tween::Delay::seconds(kReconnectDelay), [check] {
            if (auto c = check.lock())
                c->dispatch();
        });
}

// With no dialog open this returns early and the id stays, whatever keepId says. Otherwise the
// retry and exit handlers go before the dialog closes, and onMessageFailed connects them anew for
// the next failure.
void UIContainerMediator::closeServerErrorNotification(bool keepId) {
    if (!dialogActive())
        return;
    if (!keepId)
        msgId_.clear();
    retryAction_.disconnect();
    exitAction_.disconnect();
    view_->onCloseNotification();
}

// Failures go unheard from here until armNetworkListeners runs again, while the slow handler stays
// connected and can do that itself. Clearing both flags makes the next failure count as a first
// one, with "code: 1".
void UIContainerMediator::onAnswerReceived() {
    failureHandler_.disconnect();
    closeServerErrorNotification();
    enablePanel();
    msgNotReceivedFirstTime_ = false;
    messageRetryFirstTime_ = false;
}

void UIContainerMediator::onLobbyNotice(
    const std::shared_ptr<signal::vo::InGameNotificationMessageVO>& notice) {
    if (!notice)
        return;
    const auto& dialog = view_->notificationView();
    // Auto play is paused by every notice, also by one that says the connection is back, and
    // before the check for a dialog.
    if (autoPlay_->active())
        autoPlay_->setPauseAuto(true);
    screen_->setNewLevelNotificationOn(!notice->isConnected());
    if (!dialog)
        return;
    retryAction_ = dialog->retryRequest.add([this] { onRetryRequest(); });
    if (!notice->isConnected()) {
        // From now on slow notices leave the header alone, so it doesn't call a lost connection
        // merely slow.
        noConnection_ = true;
        if (!reconnectAction_.connected())
            reconnectAction_ = dialog->buttonTouchedSignal.add([this] { onReconnect(); });
        view_->showNotification(notice->showButton(), notice->showCloseButton(),
                                notice->notificationText(), "", kNoInternet);
        dialog->enableNotificationButton();
        disablePanel();
        // Remembers that the panel was turned off here, so the connected notice can turn it on
        // even if the dialog has been closed or replaced by then.
        panelOffForConnection_ = true;
        return;
    }
    noConnection_ = false;
    // Only a lost connection dialog is closed by the return of the connection; one of another type
    // stays open.
    if (dialog->notificationType() == kNoInternet) {
        retryAction_.disconnect();
        reconnectAction_.disconnect();
        view_->onCloseNotification();
        enablePanel();
    } else if (panelOffForConnection_) {
        // Also when the dialog was closed before the connection came back.
        enablePanel();
    }
    panelOffForConnection_ = false;
    // Of the connected notices only these two bet hints open a dialog; any other key ends here
    // without one.
    const std::string& key = notice->notificationJSONKey();
    if (key == "betHintOnLevelZero" || key == "betHintOnLevelZeroAndPlayerZero")
        view_->showNotification(notice->showButton(), notice->showCloseButton(),
                                notice->notificationText(), "", "");
}

// Unlike a disconnected notice this leaves the panel and auto play as they are. Its dialog has the
// lost connection type, so the next connected notice closes it.
void UIContainerMediator::onNoConnectionWarning() {
    const auto& dialog = view_->notificationView();
    noConnection_ = true;
    screen_->setNewLevelNotificationOn(true);
    if (!dialog)
        return;
    // onLobbyNotice may have connected this handler already; a second one would restart the
    // reconnect wait twice per touch.
    if (!reconnectAction_.connected())
        reconnectAction_ = dialog->buttonTouchedSignal.add([this] { onReconnect(); });
    view_->showNotification(true, false, kNoInternet, "", kNoInternet);
}

}  // namespace vuvizodizav::slots::intern::view
