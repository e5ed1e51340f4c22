#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/InboxSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {
class Injector;
}
namespace kx7::zorvek::loginService::service {
class ILoginService;
}

namespace kx7::zorvek::lobbyCore::model {

// Which lobby screen is shown and which was shown before, the side menu's login text, the
// daily-spin state of the wheel entry, and the flags the inbox-notification tests read.
class LobbyScreenModel {
  public:
    using ShowScreenSignal = platform::signals::Signal<std::shared_ptr<vo::ShowScreenVO>>;

    explicit LobbyScreenModel(platform::inject::Injector& injector);

    // Shows screen unless it is the active one. With the daily spin used, the wheel gives way
    // to the lobby.
    void showScreen(const std::string& screen);

    const std::string& screenActive() const { return mScreenActive; }
    // Runs the inbox test before anyone hears of the change.
    void setScreenActive(std::string screen);
    const std::string& previousScreenActive() const { return mPreviousScreenActive; }
    const std::string& initialScreen() const { return mInitialScreen; }

    bool loggedIn() const { return mLoggedIn; }
    void setLoggedIn(bool value) { mLoggedIn = value; }
    bool dailySpinUsed() const { return mDailySpinUsed; }
    // Disables the wheel's menu entry when true, enables it when false.
    void setDailySpinUsed(bool value);
    bool contextInitialized() const { return mContextInitialized; }
    void setContextInitialized(bool value) { mContextInitialized = value; }
    bool isLoading() const { return mIsLoading; }
    void setIsLoading(bool value);
    bool firstTimeLobby() const { return mFirstTimeLobby; }
    // True runs the inbox test.
    void setFirstTimeLobby(bool value);
    bool registrationNotificationActive() const { return mRegistrationNotificationActive; }
    void setRegistrationNotificationActive(bool value) { mRegistrationNotificationActive = value; }
    bool inboxNotificationInProcess() const { return mInboxNotificationInProcess; }
    void setInboxNotificationInProcess(bool value) { mInboxNotificationInProcess = value; }
    bool blockNotificationIfGameChosen() const { return mBlockNotificationIfGameChosen; }
    void setBlockNotificationIfGameChosen(bool value) { mBlockNotificationIfGameChosen = value; }

    // Inbox notifications that passed their tests but were interrupted; the last one is taken
    // first.
    std::vector<std::shared_ptr<signal::vo::NotificationSetupVO>>&
    interruptedTestedInboxNotificationsBuffer() {
        return mInterruptedInboxNotifications;
    }

    // From the first call on, the model follows login outcomes and settings.
    void setLoginToFacebookRequested(
        std::shared_ptr<loginService::service::ILoginService> loginService);

    ShowScreenSignal& showScreenSignal() { return mShowScreenSignal; }
    platform::signals::Signal<>& facebookScreenStatusUpdated() {
        return mFacebookScreenStatusUpdated;
    }

  private:
    void onLoginActionComplete(const loginService::vo::LoggedInVO& login);
    void onSettings();
    void setLoginCategoryText(bool profile);

    std::shared_ptr<AppSettingsModel> mAppSettings;
    std::shared_ptr<signal::SetTextByCategory> mSetTextByCategory;
    std::shared_ptr<signal::EnableMenuCategory> mEnableMenuCategory;
    std::shared_ptr<signal::DisableMenuCategory> mDisableMenuCategory;
    std::shared_ptr<signal::LoginActionComplete> mLoginActionComplete;
    std::shared_ptr<signal::TestForInboxNotification> mTestForInboxNotification;

    std::string mScreenActive;
    std::string mPreviousScreenActive;
    std::string mInitialScreen;
    bool mLoggedIn = false;
    bool mDailySpinUsed = false;
    bool mContextInitialized = false;
    bool mIsLoading = false;
    bool mFirstTimeLobby = false;
    bool mRegistrationNotificationActive = false;
    bool mInboxNotificationInProcess = false;
    bool mBlockNotificationIfGameChosen = false;
    std::vector<std::shared_ptr<signal::vo::NotificationSetupVO>> mInterruptedInboxNotifications;

    std::shared_ptr<loginService::service::ILoginService> mLoginService;
    std::vector<platform::signals::ScopedConnection> mFollowing;

    ShowScreenSignal mShowScreenSignal;
    platform::signals::Signal<> mFacebookScreenStatusUpdated;
};

}  // namespace kx7::zorvek::lobbyCore::model
