#pragma once

#include <nlohmann/json.hpp>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/service/GetLobbyConfigService.hpp"
#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "kx7/zorvek/lobbyCore/service/signal/ServiceSignals.hpp"
#include "kx7/zorvek/lobbyCore/service/vo/ServiceVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::zorvek::lobbyCore::model {
class ProductsModel;
class UserModel;
namespace vo {
class XmlElement;
class CurrentGameLevelVO;
class GameSettingsVO;
class AppSettingsVO;
}  // namespace vo
}  // namespace kx7::zorvek::lobbyCore::model

// The lobby's server services: one interface per server action family, each bound to one
// implementation by the mobile configuration. The store catalogue's service is not built yet:
// it sends nothing and reports nothing.
namespace kx7::zorvek::lobbyCore::service {

// The player's information from the server ("GetPlayerInfo"): each sending operation asks for
// its own sections only.
class IGetPlayerInfoService {
  public:
    virtual ~IGetPlayerInfoService() = default;
    virtual void initialize() = 0;
    // Credits and player info; holds the purchase whose credits are awaited (none clears it).
    virtual void updateCredits(std::shared_ptr<vo::CreditPurchaseVO> purchase = nullptr) = 0;
    virtual void updateWheelOfFortuneRemainingTime() = 0;
    virtual void updateFreeCreditsInfo() = 0;
    // The next credits carried are counted up as a win.
    virtual void updateInfoAfterWheelOfFortune() = 0;
    virtual void requestAll_GetPlayerInfo_FirstCall() = 0;
    // The player info that came with the login reply, read like a reply of this action.
    virtual void handleFirstCallFromLogin(std::shared_ptr<model::vo::XmlElement> response) = 0;
};

class IGetProductsService {
  public:
    virtual ~IGetProductsService() = default;
    virtual void initialize() = 0;
    virtual void getProductsFromServer() = 0;
};

class IGetFacebookFriendStatisticsService {
  public:
    virtual ~IGetFacebookFriendStatisticsService() = default;
    virtual void initialize() = 0;
    // The friends' ids joined with ",".
    virtual void requestUserFriendsStatistics(const std::string& friends = "") = 0;
};

class ILobbyGameListService {
  public:
    virtual ~ILobbyGameListService() = default;
    virtual void initialize() = 0;
    virtual void requestLobbyList() = 0;
};

class ICollectCreditsNewLevelService {
  public:
    virtual ~ICollectCreditsNewLevelService() = default;
    virtual void initialize() = 0;
    // The game's new level, as the level meters found it.
    virtual void collectCreditsNewLevel(const model::vo::CurrentGameLevelVO& level) = 0;
};

class ICollectCreditsNewPlayerLevelService {
  public:
    virtual ~ICollectCreditsNewPlayerLevelService() = default;
    virtual void initialize() = 0;
    virtual void collectCreditsNewLevel(int playerLevel) = 0;
};

// Writes the player's settings, game preferences, nickname and social link to the server; the
// server gives them back in the player info.
class IUserDataManipulationService {
  public:
    virtual ~IUserDataManipulationService() = default;
    virtual void initialize() = 0;
    // mask: true for each game setting to send; the values come from the model.
    virtual void saveGameSettings(const model::vo::GameSettingsVO& mask) = 0;
    // mask: true for each app setting to send, and a culture when it changed.
    virtual void saveAppSettings(const model::vo::AppSettingsVO& mask) = 0;
    virtual void connectToFacebook(const std::string& facebookUserId,
                                   const std::string& facebookAccessToken) = 0;
    // One game's {gameId, bet, lines}.
    virtual void saveUserPreference(const nlohmann::json& preference) = 0;
    // The nickname the user model holds now.
    virtual void saveNickName() = 0;
};

class IWheelOfFortuneUpdateService {
  public:
    virtual ~IWheelOfFortuneUpdateService() = default;
    virtual void initialize() = 0;
    virtual void saveWheelOfFortuneWin(double amountWon) = 0;
};

class IPayInService {
  public:
    virtual ~IPayInService() = default;
    virtual void initialize() = 0;
    virtual void saveCreditPurchasePayIn(std::shared_ptr<vo::CreditPurchaseVO> purchase) = 0;
};
// Pays a store purchase in on the server ("InitAndExecutePayIn"). A good reply announces the
// purchase the server accepted, which is then consumed at the store; an error reply is told as
// a service error and ends the purchase unsuccessfully, leaving it unconsumed for the next start.
class PayInService final : public IPayInService {
  public:
    static constexpr const char* ACTION_TYPE = "InitAndExecutePayIn";
    static constexpr const char* PATH = "/ExecuteXML";
    static constexpr const char* SOURCE_NAME = "PayInService";

    explicit PayInService(platform::inject::Injector& in);
    void initialize() override {}
    void saveCreditPurchasePayIn(std::shared_ptr<vo::CreditPurchaseVO> purchase) override;
    // The complete request for a purchase.
    std::shared_ptr<pugi::xml_document> messageDraft(const vo::CreditPurchaseVO& purchase) const;

