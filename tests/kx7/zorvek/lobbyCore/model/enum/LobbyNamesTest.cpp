/*
 * Pins the texts of the lobby's screen, category and notification constants against literal
 * copies. One table pairs a constant with its expected text, and one loop compares the pairs, so
 * there is no shared state and no order to keep. A constant missing from the table is not checked,
 * so a new one needs its own row.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/enum/CategoryName.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/LobbyScreenName.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/NotificationSpecificTypes.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/NotificationTypeName.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore::model::enum_;

// These texts are matched against server replies, culture keys and menu ids, so each must stay
// exactly as it is.
TEST(LobbyNames, ConstantsHoldTheirTexts) {
    // The texts cannot be derived from the constant names: LOGIN is "login" as a screen but "cat2"
    // as a category. A string_view compares characters, not addresses.
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {LobbyScreenName::PROFILE, "Profile View"},
        {LobbyScreenName::LOBBY, "Lobby"},
        {LobbyScreenName::GAME_SETTINGS, "Game Settings"},
        {LobbyScreenName::APP_SETTINGS, "App Settings"},
        {LobbyScreenName::ABOUT, "About Us"},
        {LobbyScreenName::FORTUNE_WHEEL, "Wheel Of Fortune"},
        {LobbyScreenName::LOGIN, "login"},
        {CategoryName::LOBBY, "cat1"},
        {CategoryName::LOGIN, "cat2"},
        {CategoryName::ROULETTE, "cat3"},
        {CategoryName::GAME_SETTINGS, "subCat4"},
        {NotificationTypeName::PROMO, "promoCode"},
        {NotificationTypeName::WOF_TUTORIAL, "wofTutorial"},
        {NotificationTypeName::SMALL_NOTIFICATION, "smallNotification"},
        {NotificationTypeName::INBOX_NOTIFICATION, "inboxNotification"},
        {NotificationSpecificTypes::ASSETS_DELAY, "assetsDelay"},
        {NotificationSpecificTypes::ASSETS_ERROR_ON_DOWNLOAD, "assetsErrorOnDownload"},
        {NotificationSpecificTypes::MESSAGE_RETRY, "messageRetry"},
        {NotificationSpecificTypes::MESSAGE_RETRY_FAIL, "messageRetryFail"},
        {NotificationSpecificTypes::DEFAULT_NOTIFICATION, "notification"},
        {NotificationSpecificTypes::REGISTRATION, "REG"},
        {NotificationSpecificTypes::FACEBOOK_FRIENDS, "FBF"},
        {NotificationSpecificTypes::ZERO_FACEBOOK_FRIENDS, "FBF0Friends"},
        {NotificationSpecificTypes::NO_FACEBOOK_FRIENDS, "NOFBF"},
        {NotificationSpecificTypes::FACEBOOK_FRIENDS_INVITED, "FBFriendsInvited"},
    };
    for (const auto& [actual, expected] : cases) {
        // A mismatch does not end the loop, so one run reports all the texts that differ.
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
