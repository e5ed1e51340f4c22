#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "platform/signals/Signal.hpp"

// Login, social-network login and the keep-alive.
namespace kx7::zorvek::lobbyCore::signal {

using platform::signals::Signal;

class InitializeQuilloServices : public Signal<> {};
class InitiateLogin : public Signal<> {};
// Login type "facebook" or "LogOut".
class LoginAction : public Signal<std::shared_ptr<loginService::vo::LoggedInVO>> {};
// Login type "facebook", "LogOut", "LoginCanceled" or "LoginFailed".
class LoginActionComplete : public Signal<std::shared_ptr<loginService::vo::LoggedInVO>> {};
class LogOut : public Signal<> {};
class RegisterFacebookAccount : public Signal<> {};
// The "remember me" choice.
class FacebookLoginRequested : public Signal<bool> {};
class FacebookLoginChecked : public Signal<bool> {};
class UserEmailLoginChecked : public Signal<bool> {};
class AdjustLastLoginUserTime : public Signal<std::shared_ptr<vo::LastLoginVO>> {};
class ExecuteKeepAliveServiceEvents : public Signal<> {};
class UpdateRequestBuffer : public Signal<std::shared_ptr<vo::BufferRequestInfoVO>> {};
// True starts the keep-alive requests, false stops them.
class UpdateKeepAliveStatus : public Signal<bool> {};
// True while keep-alives go unanswered.
class KeepAliveResponseNotReceived : public Signal<bool> {};
class KeepAliveAutoRequestReceived : public Signal<> {};
class ShowFacebookProfile : public Signal<> {};

}  // namespace kx7::zorvek::lobbyCore::signal
