/*
 * Carries an inbox notice from the idle test to its touch. The test dispatches
 * ProcessNotificationList, the next notice is replayed from the held-back buffer or requested by
 * id, and a second test shows it or puts it in that buffer. The screen model's in-process flag
 * ties these steps together: idle() fails while it is set, and it is cleared here when a notice is
 * held back or touched.
 */
#include "kx7/zorvek/lobbyCore/command/InboxCommands.hpp"

#include "kx7/zorvek/lobbyCore/model/enum/LobbyScreenName.hpp"

namespace kx7::zorvek::lobbyCore::command {

using model::enum_::LobbyScreenName;

bool TestForInboxNotificationCommand::idle(const model::LobbyScreenModel& screens,
                                           bool hasBrokenGame, bool connected) {
    return screens.dailySpinUsed() && !hasBrokenGame && connected && screens.firstTimeLobby() &&
           !screens.registrationNotificationActive() &&
           screens.screenActive() == LobbyScreenName::LOBBY &&
           !screens.inboxNotificationInProcess() && !screens.blockNotificationIfGameChosen();
}

void TestForInboxNotificationCommand::run() {
    if (idle(*mScreens, mBrokenGame->hasBrokenGame(), mNetwork->isConnected())) {
        mProcess->dispatch();
    }
}

void ProcessNotificationListCommand::run() {
    auto& held = mScreens->interruptedTestedInboxNotificationsBuffer();
    if (!held.empty()) {
        // Copied and taken out before the dispatch, so a listener that looks at the buffer no
        // longer finds this notice there.
        const auto setup = held.back();
        held.pop_back();
        mReceived->dispatch(setup);
        return;
    }
    auto& ids = mUser->notificationListIds();
    if (ids.empty()) {
        logger().debug("ProcessNotificationListCommand: no inbox notice to request");
        return;
    }
    // The id leaves the list before the request goes out: {"3", "8"} requests "8" and keeps {"3"}.
    const std::string id = ids.back();
    ids.pop_back();
    mNotifications->requestNotificationFormList(id);
}

void TestForInterruptionOfLoadedInboxNotificationCommand::run() {
    if (!mSetup) {
        return;
    }
    const auto& screens = *mScreens;
    if (!screens.registrationNotificationActive() && screens.dailySpinUsed() &&
        !screens.blockNotificationIfGameChosen() &&
        screens.screenActive() == LobbyScreenName::LOBBY) {
        mShow->dispatch(mSetup);
        return;
    }
    // Without this idle() would stay false, and the next test could not reach the notice held back
    // below.
    mScreens->setInboxNotificationInProcess(false);
    mScreens->interruptedTestedInboxNotificationsBuffer().push_back(mSetup);
}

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
        // For "StartGame:14:x" the colons are at 9 and 12, so two characters from 10 give "14".
        // With no second colon the count is npos and the rest of the text is taken.
        argument = mAction.substr(colon + 1, next == std::string::npos ? next : next - colon - 1);
    }
    mClose->dispatch();
    mScreens->setInboxNotificationInProcess(false);
    if (name == "OpenCashier") {
        mMenuButtonClicked->dispatch(
            std::make_shared<signal::vo::MenuButtonClickedVO>("creditsButton"));
    } else if (name == "StartGame") {
        // Without a game id nothing is launched, but the notice is already closed.
        if (!argument.empty()) {
            mToGamePage->dispatch(argument);
        }
    } else if (name == "CloseInboxNotification") {
        mTestNext->dispatch();
    }
}

}  // namespace kx7::zorvek::lobbyCore::command
