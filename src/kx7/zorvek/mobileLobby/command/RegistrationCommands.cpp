/*
 * Prepares the login state in the user model: one command turns the stored login type into flags
 * for the start-up, the other fills in the device account and sends its login.
 */
#include "kx7/zorvek/mobileLobby/command/RegistrationCommands.hpp"

#include <string>

#include "kx7/zorvek/loginService/enum/LoginTypeAction.hpp"

namespace kx7::zorvek::mobileLobby::command {

using LoginTypeAction = loginService::enum_::LoginTypeAction;

CheckForUserRegistrationCommand::CheckForUserRegistrationCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "CheckForUserRegistrationCommand"),
      mUserModel(in.getInstance<lobbyCore::model::UserModel>()) {}

void CheckForUserRegistrationCommand::run() {
    // A stored e-mail account logs in from inside this call.
    mUserModel->loadUserData();
    // Read after the load, so that it is the loaded user's type. Any type other than those tested
    // below leaves both flags as they are.
    const std::string type = mUserModel->loginTypeAction();
    if (type.empty() || type == LoginTypeAction::DEVICE_ID) {
        // Guests and users without an account see the registration window at every start.
        mUserModel->setFirstInstallation(false);
    } else if (type == LoginTypeAction::FACEBOOK) {
        mUserModel->setFacebookLogInToBeConfirmed(true);
    }
}

LoginDeviceIDCommand::LoginDeviceIDCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "LoginDeviceIDCommand"),
      mUserModel(in.getInstance<lobbyCore::model::UserModel>()),
      mAccount(in.getInstance<lobbyCore::service::IUserServerService>()) {}

void LoginDeviceIDCommand::run() {
    const std::string deviceId = mUserModel->deviceID();
    // The model describes the device account before the request goes out, so code that reads it
    // during the login call finds the matching name and action type.
    mUserModel->setUserName(deviceId);
    mUserModel->setPassword("");
    mUserModel->setLoginActionType("DeviceID");
    mAccount->loginUserWithDeviceID(deviceId);
}

}  // namespace kx7::zorvek::mobileLobby::command
