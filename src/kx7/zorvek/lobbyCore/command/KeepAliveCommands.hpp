#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::model {
class KeepAliveModel;
class UserModel;
}  // namespace kx7::zorvek::lobbyCore::model

namespace kx7::zorvek::lobbyCore::service {
class IKeepAliveService;
class IGetPlayerInfoService;
class IGetNotificationService;
}  // namespace kx7::zorvek::lobbyCore::service

// Commands of the keep-alive: the request buffer, starting and stopping, and the actions the
// server asks for in its replies.
namespace kx7::zorvek::lobbyCore::command {

// A lobby request sent or answered: the keep-alive model's buffer follows it.
class BufferRequestFromServiceCommand : public LobbyCommand {
  public:
    explicit BufferRequestFromServiceCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<signal::vo::BufferRequestInfoVO> mInfo;
    std::shared_ptr<model::KeepAliveModel> mModel;
};

// True starts the keep-alive requests, false stops them.
class ChangeKeepAliveStatusCommand : public LobbyCommand {
  public:
    explicit ChangeKeepAliveStatusCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    bool mStart;
    std::shared_ptr<service::IKeepAliveService> mKeepAlive;
};

// Runs the actions a reply's Events asked for, in order, then clears the list.
class ExecuteKeepAliveServiceEventsCommand : public LobbyCommand {
  public:
    static constexpr const char* GET_PLAYER_INFO = "GetPlayerInfo";
    static constexpr const char* GET_NOTIFICATION_LIST = "GetNotificationList";

    explicit ExecuteKeepAliveServiceEventsCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
    std::shared_ptr<service::IGetNotificationService> mNotifications;
};

}  // namespace kx7::zorvek::lobbyCore::command
