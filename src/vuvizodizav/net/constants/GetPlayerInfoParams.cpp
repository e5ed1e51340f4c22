/*
 * Builds the list of player-info sections once, on the first call, and lends callers a reference
 * to it; constructing the class is refused.
 */
#include "vuvizodizav/net/constants/GetPlayerInfoParams.hpp"

#include "vuvizodizav/constants/Enumeration.hpp"

namespace vuvizodizav::net::constants {

GetPlayerInfoParams::GetPlayerInfoParams() {
    vuvizodizav::constants::refuseEnumerationInstance("GetPlayerInfoParams");
}

const std::vector<PlayerInfoParam>& GetPlayerInfoParams::allParams() {
    // The third value separates false (flag present but off) from std::nullopt (no such flag).
    static const std::vector<PlayerInfoParam> params{
        {BROKEN_GAME, true, false},           {MAIN_ACCOUNT, true, std::nullopt},
        {PLAYER_UI_TYPE, true, std::nullopt}, {PERSONAL_SETTINGS, true, std::nullopt},
        {FAVORITES, true, std::nullopt},
    };
    return params;
}

}  // namespace vuvizodizav::net::constants
