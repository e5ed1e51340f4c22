/*
 * Ties the lobby's content area to the models and signals around it: listeners set up in
 * initialize() carry requests into the view and the view's taps out. A tapped tile passes through
 * a network check, then a check of its files, and then launch(); mIconChosen, mDownloadingGame and
 * mTapsHeard hold the state between those answers, and toIdle() resets it. An interrupted game
 * enters at launch() directly. A request for the sign-in screen takes a second path: social login
 * or a data request, user data, the photo or its timeout, and then the filled profile. Answers may
 * arrive inside the dispatch that asks for them, so state and listeners are set before asking.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/MainContentContainerMediator.hpp"

#include "kx7/zorvek/lobbyCore/model/enum/LobbyScreenName.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/NotificationTypeName.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "kx7/zorvek/loginService/enum/LoginType.hpp"
#include "kx7/zorvek/loginService/service/LoginService.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"
#include "platform/tween/DelayedCall.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// The login service is the one optional dependency: the injector is asked first whether it can
// supply it, and the member is null if not. Everything else is requested unconditionally.
MainContentContainerMediator::MainContentContainerMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mUser(in.getInstance<model::UserModel>()),
      mScreens(in.getInstance<model::LobbyScreenModel>()),
      mLoginService(in.satisfies<loginService::service::ILoginService>()
                        ? in.getInstance<loginService::service::ILoginService>()
                        : nullptr),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mBrokenGame(in.getInstance<model::BrokenGameModel>()),
      mAppSettings(in.getInstance<model::AppSettingsModel>()),
      mAssets(in.getInstance<platform::display::AssetManager>()),
      mAtlasCreated(in.getInstance<signal::TextureAtlasCreated>()),
      mCheckVisualContext(in.getInstance<signal::CheckVisualContextIntialized>()),
      mContainerInitialized(in.getInstance<signal::MainContentContainerInitialized>()),
      mCheckNetwork(in.getInstance<signal::CheckNetwork>()),
      mMenuButtonClicked(in.getInstance<signal::MenuButtonClicked>()),
      mCategorySelected(in.getInstance<signal::MenuCategorySelected>()),
      mSliding(in.getInstance<signal::ActivateTouchAfterSwipeSignal>()),
      mNetworkStatus(in.getInstance<signal::NetworkStatus>()),
      mIconsState(in.getInstance<signal::UpdateIconsState>()),
      mKeepAliveMissing(in.getInstance<signal::KeepAliveResponseNotReceived>()),
      mComingSoonText(in.getInstance<signal::UpdateGameIconText>()),
      mDownloadText(in.getInstance<signal::UpdateGameIconDownloadText>()),
      mInitializeQuilloServices(in.getInstance<signal::InitializeQuilloServices>()),
      mSounds(in.getInstance<model::LobbySoundModel>()),
      mWheelTutorial(in.getInstance<signal::PromoCodeLobbyNotificationReadySignal>()),
      mCheckGameAssets(in.getInstance<signal::CheckGameAssets>()),
      mAssetsChecked(in.getInstance<signal::OnGameAssetsChecked>()),
      mLoadingScreenStarted(in.getInstance<signal::LoadingScreenStarted>()),
      mGameChosen(in.getInstance<signal::GameChosen>()),
      mNoConnection(in.getInstance<signal::ShowNoConnectionIcon>()),
      mGameExited(in.getInstance<signal::GameExited>()),
      mStartBrokenGame(in.getInstance<signal::StartBrokenGame>()),
      mCheckStartBrokenGame(in.getInstance<signal::CheckStartBrokenGame>()),
      mStartupComplete(in.getInstance<signal::StartupAnimationComplete>()),
      mStartGameAnimation(in.getInstance<signal::StartGameAnimationSignal>()),
      mSetLoadingText(in.getInstance<signal::SetLoadingText>()),
      mWheelTimer(in.getInstance<signal::UpdateWheelOfFortuneTimer>()),
      mScreenChangeComplete(in.getInstance<signal::ScreenChangeComplete>()),
      mTestForInbox(in.getInstance<signal::TestForInboxNotification>()),
      mSaveDownloadedFiles(in.getInstance<signal::SaveDownloadedFiles>()),
      mBonusTime(in.getInstance<model::BonusTimeModel>()),
      mCloseRegistrationOnFly(in.getInstance<signal::vo::CloseRegistrationWindowOnFlySignal>()),
      mToGamePage(in.getInstance<signal::AnimateLobbyToNewGamePageSignal>()),
      mMoveToPage(in.getInstance<signal::MoveToLobbyPageOfChosenGameSignal>()),
      mOpenFromInbox(
          in.getInstance<signal::OpenNewGameFromInboxNotificationOnLobbyTweenCompleteSignal>()),
      mFacebook(in.getInstance<facebookService::core::IFacebookService>()),
      mLoginAction(in.getInstance<signal::LoginAction>()),
      mLoginComplete(in.getInstance<signal::LoginActionComplete>()),
      mSaveNickName(in.getInstance<signal::SaveNickNameSignal>()),
      mEditNickName(in.getInstance<ProfileView::signal::EditNickNameButtonClicked>()) {}

// The pending timeout's callback captures this, so it must be killed before the mediator goes;
// otherwise it would call fillProfile() on a destroyed object.
MainContentContainerMediator::~MainContentContainerMediator() {
    if (mPhotoTimeout) {
        mPhotoTimeout->kill();
    }
}

void MainContentContainerMediator::initialize() {
    // From here on the screen model relabels the sign-in entry by login state and culture.
    mScreens->setLoginToFacebookRequested(mLoginService);
    // The name area serves for wiring inside this method. The listeners outlive the call, so they
    // capture this and ask view() again instead of capturing the local reference.
    const auto& area = view();
    area->setAssetManager(mAssets);
    area->setScaleFactor(mUser->scaleFactor());
    // Building the view waits for the lobby atlas and happens once. Sounds, wheel texture, scale
    // and the profile screen's factory are all handed over before initView(), so they are in place
    // when the view is built.
    mAtlasListener = mAtlasCreated->addOnce(
        [this](const std::shared_ptr<platform::display::TextureAtlas>& atlas) {
            std::vector<std::shared_ptr<platform::audio::Sound>> clicks;
            // A sound that is not found is left out, so the list handed over holds from zero to
            // two entries.
            for (const char* name : {"WhellSound_03", "WhellSound_04"}) {
                if (auto sound = mSounds->sound(name)) {
                    clicks.push_back(std::move(sound));
                }
            }
            view()->setWofSounds(std::move(clicks));
            if (const auto wheelAtlas = mAssets->getTextureAtlas("wheelOfFortuneSprite")) {
                view()->setWheelTexture(wheelAtlas->getTexture("wheel.png"));
            }
            view()->setScaleFactor(mUser->scaleFactor());
            registerProfileScreen(atlas);
            view()->initView(atlas, mAssets->getTextureAtlas("registration"));
        });
    addListener(area->initialised, [this] {
        mContainerInitialized->dispatch();
        // Locked until the player info, the wheel screen or a registration unlocks it.
        view()->setTouchable(false);
    });
    // The broken-game model is told first that the container is ready, because the dispatch after
    // it may lead to code that reads that flag. The culture is set here for the freshly built
    // view; later changes come through followCulture.
    addListener(area->viewInitialized, [this] {
        mBrokenGame->setIsContainerInitialized(true);
        mCheckVisualContext->dispatch(std::make_shared<signal::vo::VisualContextVO>(true));
        view()->setCulture(mAppSettings->culture());
    });
    // The culture chosen on the settings screen or loaded at a login.
    const auto followCulture = [this](const std::shared_ptr<model::vo::AppSettingsVO>& values) {
        if (values) {
            view()->setCulture(values->culture());
        }
    };
    addListener(mAppSettings->settingsValueUpdated(), followCulture);
    addListener(mAppSettings->settingsValueLoaded(), followCulture);
    // Handles each screen request of the model. The sign-in name is not a screen to show but the
    // start of the profile's road, so it leaves before the common steps. For other names the order
    // is: give up the road, settle the wheel timer and the locks, switch the view, and announce
    // the change if the switch worked.
    addListener(
        mScreens->showScreenSignal(),
        [this](const std::shared_ptr<model::vo::ShowScreenVO>& screen) {
            if (!screen) {
                return;
            }
            const std::string& name = screen->screenName();
            if (name == model::enum_::LobbyScreenName::LOGIN) {
                startProfileRoad();
                return;
            }
            // A request for another screen abandons a profile still being loaded. Without the
            // disconnect, a late profile update would pull the player back to the profile.
            mProfileUpdatedListener.disconnect();
            view()->setIsLoadingFacebookScreen(false);
            const auto& header = view()->headerContainer();
            if (header) {
                header->setTouchable(true);
            }
            if (name == model::enum_::LobbyScreenName::LOBBY) {
                // The wheel screen counts as the lobby, so coming back from it does
                // not ask.
                if (!view()->isInLobby() && mFirstTime) {
                    // Asked before setScreen(), while isInLobby() still speaks of the screen being
                    // left. For example, the first lobby request after a login only sets
                    // mFirstTime; going to another screen and then back to the lobby asks for the
                    // time.
                    mWheelTimer->dispatch(
                        std::make_shared<signal::vo::WheelOfFortuneVO>(true, false));
                }
                mFirstTime = true;
            } else if (name == model::enum_::LobbyScreenName::FORTUNE_WHEEL) {
                view()->setTouchable(true);
            }
            mSounds->playOpenView();
            // The view reports whether it could show the screen. mShownScreen changes only after a
            // success, so on failure it still names the screen to fall back to.
            const bool shown = view()->setScreen(*screen);
            view()->closeMenu();
            if (!shown) {
                // Not built: the lobby stays as it was, top bar included, and the
                // screen shown stays the active one (a launch waits for the grid).
                mLogger->warn(
                    "MainContentContainerMediator: no screen \"{0}\" is built; the "
                    "lobby stays on \"{1}\"",
                    {name, mShownScreen});
                mScreens->setScreenActive(mShownScreen);
                return;
            }
            mShownScreen = name;
            if (name == model::enum_::LobbyScreenName::FORTUNE_WHEEL) {
                // The wheel screen keeps the header locked. The next request for another screen
                // unlocks it above, and the profile's road unlocks it for itself.
                if (header) {
                    header->setTouchable(false);
                }
                mWheelTutorial->dispatch(std::make_shared<vuvizodizav::vo::PromoCodeNotificationVO>(
                    "", "", "", model::enum_::NotificationTypeName::WOF_TUTORIAL));
            }
            // The side menu marks the entry of the screen shown.
            mScreenChangeComplete->dispatch(name);
        });
    // The first return to the lobby after a login counts as a first showing again and does not ask
    // for the wheel's time.
    addListener(mUser->resetVariablesAfterLogin, [this] { mFirstTime = false; });
    // The logo acts as a shortcut to a menu category and skips the network check; the remaining
    // buttons are passed on by name.
    addListener(area->menuButtonClicked, [this](const std::string& name) {
        if (name == "logoButton") {
            mCategorySelected->dispatch(std::make_shared<mobileMenu::MenuCategoryVO>("cat1"));
            return;
        }
        if (name == "freeCreditsButton") {
            // The header's free-credits button stays hidden; the promotions bar collects them.
            return;
        }
        // The answer arrives in onNetworkStatus(). With no tile pending it merely refreshes the
        // connection state there, so a menu tap cannot start a game.
        mCheckNetwork->dispatch();
        mMenuButtonClicked->dispatch(std::make_shared<signal::vo::MenuButtonClickedVO>(name));
    });
    addListener(area->gameSelectedCheck,
                [this](const std::shared_ptr<GameIcon>& tile) { onGameSelected(tile); });
    addListener(*mSliding, [this](bool sliding) { view()->setEnableTouch(sliding); });
    // A missing status counts as no connection.
    addListener(*mNetworkStatus, [this](const std::shared_ptr<signal::NetworkStatusVO>& status) {
        onNetworkStatus(status && status->isConnected());
    });
    area->setStartGameAnimation(mStartGameAnimation);
    addListener(area->loadingScreenStarted, [this] {
        mSounds->pauseBackground();
        mSounds->playStartGame();
        mSounds->playShine();
        // The flag is copied and cleared before the dispatch, so it describes this one launch and
        // the next ordinary game is not reported as resumed.
        const bool resumed = mIsGameBroken;
        mIsGameBroken = false;
        mLoadingScreenStarted->dispatch(resumed);
    });
    addListener(area->iconClicked, [this](const std::string& id) { mGameChosen->dispatch(id); });
    addListener(*mSetLoadingText,
                [this](const std::shared_ptr<model::vo::LoadingScreenTextVO>& tip) {
                    if (tip) {
                        view()->setLoadingScreenText(tip->text());
                    }
                });
    // Losing the connection this way also drops a pending launch: the chosen tile is forgotten and
    // a file check still under way is no longer listened to.
    addListener(*mNoConnection, [this] {
        view()->showNoConnection();
        mUser->setIsUserPlaying(false);
        toIdle();
    });
    addListener(*mGameExited, [this] { onGameExited(); });
    addListener(*mStartBrokenGame, [this](const std::shared_ptr<signal::vo::BrokenGameVO>& vo) {
        onStartBrokenGame(vo);
    });
    addListener(*mStartupComplete, [this] {
        mSounds->playBackground();
        mCheckStartBrokenGame->dispatch();
    });
    // The area stays locked while the window is open. It is unlocked by enableScreen() when player
    // info arrives, or by the listener below when the window is closed on the fly.
    addListener(mUser->openRegistrationWindow, [this](const std::string&) {
        view()->setTouchable(false);
        // The player info of the login that the window makes, not one from before.
        mFirstCallListener = mUser->firsCallReceivedSignal.addOnce([this] { enableScreen(); });
    });
    addListener(*mCloseRegistrationOnFly, [this] { view()->setTouchable(true); });
    // An inbox notice's game: the grid slides to its page, then the tile goes through the
    // launch as if tapped.
    addListener(*mToGamePage, [this](const std::string& id) {
        // An id without a tile in the grid is ignored, here and in the next listener.
        if (auto tile = view()->getIconForBrokenGame(id)) {
            mMoveToPage->dispatch(tile);
        }
    });
    addListener(*mOpenFromInbox, [this](const std::string& id) {
        if (auto tile = view()->getIconForBrokenGame(id)) {
            onGameSelected(tile);
        }
    });
    addListener(*mKeepAliveMissing, [this](bool missing) { view()->serverStatus(missing); });
    addListener(area->reInitService, [this] { mInitializeQuilloServices->dispatch(); });
    // The social login's outcome, for the screen model and the profile's road.
    using loginService::enum_::LoginType;
    addListener(mFacebook->loggedIn(), [this] {
        mLoginComplete->dispatch(
            std::make_shared<loginService::vo::LoggedInVO>(LoginType::FACEBOOK));
    });
    addListener(mFacebook->loggedOut(), [this] {
        mLoginComplete->dispatch(
            std::make_shared<loginService::vo::LoggedInVO>(LoginType::LOG_OUT));
    });
    // Cancelled and failed logins take a longer way than the two outcomes above, because they may
    // have to lead the player off a profile that is still loading.
    addListener(mFacebook->loginCanceled(),
                [this] { onSocialLoginEnded(LoginType::LOGIN_CANCELED); });
    addListener(mFacebook->loginFailed(), [this] { onSocialLoginEnded(LoginType::LOGIN_FAILED); });
    addListener(area->updateUserData, [this] { mFacebook->getUserData(); });
    addListener(area->requestMoreFacebookFriends, [this] {
        // Cleared before the request, so that an answer arriving within the call is not
        // overwritten by this reset.
        mUser->setHasFacebookUserDataUpdated(false);
        mFacebook->increaseFacebookFriendsLength();
    });
    addListener(mUser->userDataUpdated, [this] { onUserDataUpdated(); });
    addListener(mUser->facebookFriendsUpdated, [this] {
        view()->onFacebookFriendsUpdated(mUser->facebookFriends(),
                                         mUser->facebookFriendsStatistics());
    });
    addListener(*mEditNickName, [this] { view()->triggerEditNickNameInput(); });
    addListener(area->nickNameUpdate, [this](const std::string& nickName) {
        // The save signal carries no name, so the model must hold the new one before it is
        // dispatched.
        mUser->updateNickName(nickName);
        mSaveNickName->dispatch();
    });
    addListener(area->gamesComingSoonValue,
                [this](const std::string& text) { mComingSoonText->dispatch(text); });
    addListener(area->gamesDownloadValue,
                [this](const std::string& text) { mDownloadText->dispatch(text); });
}

// First step of a launch, for taps and for games opened from an inbox notice. While a tile is
// downloading, another tap changes neither the chosen tile nor the download; while taps are off,
// nothing happens at all.
void MainContentContainerMediator::onGameSelected(const std::shared_ptr<GameIcon>& tile) {
    if (!tile || !mTapsHeard) {
        return;
    }
    // A launch holds back inbox notices until the game is left.
    mScreens->setBlockNotificationIfGameChosen(true);
    if (mDownloadingGame) {
        return;
    }
    // Stored before the dispatch because onNetworkStatus() reads it, possibly before dispatch()
    // returns.
    mIconChosen = tile;
    mCheckNetwork->dispatch();
}

// Runs for each network status, whether or not a tile asked for it. The connection state is always
// recorded; the launch goes on only with a chosen tile and a connection. A disconnected status
// leaves the tile chosen, so a later connected one can carry the launch on.
void MainContentContainerMediator::onNetworkStatus(bool connected) {
    view()->connectionStatus(connected);
    mIconsState->dispatch(connected);
    mHasConnection = connected;
    if (!mIconChosen || !connected) {
        return;
    }
    // A copy of the pointer, because a listener reached from here may call toIdle() and reset
    // mIconChosen while the tile is still in use.
    const auto tile = mIconChosen;
    // Stored files need just a short check, during which taps are off. Missing files start a
    // download instead: taps are still heard, but mDownloadingGame turns them away in
    // onGameSelected(), and it keeps a repeated network status from starting the same download
    // twice.
    if (mUser->isAssetDownloaded(tile->id())) {
        mTapsHeard = false;
    } else {
        if (mDownloadingGame) {
            return;
        }
        tile->startDownload();
        mDownloadingGame = true;
    }
    // The check may answer within its dispatch, so the listener comes first.
    mCheckedListener = mAssetsChecked->addOnce(
        [this](const std::shared_ptr<signal::vo::GameAssetsCheckedVO>& result) {
            onGameChosen(result);
        });
    mCheckGameAssets->dispatch(tile->id());
}

// Answer of the file check; a null answer counts as a failure. With a connection and good files
// the tile is launched if the lobby is still the active screen and the ids agree. A failure resets
// the tile and the chain.
void MainContentContainerMediator::onGameChosen(
    const std::shared_ptr<signal::vo::GameAssetsCheckedVO>& result) {
    const bool failed = !result || result->assetsFail();
    if (mIconChosen && mHasConnection && !failed) {
        if (mScreens->screenActive() != model::enum_::LobbyScreenName::LOBBY) {
            // The player went elsewhere meanwhile; the files stay stored.
            toIdle();
        } else if (result->gameId() != mIconChosen->id()) {
            // An answer for another game must not launch the chosen tile: if "A" is chosen and the
            // answer names "B", it is only traced.
            platform::core::trace("MainContentContainerMediator: answer for game " +
                                  result->gameId() + " ignored");
        } else {
            // Cleared here because a successful launch() does not go through toIdle(). Left set,
            // it would turn away taps after the game is left.
            mDownloadingGame = false;
            mIconChosen->hideDownloadIcon();
            mIconChosen->finishDownload();
            launch(mIconChosen);
        }
    }
    if (failed && mIconChosen) {
        // The tile goes back to its state before the download, so the player can try again;
        // without a connection it is disabled as well.
        mIconChosen->setIsDownloading(false);
        mIconChosen->setAssetsDownloaded(false);
        mIconChosen->finishDownload();
        if (!mHasConnection) {
            mIconChosen->setEnabled(false);
        }
        toIdle();
    }
    // Covers good files whose connection was lost meanwhile: neither block above acts then, and
    // the chain would stay pending. After a failure this repeats toIdle(), which changes nothing
    // more.
    if (!mHasConnection) {
        toIdle();
    }
}

// Takes the tile by value on purpose: onGameChosen() passes mIconChosen itself, which is reset
// below, and a reference to it would be empty by the time the view gets it. Both the tap chain and
// an interrupted game end here.
void MainContentContainerMediator::launch(std::shared_ptr<GameIcon> tile) {
    // The playing state and the game's opening bet are set before the view starts the tile, so
    // code reached from gameChosen() already sees them. The playing state is taken back if the
    // view refuses.
    mUser->setIsUserPlaying(true);
    mUser->setGameInitialBet(mUser->getGameTotalBetById(tile->id()));
    mSounds->playGameChosen();
    mIconChosen.reset();
    mTapsHeard = false;
    if (!view()->gameChosen(tile)) {
        // Refused (disabled tile, sliding grid): nothing runs, so the chain starts over.
        mUser->setIsUserPlaying(false);
        mIsGameBroken = false;
        toIdle();
    }
}

// Ends whatever launch is pending. It leaves the user's playing state and mIsGameBroken alone, so
// callers that changed those must restore them too.
void MainContentContainerMediator::toIdle() {
    mIconChosen.reset();
    mDownloadingGame = false;
    mTapsHeard = true;
    // An answer to a check asked for earlier must not act on a tile chosen later.
    mCheckedListener.disconnect();
    // A launch that ends without a game holds back no inbox notices.
    mScreens->setBlockNotificationIfGameChosen(false);
}

// Undoes what launch() set, so that taps are heard again, and brings the grid back. The wheel's
// time is not asked for when the exit belongs to a new login.
void MainContentContainerMediator::onGameExited() {
    mUser->setIsUserPlaying(false);
    mTapsHeard = true;
    mStartGameAnimation->dispatch(false);
    view()->returnToStart();
    if (!mUser->reLogin()) {
        mWheelTimer->dispatch(std::make_shared<signal::vo::WheelOfFortuneVO>(true, false));
    }
    mTestForInbox->dispatch();
    // Files noted during play are saved now, and nothing is dispatched when there are none.
    if (!mUser->filesToDownload().empty()) {
        mSaveDownloadedFiles->dispatch();
    }
}

// Resumes an interrupted game without the network and file checks a tapped tile goes through. A
// request made before the container is ready is dropped. If there is no such game, or its id has
// no tile, the lobby opens the ordinary way.
void MainContentContainerMediator::onStartBrokenGame(
    const std::shared_ptr<signal::vo::BrokenGameVO>& broken) {
    if (!broken || !broken->isContainerInitialized()) {
        return;
    }
    const auto tile =
        broken->hasBrokenGame() ? view()->getIconForBrokenGame(broken->idBrokenGame()) : nullptr;
    if (!tile) {
        enableScreenAfterFirstCall();
        return;
    }
    // Set before launch(), since the loading screen's listener reads it to tell a resumed game
    // from a new one. A refused launch clears it again.
    mIsGameBroken = true;
    launch(tile);
}

// The player info may already be there, in which case its signal cannot be waited for; otherwise
// the unlock waits for the next one.
void MainContentContainerMediator::enableScreenAfterFirstCall() {
    if (mUser->firstCallReceived()) {
        enableScreen();
        return;
    }
    mFirstCallListener = mUser->firsCallReceivedSignal.addOnce([this] { enableScreen(); });
}

// With a delta of 0 and a wheel screen registered, the area stays locked until the show-screen
// listener handles the request for that screen. With a delta of 300, or with no wheel screen, it
// unlocks at once.
void MainContentContainerMediator::enableScreen() {
    // Whichever way led here, a listener still waiting is dropped, so that later player info does
    // not unlock an area locked for another reason.
    mFirstCallListener.disconnect();
    // A due wheel unlocks the area with its screen; without one the lobby unlocks now.
    if (mBonusTime->wheelOfFortuneDeltaInfo() != 0 ||
        !view()->hasScreen(model::enum_::LobbyScreenName::FORTUNE_WHEEL)) {
        view()->setTouchable(true);
    }
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator

namespace kx7::zorvek::lobbyCore::view::mediator {

// Hands the view a factory, not a finished screen. The factory captures no this, so it does not
// depend on the mediator's lifetime.
void MainContentContainerMediator::registerProfileScreen(
    const std::shared_ptr<platform::display::TextureAtlas>& atlas) {
    // Held weakly because the factory is given to the area itself: a strong pointer stored there
    // would keep the area alive through its own factory.
    std::weak_ptr<MainContentContainer> weakArea = view();
    const auto assets = mAssets;
    view()->registerScreen(
        model::enum_::LobbyScreenName::PROFILE,
        [weakArea, assets, atlas]() -> std::shared_ptr<platform::display::DisplayObject> {
            const auto area = weakArea.lock();
            if (!area || !atlas || !assets) {
                return nullptr;
            }
            ProfileView::view::UserProfileView::Setup setup;
            // Size and culture are read when the profile is built, not when it is registered, so a
            // culture changed in between is respected.
            setup.width = float(area->areaWidth());
            setup.height = float(area->areaHeight());
            setup.textureAtlas = atlas;
            setup.texts = assets->getObject("facebookProfile");
            setup.culture = area->culture();
            auto profile = std::make_shared<ProfileView::view::UserProfileView>();
            profile->init(setup);
            return profile;
        });
}

// Starts the way to the profile: shows it in its loading state, then either logs in or asks for
// fresh user data. The rest follows in onUserDataUpdated(), fillProfile() and
// onProfileViewUpdated(), or in onSocialLoginEnded() if the login does not succeed.
void MainContentContainerMediator::startProfileRoad() {
    using model::enum_::LobbyScreenName;
    if (!view()->hasScreen(LobbyScreenName::PROFILE)) {
        // No profile screen: the screen shown stays the active one.
        mScreens->setScreenActive(mShownScreen);
        return;
    }
    // Connected before the login or data request, either of which may answer within its call.
    mProfileUpdatedListener = view()->profileViewUpdated.add([this] { onProfileViewUpdated(); });
    mScreens->setIsLoading(true);
    view()->setIsLoadingFacebookScreen(true);
    // Kept from before the login request, which may change it. The shortcut at the end is meant
    // for players who were already logged in.
    const bool loggedIn = mFacebook->userLoggedIn();
    if (!loggedIn) {
        mLoginAction->dispatch(std::make_shared<loginService::vo::LoggedInVO>(
            loginService::enum_::LoginType::FACEBOOK));
    } else {
        mFacebook->getUserData();
    }
    view()->closeMenu();
    mScreenChangeComplete->dispatch(std::string(LobbyScreenName::PROFILE));
    const auto& header = view()->headerContainer();
    if (header) {
        header->setTouchable(true);
    }
    view()->setScreen(model::vo::ShowScreenVO(LobbyScreenName::PROFILE, LobbyScreenName::LOGIN));
    mShownScreen = LobbyScreenName::PROFILE;
    // The profile made before is still the player's: the unchanged data brings no update.
    if (loggedIn && mInfo && !mPhotoTimeout) {
        // A running photo timeout would mean that data has just arrived and its photo is awaited;
        // the photo or the timeout then fills the profile, so this is skipped.
        fillProfile();
    }
}

// Reached once the view reports the profile as updated. The connection is not a one-time one:
// later updates come here too, until another screen is requested or the login ends without
// success.
void MainContentContainerMediator::onProfileViewUpdated() {
    using model::enum_::LobbyScreenName;
    mScreens->setIsLoading(false);
    view()->showProfile(LobbyScreenName::PROFILE);
    // If the profile has not been selected yet, it is switched to and made active. If it has, the
    // active name is touched only where it still says sign-in, so another active screen is not
    // overwritten.
    if (!view()->hasProfileViewBeenSelected()) {
        view()->setScreen(
            model::vo::ShowScreenVO(LobbyScreenName::PROFILE, LobbyScreenName::PROFILE));
        mScreens->setScreenActive(LobbyScreenName::PROFILE);
    } else if (mScreens->screenActive() == LobbyScreenName::LOGIN) {
        // The sign-in request has become the profile shown.
        mScreens->setScreenActive(LobbyScreenName::PROFILE);
    }
    view()->closeMenu();
    mScreenChangeComplete->dispatch(std::string(LobbyScreenName::PROFILE));
}

// Serves cancelled and failed logins alike. Outside the profile's road the outcome is simply
// passed on; on the road the loading state is taken down first and the player is led back. With no
// previous screen recorded, the way back is the lobby.
void MainContentContainerMediator::onSocialLoginEnded(const char* loginType) {
    mScreens->setIsLoading(false);
    if (view()->isLoadingFacebookScreen()) {
        // The road gives up: the loading screen goes, and the screen model takes the player
        // back to the screen before.
        mProfileUpdatedListener.disconnect();
        view()->setIsLoadingFacebookScreen(false);
        if (const auto profile = view()->profileView()) {
            profile->hideLoadingScreen();
        }
        // Taken before the outcome is told: the screen model answers it by going back itself,
        // which makes the sign-in request the screen before.
        const std::string back = mScreens->previousScreenActive().empty()
                                     ? std::string(model::enum_::LobbyScreenName::LOBBY)
                                     : mScreens->previousScreenActive();
        mLoginComplete->dispatch(std::make_shared<loginService::vo::LoggedInVO>(loginType));
        mScreens->showScreen(back);
        return;
    }
    mLoginComplete->dispatch(std::make_shared<loginService::vo::LoggedInVO>(loginType));
}

// Fresh user data replaces the profile information, and the old photo timeout is dropped with it.
// The profile is then filled by whichever comes first: a photo already loaded, the photo's signal,
// or the timeout.
void MainContentContainerMediator::onUserDataUpdated() {
    view()->setHasUserDataBeenUpdated(true);
    if (mPhotoTimeout) {
        mPhotoTimeout->kill();
        mPhotoTimeout.reset();
    }
    mInfo = facebookFriendsMenuViews::Models::FacebookProfileInformation::create(
        mUser->facebookID(), mUser->name(), mUser->profilePictureURL(), "", mUser->nickName(), 0,
        mUser->pictureLoader());
    if (mInfo->isPhotoLoaded()) {
        fillProfile();
        return;
    }
    // The raw pointer serves only for comparison: a photo belonging to information replaced since
    // then is ignored. Capturing the shared pointer in a listener on its own signal would make the
    // object keep itself alive.
    const auto info = mInfo.get();
    mInfo->photoLoaded().addOnce([this, info](const std::shared_ptr<platform::display::Image>&) {
        if (mInfo.get() == info) {
            fillProfile();
        }
    });
    // A photo that never comes leaves the profile without one, not unshown.
    mPhotoTimeout =
        platform::tween::delayedCall(platform::tween::Delay::seconds(kPhotoTimeoutSeconds), [this] {
            // Reset first, so that fillProfile() does not kill the call that is running. The photo
            // listener stays connected: a photo arriving after, say, 7 seconds fills the profile a
            // second time, now with the picture.
            mPhotoTimeout.reset();
            platform::core::trace("MainContentContainerMediator: the player's photo did not come");
            fillProfile();
        });
}

// Passes the collected data to the view. It may run more than once for the same information, and
// does nothing before the first user data has come.
void MainContentContainerMediator::fillProfile() {
    if (!mInfo) {
        return;
    }
    // When the photo wins the race, the timeout must not fill the profile again.
    if (mPhotoTimeout) {
        mPhotoTimeout->kill();
        mPhotoTimeout.reset();
    }
    // Players without a nickname appear under their account name: with an empty nickname and the
    // name "Player7", the view gets "Player7".
    const std::string& nickName = mUser->nickName().empty() ? mUser->name() : mUser->nickName();
    // The win amount gets a leading blank, so "250" is passed as " 250".
    view()->onUserDataUpdated(*mInfo, nickName, mUser->getLastSessionInfo(),
                              mUser->biggestWinYetDate(), " " + mUser->biggestWinYet(),
                              mUser->biggestWinYetGameId(), mUser->userLevelExperience(),
                              mUser->playerLevel(), mUser->biggestWinYetGameId());
    mUser->setProfileViewUpdated(true);
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
