/*
 * Connects the lobby's signals to the keep-alive. Request types and message ids go into the
 * keep-alive model's buffer, an injected flag starts or stops the service, and the action list
 * held in the user model is worked through by name.
 */
#include "kx7/zorvek/lobbyCore/command/KeepAliveCommands.hpp"

#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/KeepAliveModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"

namespace kx7::zorvek::lobbyCore::command {

BufferRequestFromServiceCommand::BufferRequestFromServiceCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "BufferRequestFromServiceCommand"),
      mInfo(in.getInstance<signal::vo::BufferRequestInfoVO>()),
      mModel(in.getInstance<model::KeepAliveModel>()) {}

void BufferRequestFromServiceCommand::run() {
    // Without request info the buffer is left as it is.
    if (mInfo) {
        mModel->updateRequestBuffer(mInfo->requestType(), mInfo->msgId());
    }
}

// The flag is copied out at construction, so run() acts on the value injected for this command.
ChangeKeepAliveStatusCommand::ChangeKeepAliveStatusCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "ChangeKeepAliveStatusCommand"),
      mStart(*in.getInstance<bool>()),
      mKeepAlive(in.getInstance<service::IKeepAliveService>()) {}

void ChangeKeepAliveStatusCommand::run() {
    if (mStart) {
        mKeepAlive->startRequestingKeepAlive();
    } else {
        mKeepAlive->stopKeepAliveTimer();
    }
}

ExecuteKeepAliveServiceEventsCommand::ExecuteKeepAliveServiceEventsCommand(
    platform::inject::Injector& in)
    : LobbyCommand(in, "ExecuteKeepAliveServiceEventsCommand"),
      mUserModel(in.getInstance<model::UserModel>()),
      mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()),
      mNotifications(in.getInstance<service::IGetNotificationService>()) {}

void ExecuteKeepAliveServiceEventsCommand::run() {
    // A copy: a service called here may set a new list before this one is done.
    const std::vector<std::string> actions = mUserModel->actionToProcess();
    for (const std::string& action : actions) {
        if (action == GET_PLAYER_INFO) {
            // The purchase data kept in the user model goes along with the balance update.
            mPlayerInfo->updateCredits(mUserModel->creditPurchaseVO());
        } else if (action == GET_NOTIFICATION_LIST) {
            mNotifications->requestNotificationList();
        } else {
            // An unknown action is only logged, and the ones after it still run.
            logger().debug("ExecuteKeepAliveServiceEventsCommand: no action {0}", {action});
        }
    }
    // Emptied so that another run does not repeat the same actions.
    mUserModel->setActionToProcess({});
}

}  // namespace kx7::zorvek::lobbyCore::command
