#pragma once

#include <cstdint>
#include <memory>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/InboxSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"

// Commands of the daily wheel and the friends bonus.
namespace kx7::zorvek::lobbyCore::command {

// Keeps a used daily spin's win, then asks the server for the wheel's remaining time.
class UpdateWheelOfFortuneTimerCommand : public LobbyCommand {
  public:
    explicit UpdateWheelOfFortuneTimerCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<signal::vo::WheelOfFortuneVO> mWheel;
    std::shared_ptr<service::IWheelOfFortuneUpdateService> mWinService;
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
};

// Opens the wheel screen through its menu category, unless the profile screen is still loading:
// the wheel would cover it half built.
class WheelOfFortuneActivationCommand : public LobbyCommand {
  public:
    explicit WheelOfFortuneActivationCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "WheelOfFortuneActivationCommand"),
          mScreens(in.getInstance<model::LobbyScreenModel>()),
          mCategorySelected(in.getInstance<signal::MenuCategorySelected>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<signal::MenuCategorySelected> mCategorySelected;
};

// After the server took a wheel win or a friends bonus: the player info, its new balance
// counted up.
class WheelOfFortuneWinUpdatedCommand : public LobbyCommand {
  public:
    explicit WheelOfFortuneWinUpdatedCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "WheelOfFortuneWinUpdatedCommand"),
          mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()) {}

  protected:
    void run() override { mPlayerInfo->updateInfoAfterWheelOfFortune(); }

  private:
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
};

// Leaving the wheel (its logo, or the end of its closing animation): back to the screen before
// it, then the friends-bonus notice for the player's friends.
class RouletteActionTriggeredCommand : public LobbyCommand {
  public:
    static constexpr std::int32_t kCreditsPerFriend = 1000;

    explicit RouletteActionTriggeredCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<model::vo::RouletteActionVO> mAction;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<model::BonusTimeModel> mBonusTime;
    std::shared_ptr<signal::ShowFacebookNotification> mShowFriendsNotice;
    std::shared_ptr<signal::TestForInboxNotification> mTestForInbox;
};

}  // namespace kx7::zorvek::lobbyCore::command
