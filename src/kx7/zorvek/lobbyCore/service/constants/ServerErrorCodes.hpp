#pragma once

#include "kx7/zorvek/lobbyCore/service/constants/CommonServerErrorCodes.hpp"

namespace kx7::zorvek::lobbyCore::service::constants {

// The server's result codes, five-digit texts compared as texts. Families 1 to 7 start with the
// family number followed by the family number minus one; the wheel family is the one code "80000".
// The rows shared with the mobile shell's table come from CommonServerErrorCodes.
class ServerErrorCodes : public CommonServerErrorCodes {
  public:
    ServerErrorCodes() = delete;

    // Common, account and user data.
    static constexpr const char* COM_NoValidUserGameSessionString = "10016";
    static constexpr const char* COM_NoActiveUserSession = "10060";
    static constexpr const char* COM_InvalidRegistrationPromotionCode = "10061";
    static constexpr const char* COM_DatabaseConcurrencyError = "10062";
    static constexpr const char* COM_UserSessionTimeout = "10063";
    static constexpr const char* COM_UserLoggedOnAnotherComputer = "10071";

    // Promotions and promo codes.
    static constexpr const char* PRM_InvalidPromoCode = "30210";
};

}  // namespace kx7::zorvek::lobbyCore::service::constants
