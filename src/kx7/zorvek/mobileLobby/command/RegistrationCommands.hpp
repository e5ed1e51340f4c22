#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"

// The start-up check of the stored registration, and the device-id login.
namespace kx7::zorvek::mobileLobby::command {

// Loads the stored user and sets the flags by which the stage decides to open the registration
// window.
class CheckForUserRegistrationCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit CheckForUserRegistrationCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<lobbyCore::model::UserModel> mUserModel;
};

// Logs in with the held device id. Nothing dispatches its signal.
class LoginDeviceIDCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit LoginDeviceIDCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<lobbyCore::model::UserModel> mUserModel;
    std::shared_ptr<lobbyCore::service::IUserServerService> mAccount;
};

}  // namespace kx7::zorvek::mobileLobby::command
