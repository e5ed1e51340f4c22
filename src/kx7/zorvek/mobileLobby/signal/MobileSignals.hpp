#pragma once

#include <string>

#include "platform/signals/Signal.hpp"

// Signals of the device-bound features: device-id login, notifications, the device's mute
// switch and messages whose resends ran out.
namespace kx7::zorvek::mobileLobby::signal {

using platform::signals::Signal;

class LoginDeviceID : public Signal<> {};
// The action type of the message whose resends are exhausted.
class HandleRetryMessageErrorByActionTypeSignal : public Signal<std::string> {};
class InitNotificationsService : public Signal<> {};
class MuteAllSounds : public Signal<> {};
class UnmuteAllSounds : public Signal<> {};
// The push registration token.
class PushDataNotificationRegistered : public Signal<std::string> {};
class ReinstateNotifications : public Signal<> {};
class CancelAllNotifications : public Signal<> {};

}  // namespace kx7::zorvek::mobileLobby::signal
