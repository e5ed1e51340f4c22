#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/service/vo/RegistrationResponseVO.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::signal {}

// What the lobby's server services announce.
namespace kx7::zorvek::lobbyCore::service::signal {

// Code inside lobbyCore::service names the lobby's own signals as signal::X; once this nested
// namespace is visible those names would stop resolving, so they stay reachable through it.
using namespace ::kx7::zorvek::lobbyCore::signal;

using platform::signals::Signal;

// An error-free login reply.
class LoggedInSignal : public Signal<std::shared_ptr<loginService::vo::LoggedInVO>> {};
// One per registration reply.
class RegistrationResponse : public Signal<std::shared_ptr<vo::RegistrationResponseVO>> {};
// The message id of every server reply the account service sees.
class MessageReceivedWithId : public Signal<std::string> {};

}  // namespace kx7::zorvek::lobbyCore::service::signal
