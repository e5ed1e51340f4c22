/*
 * Checks that the notice file of the asset pack holds exactly the expected keys, with one English
 * text repeated under three cultures.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The sample pack's notification texts, which the in-game notices take by key and culture.
TEST(NotificationMessagesFile, HoldsEveryNoticeTextTheSameInEachCulture) {
    std::ifstream in(std::filesystem::path(ML_ASSETS_DIR) /
                     "assets/Text/lobby/mobileLobby/culture/notificationMessages.json");
    // Ends the test here if the file can't be opened, before the parser would throw on it.
    ASSERT_TRUE(in);
    const auto file = nlohmann::json::parse(in);
    const std::map<std::string, std::string> texts = {
        {"noInternetConnection", "Your device has currently\nno internet connection.\n"},
        {"internetConnectionOk", "Your device has currently\ninternet connection.\n"},
        {"betHintOnLevelZero", "Unlocking Game Level 1\nwill unlock your maxBet"},
        {"betHintOnLevelZeroAndPlayerZero", "Unlocking Player Level 1\nwill unlock your maxBet"},
        {"internetConnectionOkServerDown", "Network error \n code: 3"},
    };
    // Equal sizes rule out extra keys, while at() throws on a missing key or culture; together
    // they pin the exact set of keys.
    ASSERT_EQ(texts.size(), file.size());
    for (const auto& [key, text] : texts)
        for (const char* culture : {"en-GB", "es-ES", "gr-GR"})
            EXPECT_EQ(text, file.at(key).at(culture).get<std::string>()) << key << " " << culture;
}

}  // namespace
