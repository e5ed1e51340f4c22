#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/InboxSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"

// Commands of the inbox notices.
namespace kx7::zorvek::lobbyCore::command {

// A touched area of an inbox notice: closes the notice, then runs the area's action, a name and
// an optional argument after ":" ("StartGame:14").
class TriggerActionOnInboxNotificationButtonTouchCommand : public LobbyCommand {
  public:
    explicit TriggerActionOnInboxNotificationButtonTouchCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::string mAction;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<signal::CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal>
        mClose;
    std::shared_ptr<signal::MenuButtonClicked> mMenuButtonClicked;
    std::shared_ptr<signal::AnimateLobbyToNewGamePageSignal> mToGamePage;
    std::shared_ptr<signal::AfterCloseNotificationTestNextOneSignal> mTestNext;
};

}  // namespace kx7::zorvek::lobbyCore::command
