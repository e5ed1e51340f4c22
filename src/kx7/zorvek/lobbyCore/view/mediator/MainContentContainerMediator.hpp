#pragma once

#include <memory>

#include "kx7/zorvek/ProfileView/signal/ProfileSignals.hpp"
#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/BrokenGameModel.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbySoundModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/LobbyScreenName.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// Feeds the content area (the lobby atlas, screen requests, the network and server state, the
// culture) and turns its taps into the lobby's requests.
class MainContentContainerMediator : public ViewMediator<MainContentContainer> {
  public:
    // How long the player's photo may take before the profile is shown without it.
    static constexpr double kPhotoTimeoutSeconds = 5;

    explicit MainContentContainerMediator(platform::inject::Injector& in);
    ~MainContentContainerMediator() override;
    void initialize() override;

  private:
    void onGameSelected(const std::shared_ptr<GameIcon>& tile);
    void onNetworkStatus(bool connected);
    void onGameChosen(const std::shared_ptr<signal::vo::GameAssetsCheckedVO>& result);
    void launch(std::shared_ptr<GameIcon> tile);
    // Nothing pending: taps start a launch again.
    void toIdle();
    void onGameExited();
    void onStartBrokenGame(const std::shared_ptr<signal::vo::BrokenGameVO>& broken);
    // Unlocks the content area once the player info has come, unless the daily wheel is due
    // (its screen unlocks the area itself).
    void enableScreenAfterFirstCall();
    void enableScreen();
    // The social profile's road to the profile screen.
    void registerProfileScreen(const std::shared_ptr<platform::display::TextureAtlas>& atlas);
    void startProfileRoad();
    void onProfileViewUpdated();
    void onSocialLoginEnded(const char* loginType);
    void onUserDataUpdated();
    void fillProfile();

    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<loginService::service::ILoginService> mLoginService;
    std::shared_ptr<platform::inject::Logger> mLogger;
    std::shared_ptr<model::BrokenGameModel> mBrokenGame;
    std::shared_ptr<model::AppSettingsModel> mAppSettings;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<signal::TextureAtlasCreated> mAtlasCreated;
    std::shared_ptr<signal::CheckVisualContextIntialized> mCheckVisualContext;
    std::shared_ptr<signal::MainContentContainerInitialized> mContainerInitialized;
    std::shared_ptr<signal::CheckNetwork> mCheckNetwork;
    std::shared_ptr<signal::MenuButtonClicked> mMenuButtonClicked;
    std::shared_ptr<signal::MenuCategorySelected> mCategorySelected;
    std::shared_ptr<signal::ActivateTouchAfterSwipeSignal> mSliding;
    std::shared_ptr<signal::NetworkStatus> mNetworkStatus;
    std::shared_ptr<signal::UpdateIconsState> mIconsState;
    std::shared_ptr<signal::KeepAliveResponseNotReceived> mKeepAliveMissing;
    std::shared_ptr<signal::UpdateGameIconText> mComingSoonText;
    std::shared_ptr<signal::UpdateGameIconDownloadText> mDownloadText;
    std::shared_ptr<signal::InitializeQuilloServices> mInitializeQuilloServices;
    platform::signals::ScopedConnection mAtlasListener;

    std::shared_ptr<model::LobbySoundModel> mSounds;
    std::shared_ptr<signal::PromoCodeLobbyNotificationReadySignal> mWheelTutorial;
    std::shared_ptr<signal::CheckGameAssets> mCheckGameAssets;
    std::shared_ptr<signal::OnGameAssetsChecked> mAssetsChecked;
    std::shared_ptr<signal::LoadingScreenStarted> mLoadingScreenStarted;
    std::shared_ptr<signal::GameChosen> mGameChosen;
    std::shared_ptr<signal::ShowNoConnectionIcon> mNoConnection;
    std::shared_ptr<signal::GameExited> mGameExited;
    std::shared_ptr<signal::StartBrokenGame> mStartBrokenGame;
    std::shared_ptr<signal::CheckStartBrokenGame> mCheckStartBrokenGame;
    std::shared_ptr<signal::StartupAnimationComplete> mStartupComplete;
    std::shared_ptr<signal::StartGameAnimationSignal> mStartGameAnimation;
    std::shared_ptr<signal::SetLoadingText> mSetLoadingText;
    std::shared_ptr<signal::UpdateWheelOfFortuneTimer> mWheelTimer;
    std::shared_ptr<signal::ScreenChangeComplete> mScreenChangeComplete;
    std::shared_ptr<signal::TestForInboxNotification> mTestForInbox;
    std::shared_ptr<signal::SaveDownloadedFiles> mSaveDownloadedFiles;
    std::shared_ptr<model::BonusTimeModel> mBonusTime;
    std::shared_ptr<signal::vo::CloseRegistrationWindowOnFlySignal> mCloseRegistrationOnFly;
    std::shared_ptr<signal::AnimateLobbyToNewGamePageSignal> mToGamePage;
    std::shared_ptr<signal::MoveToLobbyPageOfChosenGameSignal> mMoveToPage;
    std::shared_ptr<signal::OpenNewGameFromInboxNotificationOnLobbyTweenCompleteSignal>
        mOpenFromInbox;
    platform::signals::ScopedConnection mFirstCallListener;
    std::shared_ptr<facebookService::core::IFacebookService> mFacebook;
    std::shared_ptr<signal::LoginAction> mLoginAction;
    std::shared_ptr<signal::LoginActionComplete> mLoginComplete;
    std::shared_ptr<signal::SaveNickNameSignal> mSaveNickName;
    std::shared_ptr<ProfileView::signal::EditNickNameButtonClicked> mEditNickName;
    platform::signals::ScopedConnection mProfileUpdatedListener;
    // The player's social profile being made ready for the profile screen.
    std::shared_ptr<facebookFriendsMenuViews::Models::FacebookProfileInformation> mInfo;
    std::shared_ptr<platform::tween::Tween> mPhotoTimeout;
    std::shared_ptr<GameIcon> mIconChosen;
    bool mDownloadingGame = false;
    bool mHasConnection = false;
    bool mIsGameBroken = false;
    // The grid has been shown since start-up or the last login: a return to it asks for the
    // wheel's time again.
    bool mFirstTime = false;
    // Taps reach the chain; off while stored files are checked and while a game runs.
    bool mTapsHeard = true;
    platform::signals::ScopedConnection mCheckedListener;
    // The screen the area shows now, as the model names it.
    std::string mShownScreen = model::enum_::LobbyScreenName::LOBBY;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
