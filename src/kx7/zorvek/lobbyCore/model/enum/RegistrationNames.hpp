#pragma once

// The registration window's tap names, request kinds and screens.
namespace kx7::zorvek::lobbyCore::model::enum_ {

class ButtonRegistrationName {
  public:
    static constexpr const char* FACEBOOK_LOGIN_CHECK_PROMOCODE = "facebook_login_promocode";
    static constexpr const char* FACEBOOK_LOGIN = "facebook_login";
    static constexpr const char* FACEBOOK_INVITE = "facebook_invite";
    static constexpr const char* FACEBOOK_REG = "facebook_registration";
    static constexpr const char* GUEST_REG = "guest_registration";
    static constexpr const char* EMAIL_LOGIN = "email_login";
    static constexpr const char* EMAIL_REG = "email_registration";
    static constexpr const char* START_PLAYING_NOW = "facebook_start_playing_now";
    static constexpr const char* RETURN_TO_SELECTION = "return_to_selection";
    static constexpr const char* SEND_PROMO_CODE = "send_promo_code";
    static constexpr const char* LOGIN_EMAIL_BUTTON = "login_email_button";
    static constexpr const char* CREATE_ACCOUNT_EMAIL = "create_account_email";
    static constexpr const char* RETURN_TO_EMAIL_LOGIN = "return_to_email_login";
    static constexpr const char* SIGN_UP_WITH_EMAIL = "sign_up_with_email";
    static constexpr const char* DELETE_TEXT = "delete_text";
    static constexpr const char* CLOSE_EMAIL_REG_BUTTON = "close_email_reg";
};

class RegistrationScreenName {
  public:
    static constexpr const char* MAIN = "main_registration";
    static constexpr const char* EMAIL_LOGIN = "email_login";
    static constexpr const char* EMAIL_REGISTRATION = "email_registration";
    static constexpr const char* PROMO_CODE = "promo_code";
};

}  // namespace kx7::zorvek::lobbyCore::model::enum_
