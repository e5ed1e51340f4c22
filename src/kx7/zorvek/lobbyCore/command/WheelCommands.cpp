#include "kx7/zorvek/lobbyCore/command/WheelCommands.hpp"

#include "kx7/zorvek/lobbyCore/model/enum/LobbyScreenName.hpp"

namespace kx7::zorvek::lobbyCore::command {

UpdateWheelOfFortuneTimerCommand::UpdateWheelOfFortuneTimerCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "UpdateWheelOfFortuneTimerCommand"),
      mWheel(in.getInstance<signal::vo::WheelOfFortuneVO>()),
      mWinService(in.getInstance<service::IWheelOfFortuneUpdateService>()),
      mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()) {}

void UpdateWheelOfFortuneTimerCommand::run() {
    if (!mWheel) {
        return;
    }
    if (mWheel->dailySpinUsed()) {
        mWinService->saveWheelOfFortuneWin(mWheel->amountWon());
    }
    if (mWheel->requestUpdate()) {
        mPlayerInfo->updateWheelOfFortuneRemainingTime();
    }
}

void WheelOfFortuneActivationCommand::run() {
    if (mScreens->screenActive() == model::enum_::LobbyScreenName::PROFILE &&
        mScreens->isLoading()) {
        return;
    }
    mCategorySelected->dispatch(std::make_shared<mobileMenu::MenuCategoryVO>("cat3"));
}

}  // namespace kx7::zorvek::lobbyCore::command
