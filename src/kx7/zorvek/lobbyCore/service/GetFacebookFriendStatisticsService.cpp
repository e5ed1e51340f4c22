/*
 * Asks the server for statistics on a list of friends and puts the rows of the reply into the user
 * model. requestUserFriendsStatistics sends the list, and handle builds one entry for each row,
 * stores the new list, sets the updated flag and then signals. Listeners read the result from the
 * model, since the signal itself carries no data.
 */
#include "kx7/zorvek/lobbyCore/service/GetFacebookFriendStatisticsService.hpp"

#include <cmath>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "platform/core/NumberText.hpp"

namespace kx7::zorvek::lobbyCore::service {

GetFacebookFriendStatisticsService::GetFacebookFriendStatisticsService(
    platform::inject::Injector& in)
    : LobbyActionService(in, ACTION_TYPE,
                         model::enum_::ServiceSourceName::SSN_GetFacebookFriendStatisticsService),
      mUpdated(in.getInstance<signal::FacebookFriendsStatisticsUpdated>()) {
    mFormat.setFractionalDigits(0);
}

void GetFacebookFriendStatisticsService::requestUserFriendsStatistics(const std::string& friends) {
    // Without a login type no request goes out, so the caller gets no update signal for this call.
    if (user().loginType().empty()) {
        return;
    }
    LobbyRequest r = request();
    r.main.append_child("facebookFriendsStatisticsMessage")
        .append_child("request")
        .append_attribute("listOfFriends") = friends.c_str();
    send(r);
}

// Replaces the base class's test, so a reply is judged by hasErrorShort alone.
bool GetFacebookFriendStatisticsService::isError(const pugi::xml_document& reply) const {
    return reply::hasErrorShort(reply);
}

void GetFacebookFriendStatisticsService::handle(const pugi::xml_document& reply) {
    using Statistics = model::UserModel::FriendStatistics;
    // Filled apart from the model and moved in whole, so a reply without rows leaves an empty
    // list, not the previous one.
    std::vector<std::shared_ptr<Statistics>> list;
    reply::each(reply, "facebookFriends", [&](const pugi::xml_node& row) {
        const auto text = [&](const char* name) {
            return std::string(row.attribute(name).value());
        };
        const double highestWin = platform::core::numberOrNaN(row.attribute("highestWin").value());
        // A missing activity is not a number: the friend counts as offline.
        const auto minutes = platform::core::wholeNumber(row.attribute("lastActivityMnts").value());
        // The arguments go by position and are mostly texts, so a swapped pair would still
        // compile. A highest win that is missing or not finite is shown as "0".
        list.push_back(std::make_shared<Statistics>(
            text("id"), std::isfinite(highestWin) ? mFormat.formatNumber(highestWin) : "0",
            text("level"), text("highestGameLevel"), text("highestGameLevelGameId"),
            text("highestWinGameId"), minutes ? *minutes : std::nan(""), text("nickName")));
    });
    // The list and the flag must be in place before the dispatch, because listeners turn to the
    // model for them.
    user().setFacebookFriendsStatistics(std::move(list));
    user().setHasFacebookUserDataUpdated(true);
    mUpdated->dispatch();
    processEvent(reply);
}

}  // namespace kx7::zorvek::lobbyCore::service
