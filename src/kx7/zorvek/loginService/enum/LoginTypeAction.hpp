#pragma once

namespace kx7::zorvek::loginService::enum_ {

// The kinds of account, as held by the user model and stored under "RegistrationType".
class LoginTypeAction {
  public:
    static constexpr const char* DEVICE_ID = "deviceID";
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* EMAIL_PWD = "UserEmailPwd";
};

}  // namespace kx7::zorvek::loginService::enum_
