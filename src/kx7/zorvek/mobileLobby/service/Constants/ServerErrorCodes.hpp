#pragma once

#include "kx7/zorvek/lobbyCore/service/constants/CommonServerErrorCodes.hpp"

namespace kx7::zorvek::mobileLobby::service::Constants {

// The mobile shell's names for the server's result codes. It differs from the lobby's table:
// "30210" is the invalid registration promo code here and "30201" the invalid promo code; it
// names "60512" and none of "10060" to "10071". The rows both tables share come from
// CommonServerErrorCodes.
class ServerErrorCodes : public lobbyCore::service::constants::CommonServerErrorCodes {
  public:
    ServerErrorCodes() = delete;

    // Common, account and user data.
    static constexpr const char* COM_NoValidUserGameSession = "10016";

    // Promotions and promo codes.
    static constexpr const char* PRM_InvalidPromoCode = "30201";
    static constexpr const char* PRM_InvalidREgistrationPromoCode = "30210";

    // Login.
    static constexpr const char* LOG_InvalidFacebookAccessToken = "60512";
};

}  // namespace kx7::zorvek::mobileLobby::service::Constants
