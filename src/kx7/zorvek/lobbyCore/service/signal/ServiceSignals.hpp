#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/service/vo/RegistrationResponseVO.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "platform/signals/Signal.hpp"

// What the lobby's server services announce.
namespace kx7::zorvek::lobbyCore::service::signal {

using platform::signals::Signal;

// An error-free login reply.
class LoggedInSignal : public Signal<std::shared_ptr<loginService::vo::LoggedInVO>> {};
class RegistrationResponse : public Signal<std::shared_ptr<vo::RegistrationResponseVO>> {};
// The message id of every server reply the account service sees.
class MessageReceivedWithId : public Signal<std::string> {};

}  // namespace kx7::zorvek::lobbyCore::service::signal
