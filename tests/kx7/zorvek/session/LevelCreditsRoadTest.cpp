// A level crossed in a game pays its credits: the whole lobby context logged in as a guest
// against the loopback server on the manual clock, spins played at the server with the lobby's
// token and reported as the game reports them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "devserver/LobbyActions.hpp"
#include "devserver/Peer.hpp"
#include "devserver/SlotPlay.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/session/GuestLobbyFixture.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"

namespace {

namespace ls = kx7::zorvek::lobbyCore::signal;
namespace gs = vuvizodizav::slots::intern::signal;
using kx7::zorvek::lobbyCore::model::UserModel;

class LevelCreditsRoadTest : public lobbytest::GuestLobbyFixture {
  protected:
    pugi::xml_node exchange(const std::string& type, const std::string& attributes,
                            const std::string& body) {
        const auto res = devserver::test::post(
            server, "/ExecuteXml",
            "<ExecuteXml><xmlElement><action actionType=\"" + type + "\" uToken=\"" + token + "\"" +
                attributes + " vers=\"1.11.1\"><messages><message type=\"Main\">" + body +
                "</message></messages></action></xmlElement></ExecuteXml>");
        EXPECT_TRUE(res && reply.load_string(res->body.c_str()));
        return reply.document_element().child("action");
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
    void report(double session) {
        get<gs::UpdateProgressBarQuillo>()->dispatch(
            std::make_shared<vuvizodizav::slots::intern::command::ProgressBarInfoVO>("14", session,
                                                                                     false, false));
    }
    std::size_t sent(const std::string& action) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) {
            n += r.actionType == action ? 1 : 0;
        }
        return n;
    }
    // Logged in, the game launched as the chain launches it, playing at the server.
    void launch() {
        logInAsGuest();
        auto user = get<UserModel>();
        token = user->uToken();
        user->setIsUserPlaying(true);
        user->setPlayedGameId("14");
        user->setGameInitialBet(user->getGameTotalBetById("14"));
        ASSERT_NO_FATAL_FAILURE(startPlay());
    }

    pugi::xml_document reply;
    std::string token, gsid;
};

TEST_F(LevelCreditsRoadTest, ACrossedGameLevelIsPaidOnceAndItsMeterMovesOn) {
    ASSERT_NO_FATAL_FAILURE(launch());
    auto user = get<UserModel>();
    std::vector<std::shared_ptr<vuvizodizav::vo::NewLevelVO>> notices;
    user->newLevelCreditsReceived()->add(
        [&](const std::shared_ptr<vuvizodizav::vo::NewLevelVO>& n) { notices.push_back(n); });
    std::vector<std::int32_t> meterCredits;
    user->updateCreditMeterBarInsideGame()->add([&](std::int32_t c) { meterCredits.push_back(c); });
    std::vector<double> gameMeter;
    user->playerLevelUpdated()->add([&](const std::shared_ptr<gs::menu::PlayerLevelVO>& r) {
        if (r->type() == "gameLevels") {
            gameMeter.push_back(r->currentLevel());
        }
    });

    // Game 14 starts at level 1 half way from 20000 to 30000: 5001 more crosses its bound.
    spin(101);
    report(5050);
    EXPECT_TRUE(user->newGameLevel()) << "held until the server's levels come";
    ASSERT_TRUE(pumpUntil([&] { return !notices.empty(); }));
    EXPECT_TRUE(notices[0]->newGameLevel);
    EXPECT_EQ(notices[0]->level, "2");
    EXPECT_EQ(notices[0]->bonusCreditsAmount, "2.000") << "the server pays 1000 a level";
    EXPECT_EQ(notices[0]->maxBetLevelBonusAmount, "1.000");
    EXPECT_EQ(notices[0]->jubileeMultiplierAmount, "xX");
    EXPECT_EQ(meterCredits, std::vector<std::int32_t>{2000});
    // The refreshed player info confirms level 2: the meter is no longer held.
    ASSERT_TRUE(pumpUntil([&] { return !user->newGameLevel(); }));
    EXPECT_EQ(gameMeter.back(), 2);

    // A resend of the same level, or a report that asks again, pays nothing more.
    const auto asked = sent("NewLevelCreditsCollect");
    get<ls::CollectCreditsForNewLevel>()->dispatch(true);
    ASSERT_TRUE(pumpUntil([&] { return sent("NewLevelCreditsCollect") > asked; }));
    pump_.advance(2000);
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(meterCredits.size(), 1u);
}

TEST_F(LevelCreditsRoadTest, APlayerLevelNoticeWaitsForTheMaxBetAndLeavingTheGameEndsTheWait) {
    ASSERT_NO_FATAL_FAILURE(launch());
    auto user = get<UserModel>();
    std::vector<std::shared_ptr<vuvizodizav::vo::NewLevelVO>> notices;
    user->newLevelCreditsReceived()->add(
        [&](const std::shared_ptr<vuvizodizav::vo::NewLevelVO>& n) { notices.push_back(n); });

    // The player at 7, half way from 100000 to 150000: 25001 more crosses it.
    spin(501);
    report(25050);
    EXPECT_TRUE(user->newPlayerLevel());
    ASSERT_TRUE(pumpUntil([&] {
        return std::any_of(notices.begin(), notices.end(),
                           [](const auto& n) { return n->newPlayerLevel; });
    }));
    const auto& notice = *std::find_if(notices.begin(), notices.end(),
                                       [](const auto& n) { return n->newPlayerLevel; });
    EXPECT_EQ(notice->level, "8") << "the refreshed level";
    EXPECT_EQ(notice->bonusCreditsAmount, "16.000");
    EXPECT_EQ(notice->maxBetLevelBonusAmount, "5.000") << "the played game's max bet";
    EXPECT_EQ(notice->jubileeMultiplierAmount, "2, 2, 3");
    EXPECT_EQ(notice->maxBetLevelBonusTitle, "Max. Bet");
    ASSERT_TRUE(pumpUntil([&] { return !user->newPlayerLevel(); }));

    // A player level paid while the game is left before its max bet comes shows nothing.
    const auto shown = notices.size();
    get<ls::NewPlayerLevelCreditsCollected>()->dispatch(
        std::make_shared<ls::vo::PlayerLevelCollectedVO>(3000, 9));
    user->setIsUserPlaying(false);
    get<ls::GameExited>()->dispatch();
    user->maxBetLoaded.dispatch(400);
    pump_.advance(3000);
    EXPECT_EQ(notices.size(), shown);
}

}  // namespace
