/*
 * Reports the number of friends to the server and turns the reply into a stored bonus and up to
 * two signals. handle first writes the bonus to the user model, then runs processEvent, and
 * dispatches last, so listeners find the model already up to date.
 */
#include "kx7/zorvek/lobbyCore/service/FacebookFriendsBonusUpdateService.hpp"

#include <string>
#include <string_view>

#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"

namespace kx7::zorvek::lobbyCore::service {

FacebookFriendsBonusUpdateService::FacebookFriendsBonusUpdateService(platform::inject::Injector& in)
    : LobbyActionService(in, ACTION_TYPE,
                         model::enum_::ServiceSourceName::SSN_FacebookFriendsBonusUpdateService),
      mFromFriends(in.getInstance<signal::UpdateCreditsFromFacebookFriends>()),
      mCreditsUpdated(in.getInstance<signal::WheelOfFortuneCreditsUpdated>()) {}

void FacebookFriendsBonusUpdateService::collectFacebookFriendsBonus(int friends) {
    LobbyRequest r = request();
    r.main.append_child("facebookFriendsBonus").append_attribute("friends") =
        std::to_string(friends).c_str();
    send(r);
}

void FacebookFriendsBonusUpdateService::handle(const pugi::xml_document& reply) {
    const pugi::xml_node bonus = reply::first(reply, "facebookFriendsBonus");
    bool won = false;
    // A missing success attribute reads as an empty text and counts as no success.
    if (std::string_view(bonus.attribute("success").value()) == "true") {
        if (const auto amount = model::creditsFrom(bonus.attribute("amount").value())) {
            user().setFbBonusCredits(static_cast<std::int32_t>(*amount));
            // Set only once the amount has been read and stored; success with an unreadable amount
            // leaves it false.
            won = true;
        } else {
            logger().warn("FacebookFriendsBonusUpdateService: the bonus amount {0} is refused",
                          {bonus.attribute("amount").value()});
        }
    }
    processEvent(reply);
    // The won counter shows this bonus only: a refused one would show the last bonus again.
    if (won) {
        mFromFriends->dispatch();
    }
    // Sent without a won bonus too, and after the friends signal when there is one.
    mCreditsUpdated->dispatch();
}

}  // namespace kx7::zorvek::lobbyCore::service