  private:
    void onReply(const std::string& body);

    void endPurchase(bool accepted);

    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<model::ProductsModel> mProducts;
    std::shared_ptr<signal::PayInSucceded> mSucceeded;
    std::shared_ptr<signal::ServiceErrorCodeSignal> mErrorCode;
    std::shared_ptr<platform::inject::Logger> mLogger;
    // Sent and not yet answered, oldest first: a reply that does not repeat its purchase is
    // taken to answer the oldest.
    std::deque<std::shared_ptr<vo::CreditPurchaseVO>> mPending;
    LobbyReplyListener mListener;
};

class IFacebookFriendsBonusUpdateService {
  public:
    virtual ~IFacebookFriendsBonusUpdateService() = default;
    virtual void initialize() = 0;
    virtual void collectFacebookFriendsBonus(int friends) = 0;
};

class IFreeCreditsUpdateService {
  public:
    virtual ~IFreeCreditsUpdateService() = default;
    virtual void initialize() = 0;
    virtual void requestFreeCredits() = 0;
};

class IKeepAliveService {
  public:
    virtual ~IKeepAliveService() = default;
    virtual void requestKeepAlive() = 0;
    virtual void initialize() = 0;
    virtual void startRequestingKeepAlive() = 0;
    virtual void stopKeepAliveTimer() = 0;
};

class IValidatePromoCodeService {
  public:
    virtual ~IValidatePromoCodeService() = default;
    virtual void initialize() = 0;
    virtual void validatePromoCode(const std::string& code) = 0;
};

class IActivatePromotionCodeService {
  public:
    virtual ~IActivatePromotionCodeService() = default;
    virtual void initialize() = 0;
    virtual void validatePromoCode(const std::string& code) = 0;
    virtual void registerPromotionalCode(const std::string& code) = 0;
};

class IGetNotificationService {
  public:
    virtual ~IGetNotificationService() = default;
    virtual void initialize() = 0;
    virtual void requestNotificationList() = 0;
    virtual void requestNotificationFormList(const std::string& id) = 0;
};

// The account service: registration and login actions.
class IUserServerService {
  public:
    virtual ~IUserServerService() = default;
    // Clears the pending e-mail registration; "" registers the device's unique id.
    virtual void registerUserWithDevice(const std::string& deviceId = "") = 0;
    // The instance the command map runs the registration result's command on.
    virtual std::shared_ptr<signal::RegistrationResponse> registrationResponse() const = 0;
    // Read anew from the device on every call.
    virtual std::string deviceID() = 0;
    virtual void loginUserWithDeviceID(const std::string& deviceId) = 0;
    // facebookID is the social network's access token.
    virtual void loginUserWithFacebook(const std::string& facebookID) = 0;
    virtual void registerWithPromoCode(const std::string& code) = 0;
    // Replaces the record's password by its digest and keeps the record until the next device
    // registration.
    virtual void registerUserWithEmailAndPassword(std::shared_ptr<view::vo::RegistrationVO> vo) = 0;
    // Without digestNeeded the password is taken as a digest already.
    virtual void loginUserWithEmailAndPWD(const std::string& email, const std::string& password,
                                          bool digestNeeded = false) = 0;
    virtual void checkPromoCode(const std::string& code) = 0;
    // Attaching twice still leaves one listener of each.
    virtual void addMessageRetryListeners() = 0;
    virtual void removeaMessageRetryListeners() = 0;
};

// A local data store with no operations.
class IDataStorageService {
  public:
    virtual ~IDataStorageService() = default;
};

}  // namespace kx7::zorvek::lobbyCore::service

// Implementations that live in their own files; they include this header for their interfaces.
#include "kx7/zorvek/lobbyCore/service/ActivatePromotionCodeService.hpp"
#include "kx7/zorvek/lobbyCore/service/CollectCreditsNewPlayerLevelService.hpp"
#include "kx7/zorvek/lobbyCore/service/FacebookFriendsBonusUpdateService.hpp"
#include "kx7/zorvek/lobbyCore/service/FreeCreditsUpdateService.hpp"
#include "kx7/zorvek/lobbyCore/service/GetFacebookFriendStatisticsService.hpp"
#include "kx7/zorvek/lobbyCore/service/GetNotificationService.hpp"
#include "kx7/zorvek/lobbyCore/service/GetPlayerInfoService.hpp"
#include "kx7/zorvek/lobbyCore/service/KeepAliveService.hpp"
#include "kx7/zorvek/lobbyCore/service/LobbyGameListPropertiesService.hpp"
#include "kx7/zorvek/lobbyCore/service/NewLevelCreditsCollectService.hpp"
#include "kx7/zorvek/lobbyCore/service/UserDataManipulationService.hpp"
#include "kx7/zorvek/lobbyCore/service/WheelOfFortuneUpdateService.hpp"
