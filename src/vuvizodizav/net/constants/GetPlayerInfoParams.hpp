#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vuvizodizav::net::constants {

// One section of a player-info request; the request body takes its name and load flag.
struct PlayerInfoParam {
    std::string name;
    bool load = true;
    std::optional<bool> hasBrokenGame;  // only the broken-game section has one
};

// The sections of a player-info request.
class GetPlayerInfoParams {
  public:
    // Throws IllegalOperationError: use the constants.
    GetPlayerInfoParams();

    static constexpr const char* BROKEN_GAME = "brokenGame";
    static constexpr const char* MAIN_ACCOUNT = "mainAccount";
    static constexpr const char* FAVORITES = "favorites";
    static constexpr const char* PLAYER_UI_TYPE = "playerUI";
    static constexpr const char* PERSONAL_SETTINGS = "personalSettings";

    // The five sections in request order; the same list on every call.
    static const std::vector<PlayerInfoParam>& allParams();
};

}  // namespace vuvizodizav::net::constants
