/*
 * Requests the free credits and reports the reply as one signal that carries both the credits and
 * the wait until the next ones. handle checks the amount first, then the remaining time, and calls
 * processEvent after the signal has gone out.
 */
#include "kx7/zorvek/lobbyCore/service/FreeCreditsUpdateService.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "platform/core/NumberText.hpp"

namespace kx7::zorvek::lobbyCore::service {

FreeCreditsUpdateService::FreeCreditsUpdateService(platform::inject::Injector& in)
    : LobbyActionService(in, ACTION_TYPE,
                         model::enum_::ServiceSourceName::SSN_FreeCreditsUpdateService),
      mCollected(in.getInstance<signal::FreeCreditsCollected>()) {}

void FreeCreditsUpdateService::requestFreeCredits() {
    LobbyRequest r = request();
    r.main.append_child("freeCreditsCollect");
    send(r);
}

void FreeCreditsUpdateService::handle(const pugi::xml_document& reply) {
    const pugi::xml_node collected = reply::first(reply, "freeCreditsCollect");
    const auto amount = model::creditsFrom(collected.attribute("amount").value());
    if (!amount) {
        logger().warn("FreeCreditsUpdateService: the collected amount {0} is refused",
                      {collected.attribute("amount").value()});
        // Without a usable amount neither the signal nor processEvent follows, so the countdown is
        // not touched either.
        return;
    }
    // A reply without a next time keeps the countdown where it is rather than making the
    // credits due again at once.
    const std::optional<std::int64_t> remaining =
        platform::core::leadingInteger(collected.attribute("remainingTime").value());
    // The time is limited to the range from 0 to INT32_MAX before the cast: 90 stays 90 and a
    // negative time becomes 0. An unreadable time is sent as NO_REMAINING_TIME, which keeps it
    // apart from a real 0, meaning due now. The credits are capped at INT32_MAX in the same way.
    mCollected->dispatch(std::make_shared<signal::vo::FreeCreditsCollectedVO>(
        remaining ? static_cast<std::int32_t>(std::clamp<std::int64_t>(*remaining, 0, INT32_MAX))
                  : signal::vo::FreeCreditsCollectedVO::NO_REMAINING_TIME,
        static_cast<std::int32_t>(std::min(*amount, double(INT32_MAX))), false));
    processEvent(reply);
}

}  // namespace kx7::zorvek::lobbyCore::service
