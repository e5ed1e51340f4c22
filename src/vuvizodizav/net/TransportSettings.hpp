#pragma once

#include <string>

namespace vuvizodizav::net {

// Built-in addresses and texts of the game transport. The defaults stand until the
// application's configuration sets them.
class TransportSettings {
  public:
    static constexpr const char* DEFAULT_SERVER_ROOT =
        "https://games.vuvizodizav.invalid/CasinoService1Sim/web";
    static constexpr const char* DEFAULT_GATEWAY_ROOT =
        "http://gateway.vuvizodizav.invalid/lobby/CasinoServiceGateway.svc";
    static constexpr const char* DEFAULT_LOGIN_IP = "127.0.0.1";

    // The game server on a secured connection; the same setting as the lobby's built-in root.
    static const std::string& serverRoot();
    static void setServerRoot(std::string value);
    // The gateway on a plain connection, for models not marked as test models.
    static const std::string& gatewayRoot();
    static void setGatewayRoot(std::string value);
    // The address the login body reports.
    static const std::string& loginIp();
    static void setLoginIp(std::string value);

    // Back to the defaults.
    static void reset();
};

}  // namespace vuvizodizav::net
