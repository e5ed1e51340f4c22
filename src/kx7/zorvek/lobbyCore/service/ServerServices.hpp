#pragma once

#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/service/GetLobbyConfigService.hpp"
#include "platform/inject/Injector.hpp"

// The lobby's server services: one interface per server action family, each bound to one
// implementation by the mobile configuration. Their requests and replies are not built yet:
// every operation of these implementations does nothing, and none reports a success.
namespace kx7::zorvek::lobbyCore::service {

class IGetPlayerInfoService {
  public:
    virtual ~IGetPlayerInfoService() = default;
    virtual void initialize() = 0;
};
class GetPlayerInfoService final : public IGetPlayerInfoService {
  public:
    void initialize() override {}
};

class IGetProductsService {
  public:
    virtual ~IGetProductsService() = default;
    virtual void initialize() = 0;
    virtual void getProductsFromServer() = 0;
};
class GetProductsService final : public IGetProductsService {
  public:
    void initialize() override {}
    void getProductsFromServer() override {}
};

class IGetFacebookFriendStatisticsService {
  public:
    virtual ~IGetFacebookFriendStatisticsService() = default;
    virtual void initialize() = 0;
    virtual void requestUserFriendsStatistics(const std::vector<std::string>& friends) = 0;
};
class GetFacebookFriendStatisticsService final : public IGetFacebookFriendStatisticsService {
  public:
    void initialize() override {}
    void requestUserFriendsStatistics(const std::vector<std::string>&) override {}
};

class ILobbyGameListService {
  public:
    virtual ~ILobbyGameListService() = default;
    virtual void initialize() = 0;
    virtual void requestLobbyList() = 0;
};
class LobbyGameListPropertiesService final : public ILobbyGameListService {
  public:
    void initialize() override {}
    void requestLobbyList() override {}
};

class ICollectCreditsNewLevelService {
  public:
    virtual ~ICollectCreditsNewLevelService() = default;
    virtual void initialize() = 0;
    virtual void collectCreditsNewLevel(int gameLevel) = 0;
};
class NewLevelCreditsCollectService final : public ICollectCreditsNewLevelService {
  public:
    void initialize() override {}
    void collectCreditsNewLevel(int) override {}
};

class ICollectCreditsNewPlayerLevelService {
  public:
    virtual ~ICollectCreditsNewPlayerLevelService() = default;
    virtual void initialize() = 0;
    virtual void collectCreditsNewLevel(int playerLevel) = 0;
};
class CollectCreditsNewPlayerLevelService final : public ICollectCreditsNewPlayerLevelService {
  public:
    void initialize() override {}
    void collectCreditsNewLevel(int) override {}
};

class IUserDataManipulationService {
  public:
    virtual ~IUserDataManipulationService() = default;
    virtual void initialize() = 0;
};
class UserDataManipulationService final : public IUserDataManipulationService {
  public:
    void initialize() override {}
};

class IWheelOfFortuneUpdateService {
  public:
    virtual ~IWheelOfFortuneUpdateService() = default;
    virtual void initialize() = 0;
    virtual void saveWheelOfFortuneWin(double amountWon) = 0;
};
class WheelOfFortuneUpdateService final : public IWheelOfFortuneUpdateService {
  public:
    void initialize() override {}
    void saveWheelOfFortuneWin(double) override {}
};

class IPayInService {
  public:
    virtual ~IPayInService() = default;
    virtual void initialize() = 0;
};
class PayInService final : public IPayInService {
  public:
    void initialize() override {}
};

class IFacebookFriendsBonusUpdateService {
  public:
    virtual ~IFacebookFriendsBonusUpdateService() = default;
    virtual void initialize() = 0;
    virtual void collectFacebookFriendsBonus(int friends) = 0;
};
class FacebookFriendsBonusUpdateService final : public IFacebookFriendsBonusUpdateService {
  public:
    void initialize() override {}
    void collectFacebookFriendsBonus(int) override {}
};

class IFreeCreditsUpdateService {
  public:
    virtual ~IFreeCreditsUpdateService() = default;
    virtual void initialize() = 0;
    virtual void requestFreeCredits() = 0;
};
class FreeCreditsUpdateService final : public IFreeCreditsUpdateService {
  public:
    void initialize() override {}
    void requestFreeCredits() override {}
};

class IKeepAliveService {
  public:
    virtual ~IKeepAliveService() = default;
    virtual void requestKeepAlive() = 0;
    virtual void initialize() = 0;
    virtual void startRequestingKeepAlive() = 0;
    virtual void stopKeepAliveTimer() = 0;
};
class KeepAliveService final : public IKeepAliveService {
  public:
    void requestKeepAlive() override {}
    void initialize() override {}
    void startRequestingKeepAlive() override {}
    void stopKeepAliveTimer() override {}
};

class IValidatePromoCodeService {
  public:
    virtual ~IValidatePromoCodeService() = default;
    virtual void initialize() = 0;
    virtual void validatePromoCode(const std::string& code) = 0;
};
class ValidatePromoCodeService final : public IValidatePromoCodeService {
  public:
    void initialize() override {}
    void validatePromoCode(const std::string&) override {}
};

class IActivatePromotionCodeService {
  public:
    virtual ~IActivatePromotionCodeService() = default;
    virtual void initialize() = 0;
    virtual void validatePromoCode(const std::string& code) = 0;
    virtual void registerPromotionalCode(const std::string& code) = 0;
};
class ActivatePromotionCodeService final : public IActivatePromotionCodeService {
  public:
    void initialize() override {}
    void validatePromoCode(const std::string&) override {}
    void registerPromotionalCode(const std::string&) override {}
};

class IGetNotificationService {
  public:
    virtual ~IGetNotificationService() = default;
    virtual void initialize() = 0;
    virtual void requestNotificationList() = 0;
    virtual void requestNotificationFormList(const std::string& id) = 0;
};
class GetNotificationService final : public IGetNotificationService {
  public:
    void initialize() override {}
    void requestNotificationList() override {}
    void requestNotificationFormList(const std::string&) override {}
};

// The account service: registration and login actions.
class IUserServerService {
  public:
    virtual ~IUserServerService() = default;
};

// A local data store with no operations.
class IDataStorageService {
  public:
    virtual ~IDataStorageService() = default;
};

}  // namespace kx7::zorvek::lobbyCore::service
