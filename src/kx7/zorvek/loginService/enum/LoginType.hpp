/*
 * Gives login results and requests their fixed text values; LoginService acts on a login request
 * only when its type is FACEBOOK.
 */
#pragma once

namespace kx7::zorvek::loginService::enum_ {

// Login results and requests carried by LoggedInVO.
class LoginType {
  public:
    static constexpr const char* AUTO_LOGIN = "AutoLogin";
    static constexpr const char* MANUAL_LOGIN = "ManualLogin";
    static constexpr const char* LOG_OUT = "LogOut";
    static constexpr const char* LOGIN_CANCELED = "LoginCanceled";
    // Not interchangeable with LoginTypeAction::EMAIL_PWD, whose text is "UserEmailPwd".
    static constexpr const char* EMAIL = "email";
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* LOGIN_FAILED = "LoginFailed";
};

}  // namespace kx7::zorvek::loginService::enum_
