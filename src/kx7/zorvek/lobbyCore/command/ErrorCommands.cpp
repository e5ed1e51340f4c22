/*
 * Passes failures on to whoever can deal with them: an error code to the error model, a refused
 * spin to the user model, a lost connection to the transport, and an unanswered message to the
 * running game. The commands decide little themselves; each constructor collects its data and its
 * receiver from the injector, and run() makes the one call.
 */
#include "kx7/zorvek/lobbyCore/command/ErrorCommands.hpp"

#include "kx7/zorvek/lobbyCore/model/HandleErrorModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "platform/core/Scheduler.hpp"
#include "vuvizodizav/net/IService.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"

namespace kx7::zorvek::lobbyCore::command {

ServicesHandleErrorCommand::ServicesHandleErrorCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "ServicesHandleErrorCommand"),
      mReport(in.getInstance<signal::vo::HandleErrorCodeVO>()),
      mHandleErrorModel(in.getInstance<model::HandleErrorModel>()) {}

void ServicesHandleErrorCommand::run() {
    // Without a report there is no code to route, so the command ends quietly.
    if (!mReport) {
        return;
    }
    mHandleErrorModel->handleError(mReport->errorCode(), mReport->sourceName(),
                                   mReport->firstCallError());
}

// The code is copied here, so run() uses the one bound at construction. It must be bound by then,
// since the result is dereferenced at once.
ReLoginAfterSpinFailureCommand::ReLoginAfterSpinFailureCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "ReLoginAfterSpinFailureCommand"),
      mErrorCode(*in.getInstance<std::string>()),
      mUserModel(in.getInstance<model::UserModel>()) {}

void ReLoginAfterSpinFailureCommand::run() {
    mUserModel->reInitiateLogin(mErrorCode);
}

RestartServiceMessagesAfterNetworkLostCommand::RestartServiceMessagesAfterNetworkLostCommand(
    platform::inject::Injector& in)
    : LobbyCommand(in, "RestartServiceMessagesAfterNetworkLostCommand"),
      mService(in.getInstance<vuvizodizav::net::IService>()) {}

void RestartServiceMessagesAfterNetworkLostCommand::run() {
    mService->requestResendPendingMessages();
}

ServiceRetryAttemptInsideGameCommand::ServiceRetryAttemptInsideGameCommand(
    platform::inject::Injector& in)
    : LobbyCommand(in, "ServiceRetryAttemptInsideGameCommand"),
      mMessageId(*in.getInstance<std::string>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mMessageFailed(
          in.getInstance<vuvizodizav::slots::intern::signal::MessageFailedInsideGame>()) {}

void ServiceRetryAttemptInsideGameCommand::run() {
    // Asked once, before the timer is set, and not again when it fires. A game that starts within
    // the 3 s after a refusal here gets no notice for this message.
    if (!mUserModel->isUserPlaying()) {
        return;
    }
    // The call owns what it needs, so the notice goes out even after the lobby moved on.
    platform::core::Timebase::scheduler().setTimeout(
        kNoticeDelayMs, [signal = mMessageFailed, id = mMessageId] { signal->dispatch(id); });
}

}  // namespace kx7::zorvek::lobbyCore::command
