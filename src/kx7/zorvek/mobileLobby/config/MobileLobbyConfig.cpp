/*
 * Wires the mobile lobby: it binds service interfaces to their mobile implementations, picks the
 * server root, creates the shared transport and assigns a command to each device, purchase and
 * login signal. The order inside configure() matters, because some objects are requested from the
 * injector as soon as their mappings exist, and signals owned by services are mapped before
 * commands are attached to them. Work that needs the finished context waits in
 * afterInitializing(), which starts the device services and arranges for the store to start at
 * login.
 */
#include "kx7/zorvek/mobileLobby/config/MobileLobbyConfig.hpp"

#include "kx7/zorvek/ProfileView/signal/ProfileSignals.hpp"
#include "kx7/zorvek/creditMenuService/service/IInAppPurchaseService.hpp"
#include "kx7/zorvek/facebookService/mobile/FacebookServiceMobile.hpp"
#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/command/SessionCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/SocialCommands.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/GetProductsService.hpp"
#include "kx7/zorvek/lobbyCore/service/MobileLoaderService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/service/ValidatePromoCodeService.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/loginService/ILoginUserModel.hpp"
#include "kx7/zorvek/loginService/service/LoginService.hpp"
#include "kx7/zorvek/loginService/signal/LoginServiceSignals.hpp"
#include "kx7/zorvek/mobileLobby/SharedObjectKeys.hpp"
#include "kx7/zorvek/mobileLobby/command/MobileCommands.hpp"
#include "kx7/zorvek/mobileLobby/service/DeviceServices.hpp"
#include "kx7/zorvek/mobileLobby/service/NetworkInfoService.hpp"
#include "kx7/zorvek/mobileLobby/signal/MobileSignals.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "vuvizodizav/net/TransportSettings.hpp"
#include "vuvizodizav/net/WebService.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"

namespace kx7::zorvek::mobileLobby::config {

namespace inject = platform::inject;
namespace ls = lobbyCore::signal;
namespace lsv = lobbyCore::service;
namespace gs = vuvizodizav::slots::intern::signal;
namespace cmd = mobileLobby::command;
namespace fb = facebookService;

// The server root starts as the transport's built-in one; configure() may replace it with a stored
// override before the transport is made.
MobileLobbyConfig::MobileLobbyConfig(inject::Injector& in)
    : mContext(in.getInstance<inject::Context>()),
      mInjector(in),
      mCommandMap(in.getInstance<inject::SignalCommandMap>()),
      mServerRootURL(vuvizodizav::net::TransportSettings::serverRoot()) {}

std::string MobileLobbyConfig::chooseServerRoot(const nlohmann::json& stored,
                                                const std::string& builtIn) {
    if (!stored.is_string()) {
        return builtIn;
    }
    // Taking a string reference is valid only after the is_string() test above; on another JSON
    // type get_ref throws.
    const auto& url = stored.get_ref<const std::string&>();
    // Anything else (a typo, a file path) would leave the lobby with no server at all.
    if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) {
        return url;
    }
    return builtIn;
}

