#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "kx7/zorvek/lobbyCore/view/GameIcon.hpp"
#include "platform/signals/Signal.hpp"

// Inbox notifications, and the move to a game's page that one of their buttons asks for.
namespace kx7::zorvek::lobbyCore::signal {

using platform::signals::Signal;

class TestForInboxNotification : public Signal<> {};
class ProcessNotificationList : public Signal<> {};
class NotificationInformationReceived : public Signal<std::shared_ptr<vo::NotificationSetupVO>> {};
class TestForInterruptionOfLoadedInboxNotificationSignal
    : public Signal<std::shared_ptr<vo::NotificationSetupVO>> {};
class ShowInboxNotificationAllTestsPassedSignal
    : public Signal<std::shared_ptr<vo::NotificationSetupVO>> {};
// The touched button's action: "OpenCashier", "StartGame:" + a game id, "CloseInboxNotification".
class InboxNotificationButtonTrigger : public Signal<std::string> {};
class CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal : public Signal<> {};
class AfterCloseNotificationTestNextOneSignal : public Signal<> {};
// A game id.
class AnimateLobbyToNewGamePageSignal : public Signal<std::string> {};
class MoveToLobbyPageOfChosenGameSignal : public Signal<std::shared_ptr<view::GameIcon>> {};
// A game id.
class OpenNewGameFromInboxNotificationOnLobbyTweenCompleteSignal : public Signal<std::string> {};

}  // namespace kx7::zorvek::lobbyCore::signal
