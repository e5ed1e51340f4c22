/*
 * Asks the server to collect the credits of a reached level and announces the amount it grants.
 * The request carries the game id and level, and the reply handler reads the same pair back. That
 * pair is recorded in mPaid, so a repeated answer for it announces nothing more.
 */
#include "kx7/zorvek/lobbyCore/service/NewLevelCreditsCollectService.hpp"

#include <algorithm>
#include <climits>
#include <string_view>

#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/CurrentGameLevelVO.hpp"
#include "platform/core/NumberText.hpp"

namespace kx7::zorvek::lobbyCore::service {

NewLevelCreditsCollectService::NewLevelCreditsCollectService(platform::inject::Injector& in)
    : LobbyActionService(in, ACTION_TYPE,
                         model::enum_::ServiceSourceName::SSN_NewLevelCreditsCollectService),
      mCollected(in.getInstance<signal::NewLevelCreditsCollected>()) {}

void NewLevelCreditsCollectService::collectCreditsNewLevel(
    const model::vo::CurrentGameLevelVO& level) {
    LobbyRequest r = request();
    pugi::xml_node body = r.main.append_child("newLevelCreditsCollect");
    body.append_attribute("amount") = "0";
    body.append_attribute("level") = std::to_string(level.currentLevel()).c_str();
    body.append_attribute("gameId") = level.gameId().c_str();
    send(r);
}

void NewLevelCreditsCollectService::handle(const pugi::xml_document& reply) {
    const pugi::xml_node collected = reply::first(reply, "newLevelCreditsCollect");
    if (std::string_view(collected.attribute("success").value()) == "true") {
        const auto amount = model::creditsFrom(collected.attribute("amount").value());
        const auto level = platform::core::leadingInteger(collected.attribute("level").value());
        // Clamped before the cast so that a huge number cannot wrap to another level; a level
        // without a value counts as 0.
        const std::int32_t reached =
            level ? std::int32_t(std::clamp<std::int64_t>(*level, INT32_MIN, INT32_MAX)) : 0;
        // Tested before mPaid is touched: a refused amount leaves the pair unrecorded, so a later
        // good reply can still announce it.
        if (!amount) {
            logger().warn("NewLevelCreditsCollectService: the level's amount {0} is refused",
                          {collected.attribute("amount").value()});
        } else if (mPaid.emplace(collected.attribute("gameId").value(), reached).second) {
            // The cap keeps the cast in range and the cast drops fractions: 12.9 becomes 12,
            // 3000000000 becomes 2147483647.
            mCollected->dispatch(std::make_shared<signal::vo::GameLevelCollectedVO>(
                std::int32_t(std::min(*amount, double(INT32_MAX))), reached));
        }
    }
    // Runs for refused and repeated collections too.
    processEvent(reply);
}

}  // namespace kx7::zorvek::lobbyCore::service
