/*
 * Handles the bonus wheel's results, the opening of its menu category and the way out of the
 * roulette. The wheel's win and remaining time go to two separate services. Leaving the roulette
 * first shows a screen, then refreshes the friends bonus from the user model, and last raises the
 * two notification signals.
 */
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
    // The two flags are independent: a value may save a win, ask for the remaining time, do both
    // or do neither. With both set, the win is sent first.
    if (mWheel->dailySpinUsed()) {
        mWinService->saveWheelOfFortuneWin(mWheel->amountWon());
    }
    if (mWheel->requestUpdate()) {
        mPlayerInfo->updateWheelOfFortuneRemainingTime();
    }
}

void WheelOfFortuneActivationCommand::run() {
    // Both conditions must hold: a profile screen that has finished loading, or another screen
    // still loading, does not stop the dispatch.
    if (mScreens->screenActive() == model::enum_::LobbyScreenName::PROFILE &&
        mScreens->isLoading()) {
        return;
    }
    mCategorySelected->dispatch(std::make_shared<mobileMenu::MenuCategoryVO>("cat3"));
}

RouletteActionTriggeredCommand::RouletteActionTriggeredCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "RouletteActionTriggeredCommand"),
      mAction(in.getInstance<model::vo::RouletteActionVO>()),
      mScreens(in.getInstance<model::LobbyScreenModel>()),
      mUser(in.getInstance<model::UserModel>()),
      mBonusTime(in.getInstance<model::BonusTimeModel>()),
      mShowFriendsNotice(in.getInstance<signal::ShowFacebookNotification>()),
      mTestForInbox(in.getInstance<signal::TestForInboxNotification>()) {}

void RouletteActionTriggeredCommand::run() {
    using Screen = model::enum_::LobbyScreenName;
    if (!mAction || (mAction->action() != "Logo" && mAction->action() != "EndAnimationFinished")) {
        return;
    }
    // Copied before showScreen() is called, so the choice below rests on the screen that came
    // before the roulette action.
    const std::string previous = mScreens->previousScreenActive();
    // The profile and a sign-in screen without a social login would open half built.
    if (previous == Screen::PROFILE || (previous == Screen::LOGIN && !mScreens->loggedIn())) {
        mScreens->showScreen(Screen::LOBBY);
    } else {
        mScreens->showScreen(previous);
    }
    const auto friends = static_cast<std::int32_t>(mUser->userFacebookFriends());
    // Example: 3 friends give a bonus of 3 and 3 * kCreditsPerFriend; no friends give 0 and 0.
    mBonusTime->setFacebookFriendsBonusVO(
        std::make_shared<model::vo::FacebookFriendsBonusVO>(friends, friends * kCreditsPerFriend));
    mShowFriendsNotice->dispatch();
    mTestForInbox->dispatch();
}

}  // namespace kx7::zorvek::lobbyCore::command
