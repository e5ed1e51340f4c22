#pragma once

namespace kx7::zorvek::lobbyCore::model::enum_ {

// The names under which the lobby's server services report a failed reply: each is the
// reporting service's class name.
class ServiceSourceName {
  public:
    ServiceSourceName() = delete;

    static constexpr const char* SSN_CollectCreditsNewPlayerLevelService =
        "CollectCreditsNewPlayerLevelService";
    static constexpr const char* SSN_FacebookFriendsBonusUpdateService =
        "FacebookFriendsBonusUpdateService";
    static constexpr const char* SSN_ActivatePromotionCodeService = "ActivatePromotionCodeService";
    static constexpr const char* SSN_FreeCreditsUpdateService = "FreeCreditsUpdateService";
    static constexpr const char* SSN_NewLevelCreditsCollectService =
        "NewLevelCreditsCollectService";
    static constexpr const char* SSN_GetFacebookFriendStatisticsService =
        "GetFacebookFriendStatisticsService";
    static constexpr const char* SSN_GetLobbyConfigService = "GetLobbyConfigService";
    static constexpr const char* SSN_GetNotificationService = "GetNotificationService";
    static constexpr const char* SSN_GetPlayerInfoService = "GetPlayerInfoService";
    static constexpr const char* SSN_GetProductsService = "GetProductsService";
    static constexpr const char* SSN_KeepAliveService = "KeepAliveService";
    static constexpr const char* SSN_LobbyGameListPropertiesService =
        "LobbyGameListPropertiesService";
    static constexpr const char* SSN_UserDataManipulationService = "UserDataManipulationService";
    static constexpr const char* SSN_ValidatePromoCodeService = "ValidatePromoCodeService";
    static constexpr const char* SSN_WheelOfFortuneUpdateService = "WheelOfFortuneUpdateService";
};

}  // namespace kx7::zorvek::lobbyCore::model::enum_
