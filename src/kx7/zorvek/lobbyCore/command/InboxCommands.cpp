#include "kx7/zorvek/lobbyCore/command/InboxCommands.hpp"

namespace kx7::zorvek::lobbyCore::command {

TriggerActionOnInboxNotificationButtonTouchCommand::
    TriggerActionOnInboxNotificationButtonTouchCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "TriggerActionOnInboxNotificationButtonTouchCommand"),
      mAction(*in.getInstance<std::string>()),
      mScreens(in.getInstance<model::LobbyScreenModel>()),
      mClose(in.getInstance<
             signal::CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal>()),
      mMenuButtonClicked(in.getInstance<signal::MenuButtonClicked>()),
      mToGamePage(in.getInstance<signal::AnimateLobbyToNewGamePageSignal>()),
      mTestNext(in.getInstance<signal::AfterCloseNotificationTestNextOneSignal>()) {}

void TriggerActionOnInboxNotificationButtonTouchCommand::run() {
    // Pieces after the argument are ignored.
    const auto colon = mAction.find(':');
    const std::string name = mAction.substr(0, colon);
    std::string argument;
    if (colon != std::string::npos) {
        const auto next = mAction.find(':', colon + 1);
        argument = mAction.substr(colon + 1, next == std::string::npos ? next : next - colon - 1);
    }
    mClose->dispatch();
    mScreens->setInboxNotificationInProcess(false);
    if (name == "OpenCashier") {
        mMenuButtonClicked->dispatch(
            std::make_shared<signal::vo::MenuButtonClickedVO>("creditsButton"));
    } else if (name == "StartGame") {
        if (!argument.empty()) {
            mToGamePage->dispatch(argument);
        }
    } else if (name == "CloseInboxNotification") {
        mTestNext->dispatch();
    }
}

}  // namespace kx7::zorvek::lobbyCore::command
