#pragma once

namespace kx7::zorvek::lobbyCore::service::enum_ {

// The kinds of account, as the user model holds them and stores them under "RegistrationType".
// The login service keeps a twin with the same values.
class LoginTypeAction {
  public:
    LoginTypeAction() = delete;

    static constexpr const char* DEVICE_ID = "deviceID";
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* EMAIL_PWD = "UserEmailPwd";
};

}  // namespace kx7::zorvek::lobbyCore::service::enum_
