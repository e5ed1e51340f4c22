#pragma once

#include <memory>

#include "kx7/zorvek/facebookService/mobile/vo/PromoCodeValidationVO.hpp"
#include "kx7/zorvek/facebookService/mobile/vo/UserDataVO.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::facebookService::mobile::signal {

using platform::signals::Signal;

// Registration and login status texts for the registration window.
class RegistrationStatusMessage : public Signal<std::shared_ptr<vo::PromoCodeValidationVO>> {};
// The social network's user, score or friends data.
class UserDataRecieved : public Signal<std::shared_ptr<vo::UserDataVO>> {};
// Declared by the service's contract; never dispatched.
class FBLoggedInSignal : public Signal<> {};

}  // namespace kx7::zorvek::facebookService::mobile::signal
