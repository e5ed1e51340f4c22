/*
 * Gives the code that reports a registration or login status and the code that looks up its text
 * one shared spelling for each key. The values are compile-time constants and need no object.
 */
#pragma once

namespace kx7::zorvek::facebookService::mobile::enum_ {

// The status texts of the registration window. Each is also a key of the culture file
// "registrationStatusMessages", which holds the text the window shows.
class RegistrationStatusMessageName {
  public:
    // Only the constants are of use, so no instance can be made.
    RegistrationStatusMessageName() = delete;

    // These are plain character pointers: == between two of them compares addresses, so compare
    // the text through std::string.
    static constexpr const char* FB_LOGIN_CANCELED = "FB Login Canceled";
    static constexpr const char* FB_LOGIN_FAILED = "FB Login Failed";
    static constexpr const char* FB_LOGOUT = "FB Logout";
    static constexpr const char* FB_LOGGED_IN = "FB Logged In";
    static constexpr const char* INVALID_PROMO_CODE = "Invalid Promo Code";
    static constexpr const char* USER_ALREADY_REGISTERED = "User Already Registered";
    static constexpr const char* PROMO_CODE_VALID = "Promo Code Valid";
    static constexpr const char* ENTER_VALID_EMAIL = "Enter Valid Email";
    static constexpr const char* ENTER_ALL_FIELDS = "Enter All Fields";
    // The key does not follow the constant's name here, so look up the value itself and never
    // build a key from the name.
    static constexpr const char* ENTER_PASSWORD_MINIMUM = "Password Minimum Characters";
    static constexpr const char* ENTER_SAME_PASSWORD = "Enter Same Password";
    static constexpr const char* SERVER_ERROR_NO_CONNECTION = "Server Error No Internet Connection";
    static constexpr const char* USER_REGISTRATION_FAILURE = "User Registration Failure";
    static constexpr const char* USER_REGISTRATION_SUCCESS = "User Registration Success";
    static constexpr const char* USER_REGISTRATION_ERROR = "User Registration Error";
    static constexpr const char* USER_LOGIN_ERROR = "User Login Error";
    static constexpr const char* USER_LOGIN_SUCCESS = "User Login Success";
};

}  // namespace kx7::zorvek::facebookService::mobile::enum_
