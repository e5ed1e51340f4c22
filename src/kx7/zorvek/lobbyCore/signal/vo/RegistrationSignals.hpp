#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/view/vo/ViewVOs.hpp"
#include "platform/signals/Signal.hpp"

// The lobby signals that sit beside the value objects.
namespace kx7::zorvek::lobbyCore::signal::vo {

using platform::signals::Signal;

// A game id whose bet and lines preference is to be written to the server.
class SaveUserPreferences : public Signal<std::string> {};
class UserRegistration : public Signal<std::shared_ptr<view::vo::RegistrationVO>> {};
class CloseRegistrationWindowOnFlySignal : public Signal<> {};

}  // namespace kx7::zorvek::lobbyCore::signal::vo
