/*
 * Enters signal classes in the class registry under their package-qualified names, for the lobby
 * core and for some neighbouring packages. registerLobbySignals first runs
 * registerNeighbourSignals and then goes through the lobby's own classes; each line instantiates
 * add or addIn, whose function-local static registrar does the work when it is constructed. Those
 * statics are the only state, so a repeated call passes over the registrars already built. The
 * names are joined from text at run time, and the compiler does not compare them with the C++
 * types.
 */
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"

#include <string>

#include "kx7/wheelOfFortune/Signal/WheelSignals.hpp"
#include "kx7/zorvek/ProfileView/signal/ProfileSignals.hpp"
#include "kx7/zorvek/creditMenuService/signal/StoreSignals.hpp"
#include "kx7/zorvek/facebookService/mobile/signal/FacebookSignals.hpp"
#include "kx7/zorvek/lobbyCore/service/signal/ServiceSignals.hpp"
#include "kx7/zorvek/loginService/signal/LoginServiceSignals.hpp"
#include "kx7/zorvek/mobileLobby/signal/MobileSignals.hpp"
#include "platform/core/ClassRegistry.hpp"

namespace kx7::zorvek::lobbyCore::signal {

namespace {

// Registered packages start with "me.", which the C++ namespaces lack, so a registered name is not
// simply the namespace path with dots.
constexpr const char* kPackage = "me.kx7.zorvek.lobbyCore.signal";

// One registrar per class, made on the first call only.
template <class T>
void add(const char* subPackage, const char* name) {
    // A static in a function template exists once per T, so each class has its own registrar,
    // which lives until the program ends. The arguments count only when the static is built: a
    // second line for the same T with another name would have no effect. For example, ".vo" and
    // "UserRegistration" give "me.kx7.zorvek.lobbyCore.signal.vo::UserRegistration". The
    // sub-package must bring its own leading dot, because none is added here. Starting from a
    // std::string is what makes + join text, since two char pointers cannot be added.
    static const platform::core::ClassRegistrar<T> registrar(
        std::string(kPackage) + subPackage + "::" + name, true);
}

// The same for a signal of a neighbouring package.
template <class T>
void addIn(const char* package, const char* name) {
    // The package is given whole here and kPackage plays no part. This static is distinct from the
    // one in add, so a class passed to both helpers would get two registrars; keep each class with
    // one helper.
    static const platform::core::ClassRegistrar<T> registrar(std::string(package) + "::" + name,
                                                             true);
}

// The signals of the packages the lobby configurations map, outside the lobby core's own.
void registerNeighbourSignals() {
    namespace svs = service::signal;
    // This package shares the lobbyCore prefix but lies beside the signal package, not below it,
    // so add cannot build its names from kPackage and a sub-package.
    constexpr const char* kService = "me.kx7.zorvek.lobbyCore.service.signal";
    addIn<svs::LoggedInSignal>(kService, "LoggedInSignal");
    addIn<svs::RegistrationResponse>(kService, "RegistrationResponse");
    addIn<svs::MessageReceivedWithId>(kService, "MessageReceivedWithId");

    // The unaliased loginService is found through the enclosing kx7::zorvek namespace.
    addIn<loginService::signal::RegisterDevice>("me.kx7.zorvek.loginService.signal",
                                                "RegisterDevice");

    namespace ms = mobileLobby::signal;
    // The aliases and package constants are local to this function. An alias picks the C++ type
    // and the constant supplies the text, so the two must be changed together when a package
    // moves.
    constexpr const char* kMobile = "me.kx7.zorvek.mobileLobby.signal";
    addIn<ms::LoginDeviceID>(kMobile, "LoginDeviceID");
    addIn<ms::HandleRetryMessageErrorByActionTypeSignal>(
        kMobile, "HandleRetryMessageErrorByActionTypeSignal");
    addIn<ms::InitNotificationsService>(kMobile, "InitNotificationsService");
    addIn<ms::MuteAllSounds>(kMobile, "MuteAllSounds");
    addIn<ms::UnmuteAllSounds>(kMobile, "UnmuteAllSounds");
    addIn<ms::PushDataNotificationRegistered>(kMobile, "PushDataNotificationRegistered");
    addIn<ms::ReinstateNotifications>(kMobile, "ReinstateNotifications");
    addIn<ms::CancelAllNotifications>(kMobile, "CancelAllNotifications");

    addIn<creditMenuService::signal::IOSinAppPurchaseSucceed>(
        "me.kx7.zorvek.creditMenuService.signal", "IOSinAppPurchaseSucceed");

    namespace fs = facebookService::mobile::signal;
    // The package has an extra mobile level before signal, giving names such as
    // "me.kx7.zorvek.facebookService.mobile.signal::RegistrationStatusMessage".
    constexpr const char* kFacebook = "me.kx7.zorvek.facebookService.mobile.signal";
    addIn<fs::RegistrationStatusMessage>(kFacebook, "RegistrationStatusMessage");
    // The text follows the spelling of the class. A respelling on one side alone still compiles as
    // long as the type exists, but leaves the registered name different from the class name.
    addIn<fs::UserDataRecieved>(kFacebook, "UserDataRecieved");

    namespace ps = ProfileView::signal;
    // The capitals in ProfileView repeat those of the C++ namespace.
    constexpr const char* kProfile = "me.kx7.zorvek.ProfileView.signal";
    addIn<ps::InviteFriendsRequested>(kProfile, "InviteFriendsRequested");
    addIn<ps::LogOutRequested>(kProfile, "LogOutRequested");
    addIn<ps::EditNickNameButtonClicked>(kProfile, "EditNickNameButtonClicked");

    namespace ws = wheelOfFortune::Signal;
    // The wheel's package sits directly under me.kx7 and not under zorvek, as its C++ namespace
    // does. Signal is a namespace here, not the class template from which the lobby's signals
    // derive.
    constexpr const char* kWheel = "me.kx7.wheelOfFortune.Signal";
    addIn<ws::GenerateMultipliersForBonusGameSignal>(kWheel,
                                                     "GenerateMultipliersForBonusGameSignal");
    addIn<ws::UpdateMultiplierSignal>(kWheel, "UpdateMultiplierSignal");
    addIn<ws::UpdateTotalWinTextSignal>(kWheel, "UpdateTotalWinTextSignal");
    addIn<ws::UpdateCoinWinningPrizeText>(kWheel, "UpdateCoinWinningPrizeText");
    addIn<ws::DisableCoinTouchSignal>(kWheel, "DisableCoinTouchSignal");
    addIn<ws::HideMultiplierBonusGameSignal>(kWheel, "HideMultiplierBonusGameSignal");
    addIn<ws::StartWOFAnimationAfterMultiplierBonusGameInit>(
        kWheel, "StartWOFAnimationAfterMultiplierBonusGameInit");
}

}  // namespace

// The registrars come into being when this runs, not during static initialisation, so code that
// needs these names must run after the first call. If building one registrar throws, its static
// stays unbuilt: a later call skips the finished ones and tries that one again. C++ also builds
// each static once when two threads arrive together.
void registerLobbySignals() {
    registerNeighbourSignals();
    // The lines below follow the signal headers group by group, beginning with start-up and the
    // assets. A class declared in a header gets no registrar from that alone; it needs its own
    // line here, with the type and the text both written out.
    add<ConfigLoadedFromService>("", "ConfigLoadedFromService");
    add<LoadFileAssets>("", "LoadFileAssets");
    add<InitializeGame>("", "InitializeGame");
    add<LoadAssets>("", "LoadAssets");
    add<DownloadingAssetsProgressSignal>("", "DownloadingAssetsProgressSignal");
    add<DownloadingAssetsStatus>("", "DownloadingAssetsStatus");
    add<OnGameAssetsStartDownloadAddTimeOutListenerSignal>(
        "", "OnGameAssetsStartDownloadAddTimeOutListenerSignal");
    add<AssetsLoaded>("", "AssetsLoaded");
    add<SaveDownloadedFiles>("", "SaveDownloadedFiles");
    add<TextureAtlasCreated>("", "TextureAtlasCreated");
    add<LoadAssetsFromNetwork>("", "LoadAssetsFromNetwork");
    add<AssetsLoadedFromNetwork>("", "AssetsLoadedFromNetwork");
    add<MainContentContainerInitialized>("", "MainContentContainerInitialized");
    add<CheckVisualContextIntialized>("", "CheckVisualContextIntialized");
    add<VisualContextIntialized>("", "VisualContextIntialized");
    add<SetLobbyGameList>("", "SetLobbyGameList");
    add<SWFLoaded>("", "SWFLoaded");
    add<ConfigureLobbyUI>("", "ConfigureLobbyUI");
    add<StartupAnimationComplete>("", "StartupAnimationComplete");
    // Login and keep-alive signals, from LoginSignals.hpp.
    add<InitializeQuilloServices>("", "InitializeQuilloServices");
    add<InitiateLogin>("", "InitiateLogin");
    add<LoginAction>("", "LoginAction");
    add<LoginActionComplete>("", "LoginActionComplete");
    add<LogOut>("", "LogOut");
    add<RegisterFacebookAccount>("", "RegisterFacebookAccount");
    add<FacebookLoginRequested>("", "FacebookLoginRequested");
    add<FacebookLoginChecked>("", "FacebookLoginChecked");
    add<UserEmailLoginChecked>("", "UserEmailLoginChecked");
    add<AdjustLastLoginUserTime>("", "AdjustLastLoginUserTime");
    add<ExecuteKeepAliveServiceEvents>("", "ExecuteKeepAliveServiceEvents");
    add<UpdateRequestBuffer>("", "UpdateRequestBuffer");
    add<UpdateKeepAliveStatus>("", "UpdateKeepAliveStatus");
    add<KeepAliveResponseNotReceived>("", "KeepAliveResponseNotReceived");
    add<KeepAliveAutoRequestReceived>("", "KeepAliveAutoRequestReceived");
    add<ShowFacebookProfile>("", "ShowFacebookProfile");
    // Signals from CreditsSignals.hpp. Those with a payload and those without are registered
    // alike, because add takes only the class; changing a payload type needs no change here, while
    // renaming a class needs both the template argument and the text changed.
    add<UpdatedCredits>("", "UpdatedCredits");
    add<TweenWinningsSignal>("", "TweenWinningsSignal");
    add<UserGamesInfoUpdated>("", "UserGamesInfoUpdated");
    add<UpdateGameLevelBar>("", "UpdateGameLevelBar");
    add<UpdateCreditMenuViewProducts>("", "UpdateCreditMenuViewProducts");
    add<CollectCreditsForNewLevel>("", "CollectCreditsForNewLevel");
    add<CollecCreditsForNewPlayerLevel>("", "CollecCreditsForNewPlayerLevel");
    add<NewLevelCreditsCollected>("", "NewLevelCreditsCollected");
    add<NewPlayerLevelCreditsCollected>("", "NewPlayerLevelCreditsCollected");
    add<UpdateProgressBarWhenNewLevel>("", "UpdateProgressBarWhenNewLevel");
    add<UpdateProgressBarWhenNewPlayerLevel>("", "UpdateProgressBarWhenNewPlayerLevel");
    add<UserModelFacebookCreditsUpdate>("", "UserModelFacebookCreditsUpdate");
    add<CreditModelCreditsUpdate>("", "CreditModelCreditsUpdate");
    add<CollectFreeCredits>("", "CollectFreeCredits");
    add<FreeCreditsCollected>("", "FreeCreditsCollected");
    add<CloseButtonsFreeCreditsCollected>("", "CloseButtonsFreeCreditsCollected");
    add<CheckNewFreeCredits>("", "CheckNewFreeCredits");
    add<CheckRemainingTimeForFreeCredits>("", "CheckRemainingTimeForFreeCredits");
    add<UpdateFreeCreditsModel>("", "UpdateFreeCreditsModel");
    add<FreeCreditsModelUpdated>("", "FreeCreditsModelUpdated");
    add<FreeCreditsReady>("", "FreeCreditsReady");
    add<FreeCreditsButtonWidthUpdated>("", "FreeCreditsButtonWidthUpdated");
    add<UpdateWheelOfFortuneTimer>("", "UpdateWheelOfFortuneTimer");
    add<WheelOfFortuneCreditsUpdated>("", "WheelOfFortuneCreditsUpdated");
    add<RouletteActionTriggered>("", "RouletteActionTriggered");
    add<ActivateWheelOfFortuneScreenSignal>("", "ActivateWheelOfFortuneScreenSignal");
    add<UpdateFacebookFriendsTimer>("", "UpdateFacebookFriendsTimer");
    add<FacebookFriendsStatisticsUpdated>("", "FacebookFriendsStatisticsUpdated");
    add<UpdateCreditsFromFacebookFriends>("", "UpdateCreditsFromFacebookFriends");
    add<ShowFacebookNotification>("", "ShowFacebookNotification");
    add<UpdateFacebookFriends>("", "UpdateFacebookFriends");
    // Purchase and promo-code signals, from PurchaseSignals.hpp.
    add<UpdateCreditMenuItems>("", "UpdateCreditMenuItems");
    add<InitInAppPurchases>("", "InitInAppPurchases");
    add<ClickedToPurchase>("", "ClickedToPurchase");
    add<PayInSucceded>("", "PayInSucceded");
    add<PurchaseRefunded>("", "PurchaseRefunded");
    add<ValidatePromoCode>("", "ValidatePromoCode");
    add<PromoCodeCheckReceived>("", "PromoCodeCheckReceived");
    add<PromotionCodeResponseReceived>("", "PromotionCodeResponseReceived");
    add<PromoCodeLobbyNotificationReadySignal>("", "PromoCodeLobbyNotificationReadySignal");
    add<UpdateCreditMenuViewConnection>("", "UpdateCreditMenuViewConnection");
    // Inbox signals, from InboxSignals.hpp.
    add<TestForInboxNotification>("", "TestForInboxNotification");
    add<ProcessNotificationList>("", "ProcessNotificationList");
    add<NotificationInformationReceived>("", "NotificationInformationReceived");
    add<TestForInterruptionOfLoadedInboxNotificationSignal>(
        "", "TestForInterruptionOfLoadedInboxNotificationSignal");
    add<ShowInboxNotificationAllTestsPassedSignal>("", "ShowInboxNotificationAllTestsPassedSignal");
    add<InboxNotificationButtonTrigger>("", "InboxNotificationButtonTrigger");
    add<CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal>(
        "", "CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal");
    add<AfterCloseNotificationTestNextOneSignal>("", "AfterCloseNotificationTestNextOneSignal");
    add<AnimateLobbyToNewGamePageSignal>("", "AnimateLobbyToNewGamePageSignal");
    add<MoveToLobbyPageOfChosenGameSignal>("", "MoveToLobbyPageOfChosenGameSignal");
    add<OpenNewGameFromInboxNotificationOnLobbyTweenCompleteSignal>(
        "", "OpenNewGameFromInboxNotificationOnLobbyTweenCompleteSignal");
    // Menu, settings and game-grid signals, from MenuSignals.hpp.
    add<ConfigureMenu>("", "ConfigureMenu");
    add<AddMenuSignal>("", "AddMenuSignal");
    add<MenuButtonClicked>("", "MenuButtonClicked");
    add<MenuCategorySelected>("", "MenuCategorySelected");
    add<SetTextByCategory>("", "SetTextByCategory");
    add<EnableMenuCategory>("", "EnableMenuCategory");
    add<DisableMenuCategory>("", "DisableMenuCategory");
    add<ScreenChangeComplete>("", "ScreenChangeComplete");
    add<AppSettingsChanged>("", "AppSettingsChanged");
    add<GameSettingsChanged>("", "GameSettingsChanged");
    add<SaveNickNameSignal>("", "SaveNickNameSignal");
    add<ActivateTouchAfterSwipeSignal>("", "ActivateTouchAfterSwipeSignal");
    add<UpdateScrollIndex>("", "UpdateScrollIndex");
    add<UpdateGameIconText>("", "UpdateGameIconText");
    add<UpdateGameIconDownloadText>("", "UpdateGameIconDownloadText");
    add<AnimateIconsAfterExitApp>("", "AnimateIconsAfterExitApp");
    add<GamesInitialized>("", "GamesInitialized");
    add<ItemSelected>("", "ItemSelected");
    // Signals for launching and leaving a game, from GameLaunchSignals.hpp.
    add<CheckGameAssets>("", "CheckGameAssets");
    add<UpdateDownloadProgressSignal>("", "UpdateDownloadProgressSignal");
    add<OnGameAssetsChecked>("", "OnGameAssetsChecked");
    add<StartGameAnimationSignal>("", "StartGameAnimationSignal");
    add<LoadingScreenStarted>("", "LoadingScreenStarted");
    add<SetLoadingText>("", "SetLoadingText");
    add<GameChosen>("", "GameChosen");
    add<LoadingScreenEnded>("", "LoadingScreenEnded");
    add<ShowNoConnectionIcon>("", "ShowNoConnectionIcon");
    add<GameExited>("", "GameExited");
    add<GameCreated>("", "GameCreated");
    add<CheckStartBrokenGame>("", "CheckStartBrokenGame");
    add<StartBrokenGame>("", "StartBrokenGame");
    // Network, resend and server-error signals, from NetworkSignals.hpp.
    add<CheckNetwork>("", "CheckNetwork");
    add<NetworkStatus>("", "NetworkStatus");
    add<UpdateIconsState>("", "UpdateIconsState");
    add<RestartServiceMessagesAfterNetworkLost>("", "RestartServiceMessagesAfterNetworkLost");
    add<ServiceRetryAttempt>("", "ServiceRetryAttempt");
    add<ServiceRetryFail>("", "ServiceRetryFail");
    add<ServiceErrorCodeSignal>("", "ServiceErrorCodeSignal");
    // These three live in the nested vo namespace, so the sub-package carries the same level into
    // the registered name: "me.kx7.zorvek.lobbyCore.signal.vo::SaveUserPreferences". Leaving out
    // ".vo" would still compile but register the class under the parent package.
    add<vo::SaveUserPreferences>(".vo", "SaveUserPreferences");
    add<vo::UserRegistration>(".vo", "UserRegistration");
    add<vo::CloseRegistrationWindowOnFlySignal>(".vo", "CloseRegistrationWindowOnFlySignal");
}

}  // namespace kx7::zorvek::lobbyCore::signal
