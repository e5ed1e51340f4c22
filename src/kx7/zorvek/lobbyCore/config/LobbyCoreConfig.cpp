/*
 * Builds the lobby's wiring in one pass: signals are paired with commands, then signals, models
 * and services go into the injector, then views are paired with mediators. The order counts,
 * because the last step may mediate the context view at once. One more step waits until the
 * context has finished initializing, since it needs a service that another configuration binds.
 * From then on the signals carry control: a dispatch sets off the paired command, which draws its
 * models and services from the same injector.
 */
#include "kx7/zorvek/lobbyCore/config/LobbyCoreConfig.hpp"

#include "kx7/wheelOfFortune/Command/MultiplierBonusGameCommand.hpp"
#include "kx7/wheelOfFortune/Signal/WheelSignals.hpp"
#include "kx7/zorvek/ProfileView/signal/ProfileSignals.hpp"
#include "kx7/zorvek/lobbyCore/ILobbyCore.hpp"
#include "kx7/zorvek/lobbyCore/command/CreditNoticeCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/EconomyCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/FreeCreditsCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/InboxCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/LaunchCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/LevelCreditsCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/LevelProgressCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/PromoCodeCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/SessionCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/SocialCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/WheelCommands.hpp"
#include "kx7/zorvek/lobbyCore/controller/AssetChainCommands.hpp"
#include "kx7/zorvek/lobbyCore/controller/CheckGameAssetsCommand.hpp"
#include "kx7/zorvek/lobbyCore/controller/DownloadCommands.hpp"
#include "kx7/zorvek/lobbyCore/guards/LobbyGuards.hpp"
#include "kx7/zorvek/lobbyCore/hooks/ApplyCreditMeterVisualFunctionality.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/AssetModel.hpp"
#include "kx7/zorvek/lobbyCore/model/BrokenGameModel.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LoadingScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyCoreModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbySoundModel.hpp"
#include "kx7/zorvek/lobbyCore/model/SessionModels.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/FileDownloadManager.hpp"
#include "kx7/zorvek/lobbyCore/service/INetworkInfoService.hpp"
#include "kx7/zorvek/lobbyCore/service/signal/ServiceSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/counter/WonCounter.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/FeatureMediators.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LoginPanelMediators.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/MainContentContainerMediator.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/MobileLobbyMediator.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/MobileLobbyStageMediator.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/NotificationViewMediator.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/RegistrationNotificationMediator.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/SettingsMediators.hpp"
#include "kx7/zorvek/mobileLobby/service/TouchServiceMobileLobby.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/gpu/Painter.hpp"
#include "vuvizodizav/slots/intern/mediator/menu/LevelButtonMediator.hpp"
#include "vuvizodizav/slots/intern/mediator/menu/ProgressBarMediator.hpp"
#include "vuvizodizav/slots/intern/service/DeviceService.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/animation/AnimationSignals.hpp"
#include "vuvizodizav/slots/intern/signal/connection/ConnectionSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"

