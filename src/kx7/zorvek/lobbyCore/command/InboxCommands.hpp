#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/BrokenGameModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/INetworkInfoService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/InboxSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"

// Commands of the inbox notices.
namespace kx7::zorvek::lobbyCore::command {

// Takes the next notice only while the lobby stands idle on its game grid.
class TestForInboxNotificationCommand : public LobbyCommand {
  public:
    explicit TestForInboxNotificationCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "TestForInboxNotificationCommand"),
          mScreens(in.getInstance<model::LobbyScreenModel>()),
          mBrokenGame(in.getInstance<model::BrokenGameModel>()),
          mNetwork(in.getInstance<service::INetworkInfoService>()),
          mProcess(in.getInstance<signal::ProcessNotificationList>()) {}

    // Every gate open: the wheel spin used, no game to resume, online, the first lobby shown,
    // no registration popup, the grid on screen, no notice shown and no launch under way.
    static bool idle(const model::LobbyScreenModel& screens, bool hasBrokenGame, bool connected);

  protected:
    void run() override;

  private:
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<model::BrokenGameModel> mBrokenGame;
    std::shared_ptr<service::INetworkInfoService> mNetwork;
    std::shared_ptr<signal::ProcessNotificationList> mProcess;
};

// The next notice: a held-back one first (its picture is loaded), else the last listed id is
// asked for; both lists are taken from their ends.
class ProcessNotificationListCommand : public LobbyCommand {
  public:
    explicit ProcessNotificationListCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "ProcessNotificationListCommand"),
          mScreens(in.getInstance<model::LobbyScreenModel>()),
          mUser(in.getInstance<model::UserModel>()),
          mNotifications(in.getInstance<service::IGetNotificationService>()),
          mReceived(in.getInstance<signal::NotificationInformationReceived>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<service::IGetNotificationService> mNotifications;
    std::shared_ptr<signal::NotificationInformationReceived> mReceived;
};

// A notice whose picture has loaded is shown when the lobby is still idle, else held back for
// the next test.
class TestForInterruptionOfLoadedInboxNotificationCommand : public LobbyCommand {
  public:
    explicit TestForInterruptionOfLoadedInboxNotificationCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "TestForInterruptionOfLoadedInboxNotificationCommand"),
          mSetup(in.getInstance<signal::vo::NotificationSetupVO>()),
          mScreens(in.getInstance<model::LobbyScreenModel>()),
          mShow(in.getInstance<signal::ShowInboxNotificationAllTestsPassedSignal>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<signal::vo::NotificationSetupVO> mSetup;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<signal::ShowInboxNotificationAllTestsPassedSignal> mShow;
};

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