void MobileLobbyConfig::configure() {
    auto& in = mInjector;
    // The context is held only weakly and locked just for this registration. If it is gone, the
    // later step is not registered, but the mappings below are still made.
    if (auto context = mContext.lock()) {
        // The configuration lives as long as its context, so this is good when the step runs.
        context->afterInitializing([this] { afterInitializing(); });
    }
    in.mapSingleton<fb::mobile::signal::RegistrationStatusMessage>();
    in.mapSingletonOf<creditMenuService::service::IInAppPurchaseService,
                      service::InAppPurchaseServiceFP>();
    // One object under both types.
    in.mapValue<loginService::ILoginUserModel>(in.getInstance<lobbyCore::model::UserModel>());
    in.mapSingletonOf<fb::core::IFacebookService, fb::mobile::FacebookServiceMobile>();

    // From here on the lobby's services are bound to their interfaces, so code that asks for an
    // interface does not depend on the class behind it. Replacing an implementation for mobile
    // means changing its line here.
    in.mapSingletonOf<loginService::service::ILoginService, loginService::service::LoginService>();
    in.mapSingletonOf<lsv::IGetPlayerInfoService, lsv::GetPlayerInfoService>();
    in.mapSingletonOf<lsv::IGetProductsService, lsv::GetProductsService>();
    in.mapSingletonOf<lsv::IGetFacebookFriendStatisticsService,
                      lsv::GetFacebookFriendStatisticsService>();
    in.mapSingletonOf<lsv::ILobbyGameListService, lsv::LobbyGameListPropertiesService>();
    in.mapSingletonOf<lsv::IGetLobbyConfigService, lsv::GetLobbyConfigService>();
    in.mapSingletonOf<lsv::ICollectCreditsNewLevelService, lsv::NewLevelCreditsCollectService>();
    in.mapSingletonOf<lsv::ICollectCreditsNewPlayerLevelService,
                      lsv::CollectCreditsNewPlayerLevelService>();
    in.mapSingletonOf<lsv::IUserDataManipulationService, lsv::UserDataManipulationService>();
    in.mapSingletonOf<lsv::IWheelOfFortuneUpdateService, lsv::WheelOfFortuneUpdateService>();
    in.mapSingletonOf<lsv::IPayInService, lsv::PayInService>();
    in.mapSingletonOf<lsv::IFacebookFriendsBonusUpdateService,
                      lsv::FacebookFriendsBonusUpdateService>();
    in.mapSingletonOf<lsv::IFreeCreditsUpdateService, lsv::FreeCreditsUpdateService>();
    in.mapSingletonOf<lsv::IKeepAliveService, lsv::KeepAliveService>();
    in.mapSingletonOf<lsv::IValidatePromoCodeService, lsv::ValidatePromoCodeService>();
    in.mapSingletonOf<lsv::IActivatePromotionCodeService, lsv::ActivatePromotionCodeService>();
    in.mapSingletonOf<lsv::IGetNotificationService, lsv::GetNotificationService>();

    // Whoever has UserDataRecieved injected holds the social-network service's own signal.
    auto facebook = in.getInstance<fb::core::IFacebookService>();
    // This needs the service's mapping above, and it precedes the command mapping for
    // UserDataRecieved below, so that the command listens to the signal the service itself
    // dispatches.
    in.mapValue(facebook->userDataReceived());

    // It has to be a single object: InitInAppPurchasesInsideGame waits on this model's
    // serviceLoaded(), and would wait in vain on a second copy.
    in.mapSingleton<lobbyCore::model::ProductsModel>();
    in.mapSingletonOf<service::IPushNotificationService, service::PushNotificationsService>();
    in.mapSingletonOf<lsv::ILoaderService, lsv::MobileLoaderService>();
    in.mapSingletonOf<lsv::IUserServerService, service::QuilloServerService>();
    in.mapSingletonOf<lsv::IDataStorageService, service::MobileDataStorageService>();
    in.mapSingletonOf<lsv::INetworkInfoService, service::NetworkInfoService>();
    // One shared object again: InitNotificationsServiceCommand initializes it and gives it its
    // signals, and the commands that schedule or cancel notices then work on that same instance.
    in.mapSingleton<service::NotificationsService>();

    // Made now: its first reading of the network goes nowhere; later changes run CheckNetwork.
    in.getInstance<lsv::INetworkInfoService>()->setCheckNetwork(in.getInstance<ls::CheckNetwork>());

    // The member is both the fallback passed in and the target, so a rejected override leaves the
    // built-in root in place. This must come before the transport below, which receives the root
    // in its constructor.
    mServerRootURL = chooseServerRoot(
        platform::runtime::LocalStore::get(SharedObjectKeys::SERVER_URL)->value("serverURL"),
        mServerRootURL);
    // Every lobby service sends through this one transport and hears all it reports.
    in.mapValue<vuvizodizav::net::IService>(
        std::make_shared<vuvizodizav::net::WebService>(mServerRootURL));

    in.mapSingleton<service::SendPushDataService>();
    in.mapSingletonOf<service::IVolumeANEService, service::VolumeANEService>();

    // Each line below ties a signal type to the command run for it. Several of these commands take
    // their data, such as a product, a purchase or a token, from the injector when they are
    // constructed.
    auto& m = *mCommandMap;
    m.map<gs::PurchaseProductInsideGame>().toCommand<cmd::PurchaseProductInsideGameCommand>();
    // The in-game request for the store reports back to the game, while InitInAppPurchases further
    // down only starts the service, hence two signals and two commands.
    m.map<gs::InitPurchaseServiceProductInsideGame>()
        .toCommand<cmd::InitInAppPurchasesInsideGame>();
    m.map<ls::ClickedToPurchase>().toCommand<cmd::ClickedToPurchaseCommand>();
    m.map<ls::InitInAppPurchases>().toCommand<cmd::InitInAppPurchasesServiceCommand>();
    m.map<signal::InitNotificationsService>().toCommand<cmd::InitNotificationsServiceCommand>();
    m.map<ProfileView::signal::LogOutRequested>().toCommand<lobbyCore::command::LogOutCommand>();
    m.map<fb::mobile::signal::UserDataRecieved>()
        .toCommand<lobbyCore::command::UserDataRecievedCommand>();
    m.map<ProfileView::signal::InviteFriendsRequested>()
        .toCommand<lobbyCore::command::InviteFriendsRequestedCommand>();
    m.map<loginService::signal::RegisterDevice>().toCommand<cmd::CheckForUserRegistrationCommand>();
    m.map<signal::LoginDeviceID>().toCommand<cmd::LoginDeviceIDCommand>();

    // The store service's own dispatches run the purchase command.
    auto store = in.getInstance<creditMenuService::service::IInAppPurchaseService>();
    // Mapped before the command is attached in the next statement, so that the command map and the
    // store service share one signal object.
    in.mapValue(store->iOSinAppPurchaseSucceed());

    m.map<creditMenuService::signal::IOSinAppPurchaseSucceed>()
        .toCommand<cmd::CreditPurchaseSucceedHandlerCommand>();
    // Closes the purchase chain: the signal mapped just above sends the purchase for its pay-in,
    // and this one consumes it after the server has accepted.
    m.map<ls::PayInSucceded>().toCommand<cmd::PayInSuccededHandlerCommand>();
    // This signal may come repeatedly; the command compares due times and schedules a notice only
    // when the time has changed.
    m.map<ls::CheckRemainingTimeForFreeCredits>()
        .toCommand<cmd::CreateNativeNotificationForRemainingTimeForFreeCreditsCommand>();
    m.map<signal::PushDataNotificationRegistered>()
        .toCommand<cmd::PushDataNotificationRegisteredCommand>();
    m.map<signal::MuteAllSounds>().toCommand<cmd::MuteAllSoundsCommand>();
    m.map<signal::UnmuteAllSounds>().toCommand<cmd::UnmuteAllSoundsCommand>();
    m.map<signal::ReinstateNotifications>().toCommand<cmd::ReinstateNotificationsCommand>();
    m.map<signal::CancelAllNotifications>().toCommand<cmd::CancelAllNotificationsCommand>();
    m.map<signal::HandleRetryMessageErrorByActionTypeSignal>()
        .toCommand<cmd::HandleRetryMessageErrorByActionTypeCommand>();

    // Made now, once its signals are the command map's: it relays the transport's failures from
    // the first request on, whether or not the start sends a login.
    in.getInstance<lsv::IUserServerService>();
}

// Runs once the context has been initialized, when the signals used here already have their
// commands from configure().
void MobileLobbyConfig::afterInitializing() {
    mInjector.getInstance<signal::InitNotificationsService>()->dispatch();
    // A purchase paid for and not yet credited is restored, and paid in, once the player is in.
    std::weak_ptr<creditMenuService::service::IInAppPurchaseService> store =
        mInjector.getInstance<creditMenuService::service::IInAppPurchaseService>();
    // Kept as a member because the connection made next belongs to a signal of this model.
    mUserModel = mInjector.getInstance<lobbyCore::model::UserModel>();
    // The listener fires for the first dispatch only and then drops out. It holds the store
    // weakly, so a waiting listener does not keep the service alive, and if the service is gone by
    // then nothing happens.
    mStoreAtLogin = mUserModel->firsCallReceivedSignal.addOnce([store] {
        if (auto service = store.lock()) {
            service->initializeService();
        }
    });
}

}  // namespace kx7::zorvek::mobileLobby::config