namespace kx7::zorvek::lobbyCore::config {

namespace inject = platform::inject;
namespace ls = lobbyCore::signal;
namespace lsv = lobbyCore::signal::vo;
namespace svs = lobbyCore::service::signal;
namespace gs = vuvizodizav::slots::intern::signal;
namespace cmd = lobbyCore::command;
namespace ctl = lobbyCore::controller;
namespace mdl = lobbyCore::model;
namespace med = lobbyCore::view::mediator;
namespace vw = lobbyCore::view;
namespace wof = kx7::wheelOfFortune;
namespace profile = ProfileView::signal;
namespace gs_service = vuvizodizav::slots::intern::service;
namespace game_button = vuvizodizav::slots::intern::view::menu::button;
namespace game_mediator = vuvizodizav::slots::intern::mediator::menu;

// Only looks up framework objects; no mapping happens until init(). The injector is kept by
// reference and so has to outlive this object, while the context view is held weakly and may be
// gone when it is used.
LobbyCoreConfig::LobbyCoreConfig(inject::Injector& in)
    : mContext(in.getInstance<inject::Context>()),
      mInjector(in),
      mMediatorMap(in.getInstance<inject::MediatorMap>()),
      mCommandMap(in.getInstance<inject::SignalCommandMap>()),
      mContextView(in.getInstance<inject::View>()) {}

// Has to run while the context is alive, because the locked pointer is used directly to register
// the deferred step. An exception from one of the mapping steps leaves before that registration,
// so configUI() would then not run.
void LobbyCoreConfig::init() {
    auto context = mContext.lock();
    // Commands come before mapInjector(), which already fetches a UserModel: a model made there
    // can find the signals that have commands.
    mapCommands();
    mapInjector();
    // Mediators come last because this step may mediate the context view right away, and its
    // mediator can then inject the signals and models bound by the two steps above.
    mapMediators();
    // The configuration lives as long as its context, so this is good when the step runs.
    context->afterInitializing([this] { configUI(); });
}

void LobbyCoreConfig::configUI() {
    auto network = mInjector.getInstance<service::INetworkInfoService>();
    mInjector.mapSingleton<gs::connection::ConnectionStatusSignal>();
    // The service receives the signal that mapCommands() ties to NotificationInsideTheGameCommand,
    // so when it dispatches, that command runs. Nothing in mapInjector() maps this signal; it is
    // in the injector through its command mapping.
    network->setConnectionInformationSignal(
        mInjector.getInstance<gs::ShowNotificationInsideTheGame>());
}

// Each row pairs a signal type with the command type that a dispatch sets off. A row here is
// enough to make the signal injectable, which is why mapInjector() lists just the signals without
// a command; the two lists have no type in common, and a new signal belongs in one of them.
void LobbyCoreConfig::mapCommands() {
    auto& m = *mCommandMap;
    m.map<ls::InitializeGame>().toCommand<ctl::InitializeGameCommand>();
    m.map<ls::InitializeQuilloServices>().toCommand<cmd::InitializeQuilloServicesCommand>();
    m.map<gs::SaveBetOnChangeSignal>().toCommand<cmd::SaveBetOnChangeCommand>();
    m.map<ls::ConfigureLobbyUI>().toCommand<ctl::ConfigureLobbyUICommand>();
    m.map<ls::SWFLoaded>().toCommand<ctl::SWFLoadedCommand>();
    m.map<ls::LoadAssets>().toCommand<ctl::LoadAssetsCommand>();
    m.map<ls::LoadAssetsFromNetwork>().toCommand<ctl::LoadAssetsFromNetworkCommand>();
    m.map<ls::GameChosen>().toCommand<cmd::GameChosenCommand>();
    m.map<ls::GameExited>().toCommand<cmd::GameExitedCommand>();
    m.map<ls::RegisterFacebookAccount>().toCommand<cmd::ConnectToFacebookFirstTimeCommand>();
    m.map<lsv::UserRegistration>().toCommand<cmd::UserRegistrationCommand>();
    m.map<ls::UpdateWheelOfFortuneTimer>().toCommand<cmd::UpdateWheelOfFortuneTimerCommand>();
    m.map<ls::UpdateFacebookFriendsTimer>().toCommand<cmd::UpdateFacebookFriendsTimerCommand>();
    m.map<ls::WheelOfFortuneCreditsUpdated>().toCommand<cmd::WheelOfFortuneWinUpdatedCommand>();
    m.map<ls::FacebookLoginRequested>().toCommand<cmd::FacebookLoginRequestedCommand>();
    m.map<ls::LogOut>().toCommand<cmd::LogOutCommand>();
    // AssetsLoadedCommand begins by dispatching SaveDownloadedFiles, so this one signal also sets
    // off SaveDownloadedFilesCommand through its row further down. Without that row the models
    // would still be filled, but no command would answer the dispatch.
    m.map<ls::AssetsLoaded>().toCommand<ctl::AssetsLoadedCommand>();
    m.map<ls::AssetsLoadedFromNetwork>().toCommand<ctl::AssetsLoadedFromNetworkCommand>();
    // The only signal in this table with two rows: one dispatch of TextureAtlasCreated sets off
    // both TextureAtlasCreatedCommand and SetTextureAtlasCommand. The second row adds to the first
    // and does not replace it.
    m.map<ls::TextureAtlasCreated>().toCommand<ctl::TextureAtlasCreatedCommand>();
    m.map<ls::TextureAtlasCreated>().toCommand<ctl::SetTextureAtlasCommand>();
    m.map<ls::ConfigureMenu>().toCommand<ctl::ConfigureMenuCommand>();
    m.map<svs::LoggedInSignal>().toCommand<cmd::UserLoggedInCommand>();
    m.map<ls::KeepAliveAutoRequestReceived>().toCommand<cmd::KeepAliveAutoRequestReceivedCommand>();
    m.map<ls::GameSettingsChanged>().toCommand<cmd::GameSettingsChangedCommand>();
    m.map<ls::AppSettingsChanged>().toCommand<cmd::AppSettingsChangedCommand>();
    m.map<ls::MenuCategorySelected>().toCommand<cmd::MenuCategorySelectedCommand>();
    m.map<profile::InviteFriendsRequested>().toCommand<cmd::InviteFriendsRequestedCommand>();
    m.map<ls::RouletteActionTriggered>().toCommand<cmd::RouletteActionTriggeredCommand>();
    m.map<ls::LoginAction>().toCommand<cmd::LoginActionCommand>();
    // The only guarded row of this table. If CheckConnectionGuard refuses, InitiateLoginCommand
    // does not run for that dispatch. LoginAction just above has no guard, so this check does not
    // hold it back.
    m.map<ls::InitiateLogin>()
        .toCommand<cmd::InitiateLoginCommand>()
        .withGuards<guards::CheckConnectionGuard>();
    m.map<svs::RegistrationResponse>().toCommand<cmd::RegistrationResponseCommand>();
    m.map<ls::CheckNetwork>().toCommand<cmd::CheckNetworkCommand>();
    m.map<ls::CheckGameAssets>().toCommand<ctl::CheckGameAssetsCommand>();
    m.map<ls::MainContentContainerInitialized>()
        .toCommand<ctl::MainContentContainerInitializedCommand>();
    m.map<ls::UserGamesInfoUpdated>().toCommand<cmd::UpdateGameLevelBarCommand>();
    m.map<ls::SetLobbyGameList>().toCommand<cmd::SetLobbyGameListCommand>();
    // Two parallel sets of three signals start here, one for a new level and one for a new player
    // level. Each of the six has its own command, so remapping one set leaves the other as it was.
    m.map<ls::CollectCreditsForNewLevel>().toCommand<cmd::CollectCreditsForNewLevelCommand>();
    m.map<ls::UpdateProgressBarWhenNewLevel>()
        .toCommand<cmd::UpdateProgressBarWhenNewLevelCommand>();
    m.map<ls::UpdateProgressBarWhenNewPlayerLevel>()
        .toCommand<cmd::UpdateProgressBarWhenNewPlayerLevelCommand>();
    m.map<ls::CollecCreditsForNewPlayerLevel>()
        .toCommand<cmd::CollectCreditsForNewPlayerLevelCommand>();
    m.map<ls::NewLevelCreditsCollected>().toCommand<cmd::NewLevelCreditsCollectedCommand>();
    m.map<ls::NewPlayerLevelCreditsCollected>()
        .toCommand<cmd::NewPlayerLevelCreditsCollectedCommand>();
    m.map<ls::UpdateFreeCreditsModel>().toCommand<cmd::UpdateFreeCreditsViewCommand>();
    m.map<ls::ServiceRetryAttempt>().toCommand<cmd::ServiceRetryAttemptInsideGameCommand>();
    m.map<ls::LoadingScreenStarted>().toCommand<cmd::LoadingScreenStartedCommand>();
    // This row and the next lead to the same command, one from a signal named for the user model
    // and one from a signal named for the credits model. The command therefore has to work no
    // matter which of them started it.
    m.map<ls::UserModelFacebookCreditsUpdate>().toCommand<cmd::UserCreditsFacebookCheckCommand>();
    m.map<ls::CreditModelCreditsUpdate>().toCommand<cmd::UserCreditsFacebookCheckCommand>();
    m.map<gs::UpdateProgressBarQuillo>().toCommand<cmd::UpdateProgressBarCommand>();
    m.map<gs::CheckConnectionInsideGame>().toCommand<cmd::CheckConnectionInsideGameCommand>();
    m.map<gs::spin::ResetLoginAfterSpinFailure>().toCommand<cmd::ReLoginAfterSpinFailureCommand>();
    m.map<ls::CollectFreeCredits>().toCommand<cmd::CollectFreeCreditsCommand>();
    m.map<ls::FreeCreditsCollected>().toCommand<cmd::FreeCreditsCollectedCommand>();
    m.map<ls::CheckNewFreeCredits>().toCommand<cmd::CheckFreeCreditsCommand>();
    m.map<ls::CheckRemainingTimeForFreeCredits>()
        .toCommand<cmd::CheckRemainingTimeForFreeCreditsCommand>();
    m.map<ls::AdjustLastLoginUserTime>().toCommand<cmd::CheckLoginTimeCommand>();
    m.map<ls::CheckStartBrokenGame>().toCommand<cmd::StartBrokenGameCommand>();
    // The answer comes as another signal, dispatched only if the visual context reports that it is
    // initialized; a negative check is silent.
    m.map<ls::CheckVisualContextIntialized>()
        .toCommand<ctl::CheckVisualContextInitializedCommand>();
    // Works together with the MenuCategorySelected row above: the command opens the wheel by way
    // of its menu category, so both rows are needed for the screen to appear.
    m.map<ls::ActivateWheelOfFortuneScreenSignal>()
        .toCommand<cmd::WheelOfFortuneActivationCommand>();
    m.map<ls::TweenWinningsSignal>().toCommand<cmd::TweenWiningsCommand>();
    m.map<lsv::SaveUserPreferences>().toCommand<cmd::SaveUserGamePreferencesCommand>();
    m.map<wof::Signal::GenerateMultipliersForBonusGameSignal>()
        .toCommand<wof::Command::MultiplierBonusGameCommand>();
    m.map<ls::UpdateCreditMenuViewProducts>()
        .toCommand<cmd::UpdateCreditsMenuViewProductsCommand>();
    m.map<ls::SaveNickNameSignal>().toCommand<cmd::SaveNickNameCommand>();
    m.map<gs::ShowNotificationInsideTheGame>().toCommand<cmd::NotificationInsideTheGameCommand>();
    m.map<ls::FacebookFriendsStatisticsUpdated>()
        .toCommand<cmd::FacebookFriendsStatisticsReceivedCommand>();
    m.map<ls::PromotionCodeResponseReceived>().toCommand<cmd::PromotionCodeReceivedCommand>();
    m.map<ls::ValidatePromoCode>().toCommand<cmd::ValidatePromotionCodeCommand>();
    m.map<ls::ConfigLoadedFromService>().toCommand<ctl::ConfigLoadedFromServiceCommand>();
    m.map<ls::LoadFileAssets>().toCommand<ctl::LoadFilesAssetsCommand>();
    m.map<ls::SaveDownloadedFiles>().toCommand<ctl::SaveDownloadedFilesCommand>();
    m.map<ls::RestartServiceMessagesAfterNetworkLost>()
        .toCommand<cmd::RestartServiceMessagesAfterNetworkLostCommand>();
    m.map<ls::ExecuteKeepAliveServiceEvents>()
        .toCommand<cmd::ExecuteKeepAliveServiceEventsCommand>();
    m.map<ls::ServiceErrorCodeSignal>().toCommand<cmd::ServicesHandleErrorCommand>();
    m.map<ls::UpdateRequestBuffer>().toCommand<cmd::BufferRequestFromServiceCommand>();
    m.map<ls::UpdateKeepAliveStatus>().toCommand<cmd::ChangeKeepAliveStatusCommand>();
    m.map<ls::ProcessNotificationList>().toCommand<cmd::ProcessNotificationListCommand>();
    m.map<ls::PurchaseRefunded>().toCommand<cmd::PurchaseRefundedCommand>();
    m.map<ls::InboxNotificationButtonTrigger>()
        .toCommand<cmd::TriggerActionOnInboxNotificationButtonTouchCommand>();
    m.map<ls::TestForInboxNotification>().toCommand<cmd::TestForInboxNotificationCommand>();
    m.map<ls::TestForInterruptionOfLoadedInboxNotificationSignal>()
        .toCommand<cmd::TestForInterruptionOfLoadedInboxNotificationCommand>();
}

// Goes from simple bindings to built objects: signals, models and services are mapped first, then
// UserModel is fetched and given its signals, and the asset store is made at the end. A new
// mapping that UserModel injects belongs above the point where it is fetched.
void LobbyCoreConfig::mapInjector() {
    auto& in = mInjector;
    // Lobby signals that no command is mapped to.
    in.mapSingleton<ls::CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal>();
    in.mapSingleton<ls::ShowInboxNotificationAllTestsPassedSignal>();
    in.mapSingleton<ls::MoveToLobbyPageOfChosenGameSignal>();
    in.mapSingleton<ls::OpenNewGameFromInboxNotificationOnLobbyTweenCompleteSignal>();
    in.mapSingleton<ls::AfterCloseNotificationTestNextOneSignal>();
    in.mapSingleton<ls::AnimateLobbyToNewGamePageSignal>();
    in.mapSingleton<ls::OnGameAssetsStartDownloadAddTimeOutListenerSignal>();
    in.mapSingleton<ls::PromoCodeLobbyNotificationReadySignal>();
    in.mapSingleton<ls::PromoCodeActivationFailed>();
    in.mapSingleton<ls::DownloadingAssetsProgressSignal>();
    in.mapSingleton<ls::SetTextByCategory>();
    in.mapSingleton<ls::NetworkStatus>();
    in.mapSingleton<ls::MenuButtonClicked>();
    in.mapSingleton<ls::AddMenuSignal>();
    in.mapSingleton<ls::PromoCodeCheckReceived>();
    in.mapSingleton<ls::DisableMenuCategory>();
    in.mapSingleton<ls::EnableMenuCategory>();
    in.mapSingleton<ls::GameCreated>();
    in.mapSingleton<ls::ShowNoConnectionIcon>();
    in.mapSingleton<ls::ScreenChangeComplete>();
    in.mapSingleton<ls::StartupAnimationComplete>();
    in.mapSingleton<ls::SetLoadingText>();
    in.mapSingleton<ls::OnGameAssetsChecked>();
    in.mapSingleton<ls::LoadingScreenEnded>();
    in.mapSingleton<ls::FacebookLoginChecked>();
    in.mapSingleton<ls::UserEmailLoginChecked>();
    in.mapSingleton<ls::ServiceRetryFail>();
    in.mapSingleton<ls::UpdateIconsState>();
    in.mapSingleton<ls::UpdateCreditMenuViewConnection>();
    in.mapSingleton<ls::ItemSelected>();
    in.mapSingleton<ls::UpdateScrollIndex>();
    in.mapSingleton<ls::GamesInitialized>();
    in.mapSingleton<ls::UpdateGameLevelBar>();
    in.mapSingleton<ls::FreeCreditsModelUpdated>();
    in.mapSingleton<ls::FreeCreditsReady>();
    in.mapSingleton<ls::CloseButtonsFreeCreditsCollected>();
    in.mapSingleton<ls::UpdateGameIconText>();
    in.mapSingleton<ls::UpdateGameIconDownloadText>();
    in.mapSingleton<ls::UpdateDownloadProgressSignal>();
    in.mapSingleton<ls::FreeCreditsButtonWidthUpdated>();
    in.mapSingleton<ls::StartBrokenGame>();
    in.mapSingleton<ls::VisualContextIntialized>();
    in.mapSingleton<ls::KeepAliveResponseNotReceived>();
    in.mapSingleton<ls::ShowFacebookNotification>();
    in.mapSingleton<ls::UpdateCreditsFromFacebookFriends>();
    in.mapSingleton<lsv::CloseRegistrationWindowOnFlySignal>();
    in.mapSingleton<ls::NotificationInformationReceived>();
    in.mapSingleton<ls::LoginActionComplete>();
    in.mapSingleton<ls::StartGameAnimationSignal>();
    in.mapSingleton<ls::AnimateIconsAfterExitApp>();
    in.mapSingleton<ls::UpdateCreditMenuItems>();
    in.mapSingleton<ls::ActivateTouchAfterSwipeSignal>();
    // AssetsLoadedCommand dispatches this with "errorDownloadingAssets" when the store throws for
    // the texture atlas. No command is mapped to it, so the error reaches those who listen to the
    // signal directly.
    in.mapSingleton<ls::DownloadingAssetsStatus>();

    // Signals of other features; a running game's context gets them from here.
    in.mapSingleton<gs::NotificationInsideTheGameInfo>();
    in.mapSingleton<gs::MessageFailedInsideGame>();
    in.mapSingleton<gs::PoorConnectivity>();
    in.mapSingleton<svs::MessageReceivedWithId>();
    in.mapSingleton<wof::Signal::DisableCoinTouchSignal>();
    in.mapSingleton<wof::Signal::UpdateTotalWinTextSignal>();
    in.mapSingleton<wof::Signal::HideMultiplierBonusGameSignal>();
    in.mapSingleton<wof::Signal::UpdateMultiplierSignal>();
    in.mapSingleton<wof::Signal::StartWOFAnimationAfterMultiplierBonusGameInit>();
    in.mapSingleton<wof::Signal::UpdateCoinWinningPrizeText>();
    in.mapSingleton<profile::EditNickNameButtonClicked>();

    // Models and services, in this order.
    in.mapSingleton<mdl::KeepAliveModel>();
    in.mapSingleton<mdl::BrokenGameModel>();
    in.mapSingleton<mdl::AssetModel>();
    in.mapSingleton<mdl::LobbyScreenModel>();
    // AssetsLoadedCommand writes the atlas into this model, the game paths into GamesSourcesModel
    // and the sounds into LobbySoundModel. As each is a singleton, others that inject them see the
    // same data.
    in.mapSingleton<mdl::LobbyCoreModel>();
    in.mapSingleton<mdl::UserModel>();
    in.mapSingleton<mdl::GamesSourcesModel>();
    in.mapSingleton<mdl::CreditsModel>();
    in.mapSingleton<mdl::GameSettingsModel>();
    in.mapSingleton<mdl::PromotionsModel>();
    in.mapSingleton<mdl::AppSettingsModel>();
    in.mapSingleton<mdl::LoadingScreenModel>();
    in.mapSingleton<mdl::FreeCreditsModel>();
    in.mapSingleton<mdl::BonusTimeModel>();
    in.mapSingleton<mdl::LobbySoundModel>();
    in.mapSingleton<service::FileDownloadManager>();
    in.mapSingleton<mdl::HandleErrorModel>();

    // The game-shared signals: the lobby dispatches through the user model's properties, a
    // running game hears the same instances through this injector.
    auto userModel = in.getInstance<mdl::UserModel>();
    // shared() maps first and fetches second, so the setter receives the injector's own singleton.
    // Handing over a separately made signal would split the two sides: the lobby would dispatch on
    // one object while the game listened on another.
    userModel->setPlayerLevelUpdated(shared<gs::menu::LevelUpdated>());
    userModel->setNewLevelCreditsReceived(shared<gs::menu::NewLevelNotificationReady>());
    userModel->setUpdateSettingsInsideGame(shared<gs::menu::UpdateSettingsInsideGame>());
    userModel->setPromoCodeCreditsReceived(shared<gs::PromoCodeGameNotificationReadySignal>());
    userModel->setUpdateCreditMeterBarInsideGame(
        shared<gs::credits::UpdateCreditMeterInsideGameForNewLevel>());
    userModel->setUpdateUserTokenAfterReLoginWhilePlaying(
        shared<gs::animation::UpdateGameUTokenAfterReLogin>());
    userModel->setMaxBetOfPlayingGameUpdatedSignal(shared<gs::MaxBetOfPlayingGameUpdated>());
    userModel->setPurchaseProcessInGameFinished(shared<gs::PurchaseProcessInGameFinished>());
    // Easily confused with the line above: PurchaseProcessInGameFinished goes to the property of
    // that name, while PurchaseServiceProcessInGameFinished goes to
    // setPurchaseServiceInitialized(). A search for the property's name does not lead to this
    // signal's type.
    userModel->setPurchaseServiceInitialized(shared<gs::PurchaseServiceProcessInGameFinished>());

    // Every injection detects the device afresh.
    in.mapType<gs_service::IDeviceService, gs_service::DeviceService>();
    // One touch service is built on the spot and shared by those who ask for ITouchService, unlike
    // the device service above. Because it is built now, the logger has to be bound before init()
    // runs.
    in.mapValue<mobileLobby::service::ITouchService>(
        std::make_shared<mobileLobby::service::TouchServiceMobileLobby>(
            in.getInstance<inject::Logger>(), mContextView));

    // Last: the lobby's one asset store, on the painter of the shared GPU context.
    std::shared_ptr<platform::gpu::Painter> painter;
    // A painter bound on its own wins: if both a painter and a GPU context are bound, the context
    // is not asked for its painter at all.
    if (in.satisfies<platform::gpu::Painter>()) {
        painter = in.getInstance<platform::gpu::Painter>();
    } else if (in.satisfies<platform::gpu::GpuContext>()) {
        auto gpu = in.getInstance<platform::gpu::GpuContext>();
        // An aliasing shared_ptr: it points at the painter but shares ownership of the context.
        // When the local gpu goes out of scope, this pointer still counts as an owner, so the
        // context and the painter inside it stay alive. A plain shared_ptr to the painter's
        // address would try to delete an object it does not own.
        painter = std::shared_ptr<platform::gpu::Painter>(gpu, &gpu->painter());
    } else {
        // Stops here because the store below dereferences the painter. The exception also ends
        // init(): the command and injector mappings made so far remain, but no mediator is mapped
        // and configUI() is not registered.
        throw inject::InjectionError(
            "LobbyCoreConfig: the lobby's asset store needs a GPU context or a painter");
    }
    // The store holds the painter by reference; the injector keeps the painter's owner alive.
    in.mapValue(painter);
    // The painter is set by one of the two branches above, as the third throws, so it can be
    // dereferenced here. Mapping the store by value gives everyone who injects it this one object.
    in.mapValue(std::make_shared<platform::display::AssetManager>(*painter));
}

// Each row pairs a view type with the mediator type that serves it. Guards on a row decide whether
// a view gets its mediator, and hooks add work for a view that passes.
void LobbyCoreConfig::mapMediators() {
    auto& m = *mMediatorMap;
    // Stands ahead of the other rows because the mediate() call below can only use a mapping that
    // exists already. The context view is expected to be an ILobbyCore; ConfigureMenuCommand casts
    // it to that type too.
    m.map<ILobbyCore>().toMediator<med::MobileLobbyMediator>();
    // With the view gone, this step is skipped and the remaining rows are still mapped. During the
    // call the rows below are not in the map yet, so MobileLobbyMediator must not count on them
    // while it starts.
    if (auto view = mContextView.lock()) {
        m.mediate(view);
    }
    // ConfigureMenuCommand creates this view, adds it to the root and then asks the mediator map
    // to mediate it, so the row has to exist before that command runs.
    m.map<mobileMenu::VuvizoDizavMenu>().toMediator<med::VuvizoDizavMenuMediator>();
    m.map<vw::FreeCreditsButton>().toMediator<med::FreeCreditsButtonMediator>();
    m.map<vw::ButtonContainer>().toMediator<med::ButtonContainerMediator>();
    m.map<vw::MobileLobbyStage>().toMediator<med::MobileLobbyStageMediator>();
    m.map<vw::LoginContainer>().toMediator<med::LoginContainerMediator>();
    m.map<vw::RegistrationNotificationView>().toMediator<med::RegistrationNotificationMediator>();
    m.map<vw::LobbyBackgroundContainer>().toMediator<med::LobbyBackgroundContainerMediator>();
    m.map<vw::MainContentContainer>().toMediator<med::MainContentContainerMediator>();
    m.map<vw::GamesContainer>().toMediator<med::GamesContainerMediator>();
    m.map<notifications::NotificationView>().toMediator<med::NotificationViewMediator>();
    m.map<vw::CreditsContainer>().toMediator<med::CreditsContainerMediator>();
    m.map<vw::ScrollIndicator>().toMediator<med::ScrollIndicatorMediator>();
    m.map<vw::PromotionsItem>().toMediator<med::PromotionItemMediator>();
    m.map<vw::PromotionsContainer>().toMediator<med::PromotionsContainerMediator>();
    m.map<vw::GameSettingsView>().toMediator<med::GameSettingsMediator>();
    m.map<creditMenuViews::view::CreditMenuView>().toMediator<med::CreditMenuViewMediator>();
    m.map<vw::GameIcon>().toMediator<med::GameIconMediator>();
    m.map<vw::SpaceBackground>().toMediator<med::SpaceBackgroundMediator>();
    m.map<vw::OptionsDialog>().toMediator<med::OptionsDialogMediator>();
    // The wheel view comes from the wheel feature but its mediator from the lobby; the coin and
    // the bonus container below it have mediators from their own feature.
    m.map<wof::Views::QuilloWheelOfFortune>().toMediator<med::QuilloWheelOfFortuneMediator>();
    m.map<wof::Views::Coin>().toMediator<wof::Mediator::CoinMediator>();
    m.map<wof::Views::MultiplierBonusGameContainer>()
        .toMediator<wof::Mediator::MultiplierBonusGameContainerMediator>();
    m.map<vw::LoginScreen>().toMediator<med::LoginScreenMediator>();
    m.map<vw::AppSettingsView>().toMediator<med::AppSettingsMediator>();
    m.map<vw::AboutView>().toMediator<med::AboutViewMediator>();
    m.map<game_button::LevelButton>().toMediator<game_mediator::LevelButtonMediator>();
    m.map<game_button::ProgressBar>().toMediator<game_mediator::ProgressBarMediator>();
    m.map<vw::counter::WonCounter>().toMediator<vw::counter::WonCounterMediator>();
    // The only row with a hook. CheckForCreditMeterGuard has to approve the view first; if it
    // refuses, neither the hook nor CreditMeterMediator is applied to that view.
    m.map<vw::ICreditMeterButton>()
        .toMediator<med::CreditMeterMediator>()
        .withGuards<guards::CheckForCreditMeterGuard>()
        .withHooks<hooks::ApplyCreditMeterVisualFunctionality>();
    // A button that the guard turns down gets no FreeCreditsLobbyHeaderButtonMediator.
    // FreeCreditsButton near the top is a separate row with its own mediator and no guard.
    m.map<vw::IFreeCreditButton>()
        .toMediator<med::FreeCreditsLobbyHeaderButtonMediator>()
        .withGuards<guards::CheckForFreeCreditsButtonGuard>();
    m.map<vw::IPlayerInfoButton>()
        .toMediator<med::PlayerLevelInfoButtonMediator>()
        .withGuards<guards::CheckForPlayerLevelButtonGuard>();
    m.map<vw::GameLevelBar>().toMediator<med::GameLevelBarMediator>();
    m.map<vw::SpaceWarpSpeed>().toMediator<med::SpaceWarpSpeedMediator>();
}

}  // namespace kx7::zorvek::lobbyCore::config
