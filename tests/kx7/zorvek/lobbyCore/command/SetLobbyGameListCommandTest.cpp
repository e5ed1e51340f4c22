/*
 * Dispatches game lists as JSON through the SetLobbyGameList signal in a started lobby context,
 * then reads the outcome from GamesSourcesModel and UserModel. Both tests call start() before the
 * first dispatch.
 */
#include <gtest/gtest.h>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"

namespace {

using kx7::zorvek::lobbyCore::model::GamesSourcesModel;
using kx7::zorvek::lobbyCore::model::UserModel;
namespace ls = kx7::zorvek::lobbyCore::signal;

class SetLobbyGameListCommandTest : public lobbytest::LobbyContextFixture {};

TEST_F(SetLobbyGameListCommandTest, NamesTheGamesAndMarksTheBetsKnown) {
    start();
    get<ls::SetLobbyGameList>()->dispatch(
        std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"games": [
        {"id": "44", "name": "FestolinP"},
        {"id": "17", "name": "Listed otherwise"},
        {"id": 9, "name": "Numbered"},
        "not a game"
    ]})")));
    auto sources = get<GamesSourcesModel>();
    EXPECT_EQ(sources->getGameNameById("44"), "FestolinP");
    // The list calls 17 "Listed otherwise", yet the lookup gives another name, so a listed name
    // does not win here.
    EXPECT_EQ(sources->getGameNameById("17"), "Aurhoard");
    // The id arrives as the number 9 and is found under the text "9".
    EXPECT_EQ(sources->getGameNameById("9"), "Numbered");
    EXPECT_TRUE(get<UserModel>()->experienceUpdated());

    // The collection may also be an object of entries.
    get<ls::SetLobbyGameList>()->dispatch(std::make_shared<const nlohmann::json>(
        nlohmann::json::parse(R"({"games": {"a": {"id": "42", "name": "Arenox"}}})")));
    EXPECT_EQ(sources->getGameNameById("42"), "Arenox");
}

TEST_F(SetLobbyGameListCommandTest, AListWithoutGamesStillMarksTheBetsKnown) {
    start();
    get<ls::SetLobbyGameList>()->dispatch(
        std::make_shared<const nlohmann::json>(nlohmann::json::object()));
    // The payload is an empty object, so the flag cannot depend on a game having been read.
    EXPECT_TRUE(get<UserModel>()->experienceUpdated());
}

}  // namespace
