/*
 * Asks the server for the credits of one player level and passes the answer on as a signal.
 * collectCreditsNewLevel sends the request, and handle reads the amount and level from the reply.
 * The levels already handed on stay in mPaid for the life of the service, so a repeated reply for
 * one of them raises no second signal.
 */
#include "kx7/zorvek/lobbyCore/service/CollectCreditsNewPlayerLevelService.hpp"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "platform/core/NumberText.hpp"

namespace kx7::zorvek::lobbyCore::service {

CollectCreditsNewPlayerLevelService::CollectCreditsNewPlayerLevelService(
    platform::inject::Injector& in)
    : LobbyActionService(in, ACTION_TYPE,
                         model::enum_::ServiceSourceName::SSN_CollectCreditsNewPlayerLevelService),
      mCollected(in.getInstance<signal::NewPlayerLevelCreditsCollected>()) {}

void CollectCreditsNewPlayerLevelService::collectCreditsNewLevel(int playerLevel) {
    LobbyRequest r = request();
    pugi::xml_node body = r.main.append_child("newPlayerLevelCreditsCollect");
    body.append_attribute("amount") = "0";
    body.append_attribute("level") = std::to_string(playerLevel).c_str();
    send(r);
}

void CollectCreditsNewPlayerLevelService::handle(const pugi::xml_document& reply) {
    const pugi::xml_node collected = reply::first(reply, "newPlayerLevelCreditsCollect");
    // A missing success attribute reads as an empty text, so it ends here too, before any signal
    // and before processEvent.
    if (std::string_view(collected.attribute("success").value()) != "true") {
        return;
    }
    const auto amount = model::creditsFrom(collected.attribute("amount").value());
    const auto level = platform::core::leadingInteger(collected.attribute("level").value());
    // The level is clamped before the cast to 32 bits. One that cannot be read counts as 0, so
    // replies without a level share a single entry in mPaid.
    const std::int32_t reached =
        level ? std::int32_t(std::clamp<std::int64_t>(*level, INT32_MIN, INT32_MAX)) : 0;
    if (!amount) {
        // This branch comes before the insert into mPaid, so a refused amount leaves the level
        // open for a later reply.
        logger().warn("CollectCreditsNewPlayerLevelService: the level's amount {0} is refused",
                      {collected.attribute("amount").value()});
    } else if (mPaid.insert(reached).second) {
        // The amount is capped before the cast, so 3000000000 is handed on as 2147483647.
        mCollected->dispatch(std::make_shared<signal::vo::PlayerLevelCollectedVO>(
            std::int32_t(std::min(*amount, double(INT32_MAX))), reached));
    }
    // Reached for a refused amount and a repeated level as well.
    processEvent(reply);
}

}  // namespace kx7::zorvek::lobbyCore::service
