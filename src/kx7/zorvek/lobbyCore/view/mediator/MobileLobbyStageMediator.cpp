/*
 * Connects the lobby's models and signals to the stage: registration, shop, small popups, inbox
 * notices and the watch on slow game downloads. Setup has two steps: initialize subscribes and
 * requests the services, then onAtlas builds the textured views once and marks the context
 * initialized, which the retry handlers and the root's promo code handling wait for. A small popup
 * starts as a setup from setupOf, goes to showNotification, and is equipped by onPopupOnScreen
 * when the stage reports its kind; closing it runs the handling attached there. Activity that
 * could collide is kept apart by flags in the screen and user models.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/MobileLobbyStageMediator.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "kx7/zorvek/lobbyCore/view/mediator/MobileLobbyMediator.hpp"
#include "platform/core/NumberFormatter.hpp"

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/InboxNotificationVO.hpp"
#include "kx7/zorvek/loginService/enum/LoginType.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "platform/core/Log.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// Resolves the collaborators only; the view is first used in initialize.
MobileLobbyStageMediator::MobileLobbyStageMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mUser(in.getInstance<model::UserModel>()),
      mScreens(in.getInstance<model::LobbyScreenModel>()),
      mSounds(in.getInstance<model::LobbySoundModel>()),
      mAssets(in.getInstance<platform::display::AssetManager>()),
      mAtlasCreated(in.getInstance<signal::TextureAtlasCreated>()),
      mInitializeQuilloServices(in.getInstance<signal::InitializeQuilloServices>()),
      mConfigureMenu(in.getInstance<signal::ConfigureMenu>()),
      mMenuButtonClicked(in.getInstance<signal::MenuButtonClicked>()),
      mGameChosen(in.getInstance<signal::GameChosen>()),
      mGameExited(in.getInstance<signal::GameExited>()),
      mRetryAttempt(in.getInstance<signal::ServiceRetryAttempt>()),
      mRetryFail(in.getInstance<signal::ServiceRetryFail>()),
      mMessageReceived(in.getInstance<service::signal::MessageReceivedWithId>()),
      mRestartMessages(in.getInstance<signal::RestartServiceMessagesAfterNetworkLost>()),
      mTestForInbox(in.getInstance<signal::TestForInboxNotification>()),
      mAppSettings(in.getInstance<model::AppSettingsModel>()),
      mCredits(in.getInstance<model::CreditsModel>()),
      mCloseRegistrationOnFly(in.getInstance<signal::vo::CloseRegistrationWindowOnFlySignal>()),
      mValidatePromoCode(in.getInstance<signal::ValidatePromoCode>()),
      mCelebration(in.getInstance<signal::PromoCodeLobbyNotificationReadySignal>()),
      mActivationFailed(in.getInstance<signal::PromoCodeActivationFailed>()),
      mAppSettingsChanged(in.getInstance<signal::AppSettingsChanged>()),
      mFreeCreditsCollected(in.getInstance<signal::FreeCreditsCollected>()),
      mCheckGameAssets(in.getInstance<signal::CheckGameAssets>()),
      mAssetsChecked(in.getInstance<signal::OnGameAssetsChecked>()),
      mDownloadProgress(in.getInstance<signal::UpdateDownloadProgressSignal>()),
      mDisableCategory(in.getInstance<signal::DisableMenuCategory>()),
      mEnableCategory(in.getInstance<signal::EnableMenuCategory>()),
      mLoginComplete(in.getInstance<signal::LoginActionComplete>()),
      mLoginAction(in.getInstance<signal::LoginAction>()),
      mBonusTime(in.getInstance<model::BonusTimeModel>()),
      mShowFriendsNotice(in.getInstance<signal::ShowFacebookNotification>()),
      mUpdateFriendsTimer(in.getInstance<signal::UpdateFacebookFriendsTimer>()),
      mFacebook(in.getInstance<facebookService::core::IFacebookService>()),
      mInboxReceived(in.getInstance<signal::NotificationInformationReceived>()),
      mInboxLoaded(in.getInstance<signal::TestForInterruptionOfLoadedInboxNotificationSignal>()),
      mInboxPassed(in.getInstance<signal::ShowInboxNotificationAllTestsPassedSignal>()),
      mInboxButton(in.getInstance<signal::InboxNotificationButtonTrigger>()),
      mInboxClose(in.getInstance<
                  signal::CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal>()),
      mInboxNext(in.getInstance<signal::AfterCloseNotificationTestNextOneSignal>()),
      mProducts(in.getInstance<model::ProductsModel>()),
      mCreditMenuItems(in.getInstance<signal::UpdateCreditMenuItems>()) {}

// Fills in just the kind, which later comes back to onPopupOnScreen and selects the popup's
// behaviour. Callers add the texts or amounts their kind needs before showing it.
std::shared_ptr<signal::vo::NotificationSetupVO> MobileLobbyStageMediator::setupOf(
    const std::string& kind) {
    auto setup = std::make_shared<signal::vo::NotificationSetupVO>("", "", -1, -1, "");
    setup->setChangeNotificationText(kind);
    return setup;
}

void MobileLobbyStageMediator::initialize() {
    const auto& stage = view();
    stage->setScaleFactor(mUser->scaleFactor());
    // Subscribed before the containers are set up and the services requested, so an atlas
    // announced during either step is not missed. Once only, because onAtlas builds views and adds
    // listeners.
    mAtlasListener = mAtlasCreated->addOnce(
        [this](const std::shared_ptr<platform::display::TextureAtlas>& atlas) { onAtlas(atlas); });
    stage->initialiseContainers();
    mInitializeQuilloServices->dispatch();
    mConfigureMenu->dispatch();
    addListener(*mMenuButtonClicked,
                [this](const std::shared_ptr<signal::vo::MenuButtonClickedVO>& vo) {
                    if (vo) {
                        onMenuButton(vo->buttonID());
                    }
                });
    addListener(*mGameChosen, [this](const std::string&) {
        // Inside the game the game handles the shop.
        mShopClose.disconnect();
        view()->removeCreditsContainerOnGameChosen();
    });
    // Lifting the block lets onInboxArrival show notices again, and the shop's close button is
    // listened to once more after the game-chosen handler dropped it.
    addListener(*mGameExited, [this] {
        mScreens->setBlockNotificationIfGameChosen(false);
        listenToShopClose();
        view()->addCreditContainerAfterGameExit();
    });
    listenToShopClose();
    // The same items go to the shop view and to the products model, which keeps the two in step.
    addListener(*mCreditMenuItems, [this](const nlohmann::json& items) {
        view()->updateCreditItems(items);
        mProducts->setProducts(items);
    });
    // The hint arrows: the wheel's while the daily spin waits, the social one until a social
    // login, each only while its setting allows it.
    stage->setRouletteNotificationActive(!mScreens->dailySpinUsed());
    addListener(*mDisableCategory, [this](const std::string& id) {
        if (id == "cat3") {
            view()->setRouletteNotificationActive(false);
        }
    });
    addListener(*mEnableCategory, [this](const std::string& id) {
        if (id == "cat3") {
            view()->setRouletteNotificationActive(true);
        }
    });
    // A missing value counts as a login that is not social, so the hint stays on.
    addListener(*mLoginComplete, [this](const std::shared_ptr<loginService::vo::LoggedInVO>& vo) {
        view()->setFacebookNotificationActive(!vo || vo->loginType() != "facebook");
    });
    // A social session the network reported at start-up logs in by itself.
    if (mFacebook && mFacebook->userAlreadyAuthenticated()) {
        // Dispatched after the login-complete listener above is in place, so even an immediate
        // answer reaches it.
        mLoginAction->dispatch(std::make_shared<loginService::vo::LoggedInVO>(
            loginService::enum_::LoginType::FACEBOOK));
    }
    // The arrows do not exist until onAtlas asks for them, so the stored settings are applied when
    // the stage reports them made; the listener below carries later changes.
    addListener(stage->arrowsCreated, [this] {
        view()->setWofAppSettingsOn(mAppSettings->wofNotificationsEnabled());
        view()->setNotificationAppSettingsOn(mAppSettings->notificationsEnabled());
    });
    addListener(*mAppSettingsChanged, [this](const std::shared_ptr<model::vo::AppSettingsVO>& vo) {
        if (vo) {
            view()->setWofAppSettingsOn(vo->wofNotification());
            view()->setNotificationAppSettingsOn(vo->notifications());
        }
    });
    // Has to be attached before onAtlas runs, which may dispatch the mandatory update through this
    // very signal.
    addListener(mUser->exitGameEmergency, [this](const std::string& code) { onEmergency(code); });
    stage->setAssetManager(mAssets);
    addListener(*mRetryAttempt, [this](const std::string& id) { onRetryAttempt(id); });
    addListener(*mRetryFail, [this](const std::string& id) { onRetryFail(id); });
    addListener(*mMessageReceived, [this](const std::string& id) { onMessageReceived(id); });
    addListener(stage->setupListenerForNotification,
                [this](const std::string& kind) { onPopupOnScreen(kind); });
    // onInboxArrival holds notices back while the registration window is active, so its closing is
    // the moment to ask for one again.
    addListener(stage->registrationNotificationClosed, [this] { mTestForInbox->dispatch(); });
    // A refused promo code says why, in the error code's text.
    addListener(*mActivationFailed, [this](const std::string& code) {
        auto setup = setupOf("notification");
        setup->setUpdateErrorMessage(code);
        view()->showNotification(false, setup);
    });
    addListener(*mCelebration,
                [this](const std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO>& vo) {
                    onCelebration(vo);
                });
    addListener(mAppSettings->settingsValueLoaded(),
                [this](const std::shared_ptr<model::vo::AppSettingsVO>& vo) {
                    if (vo) {
                        view()->setCulture(vo->culture());
                    }
                });
    addListener(mAppSettings->settingsValueUpdated(),
                [this](const std::shared_ptr<model::vo::AppSettingsVO>& vo) {
                    if (vo) {
                        view()->setCulture(vo->culture());
                    }
                });
    addListener(*mShowFriendsNotice, [this] { onFriendsNotice(); });
    addListener(mFacebook->facebookFriendsInvited(),
                [this] { view()->showNotification(false, setupOf("FBFriendsInvited")); });
    // The flag tells a fresh notice from one the stage replays out of its buffer; the two differ
    // when the notice may not be shown.
    addListener(*mInboxReceived, [this](const SetupPtr& setup) { onInboxArrival(setup, false); });
    addListener(stage->showBufferedInboxNotification,
                [this](const SetupPtr& setup) { onInboxArrival(setup, true); });
    // This path has no replayed argument, so the origin is read from the notice itself.
    addListener(*mInboxPassed, [this](const SetupPtr& setup) {
        if (setup && setup->inboxNotificationVO()) {
            showInbox(setup, setup->inboxNotificationVO()->fromBuffer());
        }
    });
    addListener(stage->inboxNotificationView()->triggerButtonAction,
                [this](const std::string& action) { mInboxButton->dispatch(action); });
    // Closing this way only hides the notice; asking for the next one is left to the separate
    // signal below.
    addListener(*mInboxClose, [this] { view()->hideInboxNotification(); });
    addListener(*mInboxNext, [this] { mTestForInbox->dispatch(); });
    addListener(*mCheckGameAssets, [this](const std::string& id) { onCheckGameAssets(id); });
    // Heard at all times: a check can answer within its own dispatch, before the watch starts.
    addListener(*mAssetsChecked,
                [this](const std::shared_ptr<signal::vo::GameAssetsCheckedVO>& checked) {
                    onAssetsChecked(checked);
                });
    // Copies the window's state into the screen model, where onInboxArrival and the application
    // root's mediator read it.
    addListener(stage->updateActiveStatusOfRegistrationNotification,
                [this](bool on) { mScreens->setRegistrationNotificationActive(on); });
}

// Second half of the setup. The order matters: views first, then the registration decision, then
// the initialized flag, and the mandatory update last.
void MobileLobbyStageMediator::onAtlas(
    const std::shared_ptr<platform::display::TextureAtlas>& atlas) {
    const auto& stage = view();
    stage->createArrows(atlas);
    stage->createCreditsView(atlas, mAssets->getTextureAtlas("registration"), nullptr,
                             mAssets->getTextureAtlas("coinTexture"),
                             mAssets->getTextureAtlas("promoStyles"));
    // The celebration popup is made anew with the shop.
    addListener(stage->promoCodeNotificationView()->closeNotification,
                [this] { onCelebrationClosed(); });
    mAtlas = atlas;
    // With the window opened here, the model's requests for it are not listened to until
    // onRegistrationCompleted subscribes; otherwise the subscription is made at once.
    if (!mUser->firstInstallation() || mUser->facebookLogInToBeConfirmed()) {
        openRegistration("default");
    } else {
        mRegistrationRequests = mUser->openRegistrationWindow.add(
            [this](const std::string& screen) { openRegistration(screen); });
    }
    // From now on the lobby may raise its popups.
    mUser->setContextInitialized(true);
    // Comes last so that onEmergency can close a registration window opened above before it shows
    // the message for this code.
    if (mUser->appVersionUpdateObligatory()) {
        mUser->exitGameEmergency.dispatch("60509");
    }
}

// Opens the window on the named screen and waits for either of two endings, the first login reply
// or a request to close on the fly. Both lead to onRegistrationCompleted.
void MobileLobbyStageMediator::openRegistration(const std::string& screen) {
    // An open window stays open; its own mediator switches its screen.
    if (view()->registrationNotificationActive()) {
        return;
    }
    // Takes a small popup off the stage before the window comes up.
    view()->hideNotification();
    view()->tweenRegistrationNotification(screen);
    mFirstCall = mUser->firsCallReceivedSignal.add([this] { onRegistrationCompleted(); });
    mClosedOnFly = mCloseRegistrationOnFly->add([this] { onRegistrationCompleted(); });
}

// Called without a screen name, the tween closes the window. It is skipped if the window is not
// active, while the two listeners are dropped in either case.
void MobileLobbyStageMediator::closeRegistration() {
    // Dropped before the window moves, so a late login reply cannot run the completion a second
    // time.
    mFirstCall.disconnect();
    mClosedOnFly.disconnect();
    if (view()->registrationNotificationActive()) {
        view()->tweenRegistrationNotification();
    }
}

void MobileLobbyStageMediator::onRegistrationCompleted() {
    // While this is false the window and its two listeners stay, so a later signal can still
    // complete the registration.
    if (!mUser->firstInstallation()) {
        return;
    }
    closeRegistration();
    // The welcome needs a login and a registration by the same route; an e-mail login with a
    // social registration does not qualify.
    if ((mUser->userEmailLoggedIn() && mUser->userRegisteredWithEmail()) ||
        (mUser->userFacebookLoggedIn() && mUser->userRegisteredWithFacebook())) {
        auto setup = setupOf("REG");
        platform::core::NumberFormatter format("de_DE");
        format.setFractionalDigits(0);
        // Rounded down before formatting, so 1234.9 credits are announced as 1234 and not as 1235.
        setup->setUpdateWelcomeRegistrationText(
            format.formatNumber(std::floor(mCredits->credits())));
        view()->showNotification(false, setup);
        // Clearing both marks keeps the welcome from appearing again at a later login.
        mUser->setUserRegisteredWithEmail(false);
        mUser->setUserRegisteredWithFacebook(false);
    }
    // Reads the link before the arguments are cleared below. The application root leaves them
    // alone while the registration window is active, so this is where such a link is picked up.
    const std::string code = MobileLobbyMediator::promoCodeOf(mUser->invokeArguments());
    // Validated once, here or by the app root.
    mUser->setInvokeArguments({});
    if (!code.empty()) {
        mValidatePromoCode->dispatch(std::make_shared<signal::vo::PromoCodeVO>(code, 2));
    }
    // From here on the model may ask for the window again, also when the first one was opened
    // directly by onAtlas.
    mRegistrationRequests = mUser->openRegistrationWindow.add(
        [this](const std::string& screen) { openRegistration(screen); });
}

// Handles two kinds, the won promo code and the wheel tutorial; others are ignored, as is the
// tutorial once its setting is off.
void MobileLobbyStageMediator::onCelebration(
    const std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO>& vo) {
    if (!vo) {
        return;
    }
    if (vo->notificationType == "promoCode") {
        view()->setPromoCodeNotificationText(vo->infoText);
        view()->promoCodeNotificationView()->setAmountText(vo->amountWon);
        view()->showPromoCodeNotification(true, false, "promoCode");
    } else if (vo->notificationType == "wofTutorial" &&
               mAppSettings->wofTutorialNotificationsEnabled()) {
        // The settings object carries the full set, so the dispatch below repeats the current
        // values and turns off the tutorial alone.
        view()->showPromoCodeNotification(true, false, "wofTutorial");
        // The tutorial shows once.
        mAppSettingsChanged->dispatch(std::make_shared<model::vo::AppSettingsVO>(
            mAppSettings->notificationsEnabled(), mAppSettings->wofNotificationsEnabled(),
            mAppSettings->instructionsEnabled(), mAppSettings->lobbySoundsEnabled(),
            mAppSettings->culture(), false));
    }
}

// Collects the credits of a promo code when its popup is closed, not when it opens. An empty
// amount, as after the tutorial, means there is nothing to collect.
void MobileLobbyStageMediator::onCelebrationClosed() {
    view()->hidePromoCodeNotification();
    const std::string amount = mUser->activationPromoCodeAmountWon();
    if (amount.empty()) {
        return;
    }
    std::int32_t credits = 0;
    const auto* end = amount.data() + amount.size();
    const auto parsed = std::from_chars(amount.data(), end, credits);
    // Cleared before the dispatch, and also when the text is no valid number, so closing a later
    // popup cannot collect the same amount again.
    mUser->setActivationPromoCodeAmountWon("");
    // The whole text must be one number that fits 32 bits: "500" is collected, while "500x" stops
    // before the end and an oversized value reports an error.
    if (parsed.ec == std::errc() && parsed.ptr == end) {
        mFreeCreditsCollected->dispatch(
            std::make_shared<signal::vo::FreeCreditsCollectedVO>(0, credits, true));
    }
}

// The sound answers any menu button, including ids that have no action here.
void MobileLobbyStageMediator::onMenuButton(const std::string& id) {
    mSounds->playOpenView();
    if (id == "lobbyButton") {
        view()->tweenMenu();
    } else if (id == "creditsButton") {
        openShop();
    }
}

// Connects nothing while there is no shop container, so openShop calls it again when the shop is
// really used.
void MobileLobbyStageMediator::listenToShopClose() {
    if (const auto& shop = view()->creditsContainer()) {
        mShopClose = shop->service()->buttonClicked.add([this] { onShopClosed(); });
    }
}

// Prepares the shop and slides it in. Without a container it returns before touching the store
// state.
void MobileLobbyStageMediator::openShop() {
    const auto& shop = view()->creditsContainer();
    if (!shop) {
        return;
    }
    shop->loadTitle();
    // The shop's own mediator takes the store's state from this and makes the shop touchable.
    mProducts->serviceLoaded().dispatch(mProducts->connectedToStore());
    shop->setAlpha(1);
    listenToShopClose();
    // The same tween call opens and closes the menu, so calling it for an open shop would shut it.
    // The steps above are still repeated to refresh title and store state.
    if (view()->creditsMenuActive()) {
        return;
    }
    view()->tweenCreditsMenu();
    // An answer to a game asset check while the shop is open closes it, exactly as the close
    // button would.
    mShopAssetCheck = mAssetsChecked->add(
        [this](const std::shared_ptr<signal::vo::GameAssetsCheckedVO>&) { onShopClosed(); });
}

// Reached from the close button or from an asset check. Both subscriptions end here, so one
// closing is not followed by a second from the other source.
void MobileLobbyStageMediator::onShopClosed() {
    mSounds->playOpenView();
    mShopClose.disconnect();
    mShopAssetCheck.disconnect();
    if (view()->creditsMenuActive()) {
        view()->tweenCreditsMenu();
    }
    // An open shop holds inbox notices back, so they are asked for again once it is closed.
    mTestForInbox->dispatch();
}

// The kind alone does not tell whether the popup is showing, so the active state is tested as
// well.
bool MobileLobbyStageMediator::smallPopupOnScreen(const std::string& kind) const {
    const auto& stage = view();
    return stage->notificationView()->active() && stage->currentNotificationType() == kind;
}

// Goes through the popup's own signal instead of hiding the view directly, so the handling
// attached in onPopupOnScreen runs: it hides the popup, frees the content and may collect a due
// friends bonus.
void MobileLobbyStageMediator::closeSmallPopup() {
    view()->notificationView()->closeNotification.dispatch();
}

void MobileLobbyStageMediator::setContentTouchable(bool on) {
    if (const auto& content = view()->mainContentContainer()) {
        content->setTouchable(on);
    }
}

void MobileLobbyStageMediator::onRetryAttempt(const std::string& id) {
    // Before the stage is ready or during registration the id is not even recorded, so no reply to
    // it will be waited for.
    if (!mUser->contextInitialized() || view()->registrationNotificationActive()) {
        return;
    }
    // An empty list means this is the first message in trouble. Further ones join the wait without
    // raising another popup.
    if (mMessageIdFail.empty()) {
        const auto& popup = view()->notificationView();
        if (popup->active() && view()->currentNotificationType() != "messageRetry") {
            closeSmallPopup();
        }
        view()->showNotification(false, setupOf("messageRetry"));
    }
    mUser->setServerResponseNotReceived(true);
    // Each id is kept once, because a reply erases one entry: retries for a, b and a leave {a, b},
    // and the replies to a and b empty the list. A duplicate would keep the lobby locked.
    if (std::find(mMessageIdFail.begin(), mMessageIdFail.end(), id) == mMessageIdFail.end()) {
        mMessageIdFail.push_back(id);
    }
    // Placed last, since closing another popup above makes the content touchable again.
    setContentTouchable(false);
}

void MobileLobbyStageMediator::onRetryFail(const std::string&) {
    if (!mUser->contextInitialized() || view()->registrationNotificationActive()) {
        return;
    }
    // Taken before the new popup is handed over; afterwards the stage might already report the new
    // kind as current, and the wrong popup would be closed.
    const bool retryUp =
        smallPopupOnScreen("messageRetry") || smallPopupOnScreen("messageRetryFail");
    view()->showNotification(false, setupOf("messageRetryFail"));
    // Closing the earlier retry popup makes room for the failure popup. An unrelated popup is left
    // for the player to close.
    if (retryUp) {
        closeSmallPopup();
    }
}

// Unlocks the lobby when the last awaited reply has arrived. Replies nobody waits for are merely
// traced; with {a, b} pending, the reply to a only shortens the list.
void MobileLobbyStageMediator::onMessageReceived(const std::string& id) {
    const auto found = std::find(mMessageIdFail.begin(), mMessageIdFail.end(), id);
    if (!mUser->serverResponseNotReceived() || found == mMessageIdFail.end()) {
        platform::core::trace("MobileLobbyStageMediator: reply " + id);
        return;
    }
    mMessageIdFail.erase(found);
    if (!mMessageIdFail.empty()) {
        return;
    }
    mUser->setServerResponseNotReceived(false);
    // Undoes the lock that onPopupOnScreen set for the retry kinds.
    view()->notificationView()->setDisableApp(false);
    // A retry popup still waiting behind another one has nothing left to say.
    for (const char* kind : {"messageRetry", "messageRetryFail"}) {
        // The queue length is read once as the number of rounds, enough even if all entries are of
        // this kind and a call removes just one. With three popups queued, each kind is flushed
        // three times.
        for (auto n = view()->queuedKinds().size(); n > 0; --n) {
            view()->flushFromBuffer(kind);
        }
    }
    if (smallPopupOnScreen("messageRetry") || smallPopupOnScreen("messageRetryFail")) {
        closeSmallPopup();
    }
    // Needed even after the close above, because the content was locked without regard to whether
    // the retry popup ever reached the screen.
    setContentTouchable(true);
}

void MobileLobbyStageMediator::onEmergency(const std::string& code) {
    mScreens->setBlockNotificationIfGameChosen(false);
    // Just these two codes push the registration window aside; for others it stays open, and the
    // message is shown in either case.
    if ((code == "60509" || code == "10071") && view()->registrationNotificationActive()) {
        closeRegistration();
        mTestForInbox->dispatch();
    }
    auto setup = setupOf("notification");
    setup->setUpdateErrorMessage(code);
    view()->showNotification(false, setup);
}

// Chooses among the friends popups. The content is locked first, and closing the popup later frees
// it.
void MobileLobbyStageMediator::onFriendsNotice() {
    setContentTouchable(false);
    std::shared_ptr<signal::vo::NotificationSetupVO> setup;
    if (mScreens->loggedIn()) {
        const auto& bonus = mBonusTime->facebookFriendsBonusVO();
        // A missing bonus counts as no friends. Three friends give "FBF" with 3 and the amount
        // won; none gives "FBF0Friends" with an amount of 0.
        const std::int32_t friends = bonus ? bonus->facebookFriends() : 0;
        setup = setupOf(friends != 0 ? "FBF" : "FBF0Friends");
        setup->setUpdateFacebookTextOfNotificationFacebookFriends(friends);
        setup->setUpdateFacebookTextOfNotificationBonusAmountWon(
            friends != 0 && bonus ? bonus->bonusAmountWon() : 0);
        if (bonus && bonus->error()) {
            // An error replaces the friends kind with a plain message, whatever the number of
            // friends was.
            setup->setChangeNotificationText("notification");
            setup->setUpdateErrorMessage(bonus->errorCode());
        }
    } else {
        // The popup for players who are not logged in; onPopupOnScreen connects its login and
        // sign-up buttons.
        setup = setupOf("NOFBF");
    }
    // E-mail players have no social friends to be told about.
    if (mUser->userEmailLoggedIn()) {
        // No popup follows on this path, so no closing would free the content; it has to be done
        // here.
        setContentTouchable(true);
        return;
    }
    view()->showNotification(false, setup);
}

// Shows a notice that has its picture or needs none, and sends others to loadInboxPicture first.
// Notices without inbox data are ignored.
void MobileLobbyStageMediator::onInboxArrival(const SetupPtr& setup, bool replayed) {
    const auto notice = setup ? setup->inboxNotificationVO() : nullptr;
    if (!notice) {
        return;
    }
    if (notice->mediaOneTexture() || notice->mediaOneURL().empty()) {
        // Registration, an unused daily spin, a chosen game, the open shop or another notice each
        // hold it back. A fresh notice held back is not stored here; asking again is left to the
        // signals sent when registration or the shop closes.
        const bool heldBack =
            mScreens->registrationNotificationActive() || !mScreens->dailySpinUsed() ||
            mScreens->blockNotificationIfGameChosen() || view()->creditsMenuActive() ||
            view()->inboxNotificationView()->active();
        if (!heldBack) {
            showInbox(setup, replayed);
        } else if (replayed) {
            // A replayed notice that may not show leaves the queue for the next popup.
            view()->refuseBufferedInboxNotification();
        }
        return;
    }
    loadInboxPicture(setup);
}

// Fetches the picture, puts it into the notice and announces the notice as loaded instead of
// showing it, because the lobby may have changed during the load.
void MobileLobbyStageMediator::loadInboxPicture(const SetupPtr& setup) {
    if (mAssets->isLoading()) {
        // The store takes one load at a time: try again once it is free.
        mInboxRetry = tweens::later(0.5, view(), [this, alive = mLife.watch(), setup] {
            // The delay can outlast this mediator, so the life token is checked before any member
            // is touched.
            if (alive) {
                loadInboxPicture(setup);
            }
        });
        return;
    }
    const std::string url = setup->inboxNotificationVO()->mediaOneURL();
    const auto slash = url.find_last_of('/');
    // The texture is looked up by file name without folder or last extension: "pics/gift.v2.png"
    // gives "gift.v2". Without a slash the whole text is the file name, and without a dot nothing
    // is cut off.
    const std::string file = slash == std::string::npos ? url : url.substr(slash + 1);
    const std::string name = file.substr(0, file.find_last_of('.'));
    mAssets->enqueue(url);
    mAssets->loadQueue(
        [this, alive = mLife.watch(), setup, name](double progress) {
            // Progress is reported repeatedly; the texture is looked up only at completion, and
            // not if the mediator has gone in the meantime.
            if (progress < 1 || !alive) {
                return;
            }
            if (auto texture = mAssets->getTexture(name)) {
                // Stored before the dispatch, so receivers find the notice complete and it will
                // not be loaded again.
                setup->inboxNotificationVO()->setMediaOneTexture(std::move(texture));
                mInboxLoaded->dispatch(setup);
            } else {
                platform::core::trace(
                    [&] { return "inbox picture " + name + " not loaded: notice dropped"; });
            }
        },
        [](const std::string& location, const std::string& message) {
            platform::core::trace(
                [&] { return "inbox picture " + location + " not loaded: " + message; });
        });
}

// Both ways to a notice end here, the direct arrival and the passed tests, so the in-process mark
// is set for either.
void MobileLobbyStageMediator::showInbox(const SetupPtr& setup, bool fromBuffer) {
    mScreens->setInboxNotificationInProcess(true);
    view()->showInboxNotification(fromBuffer, setup);
}

// Starts the clock for a download that may take long; onAssetsChecked stops it, or onDownloadSlow
// reports the delay.
void MobileLobbyStageMediator::onCheckGameAssets(const std::string& id) {
    // If the answer for "g1" came inside the check's own dispatch, "g1" is already stored and no
    // watch starts. The stored id is used up by this comparison even if it belongs to another
    // game.
    const bool answered = !mEarlyAnswer.empty() && std::exchange(mEarlyAnswer, {}) == id;
    if (answered || mUser->isAssetDownloaded(id)) {
        return;
    }
    if (!mDownloadTimer) {
        mDownloadTimer = std::make_unique<platform::core::Timer>(
            platform::core::Timebase::scheduler(), kSlowDownloadMs);
        mDownloadTimer->onTick = [this] { onDownloadSlow(); };
    }
    // Restarts a timer still running from an earlier check, so the new one gets the full waiting
    // time.
    mDownloadTimer->reset();
    mDownloadTimer->start();
    mWatching = true;
}

void MobileLobbyStageMediator::onDownloadSlow() {
    // Releases the timer, unlike the restart in onCheckGameAssets; the next check makes a new one.
    // The watch itself stays on, so the answer can still remove the popup.
    mDownloadTimer.reset();
    view()->showNotification(false, setupOf("assetsDelay"));
}

void MobileLobbyStageMediator::onAssetsChecked(
    const std::shared_ptr<signal::vo::GameAssetsCheckedVO>& checked) {
    // Without a watch the answer is only remembered for onCheckGameAssets. An empty answer stores
    // an empty id, which matches nothing there.
    if (!mWatching) {
        mEarlyAnswer = checked ? checked->gameId() : std::string();
        return;
    }
    mWatching = false;
    mDownloadTimer.reset();
    // Lifts the lock and ends the percentage updates that the delay popup brought with it.
    view()->notificationView()->setDisableApp(false);
    mProgressListener.disconnect();
    // A visible delay popup is closed, followed by the error popup if the assets failed. One still
    // waiting in the queue is removed, since the wait it announces is over.
    if (smallPopupOnScreen("assetsDelay")) {
        closeSmallPopup();
        if (checked && checked->assetsFail()) {
            view()->showNotification(false, setupOf("assetsErrorOnDownload"));
        }
    } else {
        view()->flushFromBuffer("assetsDelay");
    }
}

// Equips the popup that has just come up. One view serves the different kinds, so what an earlier
// kind connected must be replaced or dropped here.
void MobileLobbyStageMediator::onPopupOnScreen(const std::string& kind) {
    const auto& popup = view()->notificationView();
    if (kind == "assetsDelay") {
        mProgressListener = mDownloadProgress->add([this](double progress) {
            // Clamped and rounded down: 0.999 reads 99%, so 100% appears only at completion, and
            // values beyond 1 stay at 100%.
            const int percent = int(std::floor(std::clamp(progress, 0.0, 1.0) * 100));
            view()->notificationView()->setDescriptionTextFieldText(std::to_string(percent) + "%");
        });
    }
    // These kinds cannot be dismissed by the player: the close button is hidden and the app stays
    // disabled until onMessageReceived or onAssetsChecked lifts it.
    const bool refused =
        kind == "assetsDelay" || kind == "messageRetryFail" || kind == "messageRetry";
    if (refused) {
        popup->setDisableApp(true);
        popup->showCloseButton(false);
    }
    if (kind == "messageRetryFail" || kind == "messageRetry" || kind == "notification" ||
        kind == "FBFriendsInvited" || kind == "REG") {
        popup->adjustTextFields();
    }
    // Each popup brings its own close handling, run once; closing one that is not about the
    // connection collects a friends bonus that has come due.
    const bool aboutConnection = kind == "messageRetryFail" || kind == "messageRetry";
    mPopupListener = popup->closeNotification.addOnce([this, aboutConnection] {
        if (!aboutConnection && mBonusTime->facebookFriendsToUpdate()) {
            mUpdateFriendsTimer->dispatch();
        }
        view()->hideNotification();
        setContentTouchable(true);
    });
    // Dropped for any new kind, so the buttons of an earlier popup no longer free the content or
    // empty the queue.
    mSocialButton.disconnect();
    mSignUpButton.disconnect();
    if (kind == "NOFBF") {
        // The login or the sign-up form take over from here; nothing queued may cover them.
        const auto leave = [this] {
            setContentTouchable(true);
            view()->clearNotificationsBuffer();
        };
        mSocialButton = popup->loginWithFacebook.add(leave);
        mSignUpButton = popup->registerWithEmail.add(leave);
    }
    // Only the failure popup offers a retry, which restarts the service messages; the popup itself
    // stays until the awaited replies arrive or another failure replaces it.
    mRetryListener.disconnect();
    if (kind == "messageRetryFail") {
        mRetryListener = popup->retryConnection.add([this] { mRestartMessages->dispatch(); });
    }
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
