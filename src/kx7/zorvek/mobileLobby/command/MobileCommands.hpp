#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "kx7/zorvek/mobileLobby/command/MuteCommands.hpp"
#include "kx7/zorvek/mobileLobby/command/NotificationCommands.hpp"
#include "kx7/zorvek/mobileLobby/command/PurchaseCommands.hpp"
#include "kx7/zorvek/mobileLobby/command/RegistrationCommands.hpp"

// Commands of the device-bound features: store purchases, notifications, the device's mute
// switch, device-id login and messages whose resends ran out.
namespace kx7::zorvek::mobileLobby::command {

// Notifications switched on again: asks for the free-credits info.
class ReinstateNotificationsCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit ReinstateNotificationsCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "ReinstateNotificationsCommand"),
          mCheckNewFreeCredits(in.getInstance<lobbyCore::signal::CheckNewFreeCredits>()) {}

  protected:
    void run() override { mCheckNewFreeCredits->dispatch(); }

  private:
    std::shared_ptr<lobbyCore::signal::CheckNewFreeCredits> mCheckNewFreeCredits;
};

// The action types this handling knows.
class ResponseActionTypes {
  public:
    static constexpr const char* GET_CONFIG = "GetConfig";
};

// A message whose resends ran out: the lobby configuration's request fails the start-up.
class HandleRetryMessageErrorByActionTypeCommand : public lobbyCore::command::LobbyCommand {
  public:
    static constexpr const char* kErrorLoadingApp = "errorLoadingApp";

    explicit HandleRetryMessageErrorByActionTypeCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "HandleRetryMessageErrorByActionTypeCommand"),
          mActionType(*in.getInstance<std::string>()),
          mStatus(in.getInstance<lobbyCore::signal::DownloadingAssetsStatus>()) {}

  protected:
    void run() override {
        if (mActionType == ResponseActionTypes::GET_CONFIG) {
            mStatus->dispatch(kErrorLoadingApp);
        }
    }

  private:
    std::string mActionType;
    std::shared_ptr<lobbyCore::signal::DownloadingAssetsStatus> mStatus;
};

}  // namespace kx7::zorvek::mobileLobby::command
