#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"

// Commands of the daily wheel's countdown.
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

}  // namespace kx7::zorvek::lobbyCore::command
