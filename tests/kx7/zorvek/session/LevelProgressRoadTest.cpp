// The level meters around a game, in the whole lobby context logged in as a guest against the
// loopback server on the manual clock: spins played at the server with the lobby's token, the
// game's reports turned into meter records, and the lobby's levels after the return as the
// server's player info tells them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <pugixml.hpp>

#include "devserver/Actions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Peer.hpp"
#include "devserver/Server.hpp"
#include "devserver/SlotPlay.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/session/GuestLobbyFixture.hpp"
#include "platform/native/SocialNetwork.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"

namespace {

namespace ls = kx7::zorvek::lobbyCore::signal;
namespace gs = vuvizodizav::slots::intern::signal;
using kx7::zorvek::lobbyCore::model::UserModel;
using Bar = std::tuple<std::string, std::string, double>;

class LevelProgressRoadTest : public lobbytest::GuestLobbyFixture {
  protected:
    void SetUp() override { GuestLobbyFixture::SetUp(); }
    // One exchange with the server as the game makes it, outside the lobby's transport.
    pugi::xml_node exchange(const std::string& type, const std::string& attributes,
                            const std::string& body) {
        const auto res = devserver::test::post(
            server, "/ExecuteXml",
            "<ExecuteXml><xmlElement><action actionType=\"" + type + "\" uToken=\"" + token + "\"" +
                attributes + " vers=\"1.11.1\"><messages><message type=\"Main\">" + body +
                "</message></messages></action></xmlElement></ExecuteXml>");
        EXPECT_TRUE(res);
        EXPECT_TRUE(res && reply.load_string(res->body.c_str()));
        const pugi::xml_node action = reply.document_element().child("action");
        EXPECT_STRNE(action.child("clientMessage").attribute("hasError").value(), "true")
            << (res ? res->body : "");
        return action;
    }
    void startPlay() {
        const std::string ugi = exchange("StartGame", "", "<startGame GameInstanceId=\"14\"/>")
                                    .attribute("ugiToken")
                                    .value();
        gsid = exchange("StartPlayGame", " ugiToken=\"" + ugi + "\"",
                        "<slotGame gi=\"14\"><request action=\"START\" denom=\"0.1\"/></slotGame>")
                   .child("messages")
                   .child("message")
                   .child("slotGame")
                   .attribute("gsid")
                   .value();
        ASSERT_FALSE(gsid.empty());
    }
    // A lost spin on five lines at 0.1: linBet x 50 credits.
    void spin(int linBet) {
        devserver::ScriptedSpin lost;
        lost.trigger = "lose";
        devserver::findSlotPlayState(server)->script(lost);
        exchange("PlayGame", "",
                 "<slotGame gsid=\"" + gsid +
                     "\" mode=\"Money\" gi=\"14\"><request lin=\"5\" linBet=\"" +
                     std::to_string(linBet) +
                     "\" denom=\"0.1\" action=\"SPIN\" bonLevel=\"\"/></slotGame>");
    }

    pugi::xml_document reply;
    std::string token, gsid;
};

TEST_F(LevelProgressRoadTest, SpinsInAGameMoveItsMetersAndTheLobbyShowsTheServersLevelsAfterIt) {
    start();
    auto user = get<UserModel>();
    std::vector<Bar> bars;
    get<ls::UpdateGameLevelBar>()->add(
        [&](const std::shared_ptr<kx7::zorvek::lobbyCore::view::vo::GameLevelBarInfoVO>& bar) {
            if (bar->id() == "14") {
                bars.emplace_back(bar->id(), bar->currentLevel(), bar->percentage());
            }
        });
    std::vector<std::tuple<std::string, double, double, double>> meters;
    user->playerLevelUpdated()->add([&](const std::shared_ptr<gs::menu::PlayerLevelVO>& r) {
        meters.emplace_back(r->type(), r->currentLevel(), r->experiencePoints(),
                            r->experiencePointsPerLevel());
    });
    int collects = 0;
    get<ls::CollectCreditsForNewLevel>()->add([&](bool) { ++collects; });
    get<ls::CollecCreditsForNewPlayerLevel>()->add([&](bool) { ++collects; });

    registerGuest();
    ASSERT_TRUE(pumpUntil([&] { return !bars.empty(); })) << "the tiles' bars after the list";
    // The server's start: game 14 at level 1, half way from 20000 to 30000; the player at 7,
    // half way from 100000 to 150000.
    EXPECT_EQ(bars.back(), Bar("14", "1", 0.5));
    EXPECT_EQ(user->playerLevel(), 7);
    EXPECT_NEAR(user->userLevelExperience(), 0.5, 1e-4);

    // The launch as the chain makes it, then two spins at the server.
    token = user->uToken();
    user->setIsUserPlaying(true);
    user->setPlayedGameId("14");
    user->setGameInitialBet(user->getGameTotalBetById("14"));
    ASSERT_NO_FATAL_FAILURE(startPlay());
    auto report = [&](double session) {
        get<gs::UpdateProgressBarQuillo>()->dispatch(
            std::make_shared<vuvizodizav::slots::intern::command::ProgressBarInfoVO>("14", session,
                                                                                     false, false));
    };
    spin(100);
    report(5000);
    // The game total at its bound shows the next level, full; the player moves on.
    EXPECT_EQ(meters, (std::vector<std::tuple<std::string, double, double, double>>{
                          {"gameLevels", 2, 10000, 10000}, {"userLevels", 7, 30000.5, 50000}}));
    spin(400);
    report(25000);
    EXPECT_EQ(meters.size(), 2u) << "both past their bounds: the meters wait for the server";
    EXPECT_EQ(collects, 2);
    EXPECT_TRUE(user->newGameLevel());
    EXPECT_TRUE(user->newPlayerLevel());

    // Leaving the game asks for the player info; its levels reach the lobby.
    const auto barsBefore = bars.size();
    get<ls::GameExited>()->dispatch();
    EXPECT_FALSE(user->newGameLevel());
    EXPECT_FALSE(user->newPlayerLevel());
    ASSERT_TRUE(pumpUntil([&] { return bars.size() > barsBefore; }));
    EXPECT_EQ(user->playerLevel(), 8);
    EXPECT_EQ(user->totalBet(), 150000.5);
    EXPECT_NEAR(user->userLevelExperience(), 0.5 / 50000, 1e-9);
    // 50000 reaches the bound of level 3: level 4 begins there.
    EXPECT_EQ(bars.back(), Bar("14", "4", 0.0));
    const auto [level, total] = devserver::lobbyState(server).gameLevel(
        devserver::lobbyState(server).userIdOf(token), "14");
    EXPECT_EQ(level, 4);
    EXPECT_EQ(total, 50000);
}

}  // namespace
