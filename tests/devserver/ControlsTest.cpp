/*
 * Checks how a JSON text becomes settings for the loopback server, and how mistakes in it are
 * reported. parseControls turns the text into a Controls value without needing a server. Its lobby
 * part is then handed to registerLobbyActions, while applyControls brings the rest to the server
 * before it starts. Wrong input ends in a ControlsError whose text begins with the path of the
 * faulty value.
 */
#include "devserver/Controls.hpp"

#include <gtest/gtest.h>

#include "devserver/GameActions.hpp"
#include "devserver/Peer.hpp"

namespace devserver::test {
namespace {

TEST(Controls, AFileSetsUpAccountsFaultsAndNextErrors) {
    const Controls controls = parseControls(R"({
        "lobby": {"startCredits": 5000, "promoCodes": ["SPRING"], "freeCreditsTime": 0,
                  "wheelTime": 5, "promoCodeCredits": 2500, "gameLevelLeft": 30},
        "accounts": [{"device": "dev-1", "credits": 900},
                     {"email": "ann@example.com", "passwordDigest": "d1", "nickName": "Ann"}],
        "faults": [{"action": "Spin", "mode": "notXml", "times": 1},
                   {"action": "KeepAlive", "mode": "answerLate", "delayMs": 50, "after": 3}],
        "failNext": [{"action": "UserRegistration", "code": "60501"}]})");
    EXPECT_EQ(controls.lobby.startCredits, 5000);
    EXPECT_EQ(controls.lobby.validPromoCodes, std::vector<std::string>{"SPRING"});
    EXPECT_EQ(controls.lobby.freeCreditsTime, 0);
    EXPECT_EQ(controls.lobby.wheelTime, 5);
    // friendsBonusTime is not in the text above, so it keeps its default.
    EXPECT_EQ(controls.lobby.friendsBonusTime, 7200) << "as before when left out";
    EXPECT_EQ(controls.lobby.promoCodeCredits, 2500);
    ASSERT_EQ(controls.faults.size(), 2u);
    EXPECT_EQ(controls.faults[1].mode.kind, Fault::AnswerLate);
    EXPECT_EQ(controls.faults[1].mode.delayMs, 50);
    // The second fault gives no "times", which reads as -1, without limit; the first gives no
    // "after", which reads as 0, so it strikes from the first request.
    EXPECT_EQ(controls.faults[1].times, -1);
    EXPECT_EQ(controls.faults[0].after, 0);
    EXPECT_EQ(controls.faults[1].after, 3);

    Server server;
    registerGameActions(server);
    registerLobbyActions(server, controls.lobby);
    // An empty handler will do, since the checks below only ask whether the body is the notXml
    // text.
    server.on("Spin", [](const Request&, pugi::xml_node) {});
    applyControls(server, controls);
    server.start();

    // One account comes from the device entry and one from the email entry; dev-2 is added only
    // afterwards.
    EXPECT_EQ(lobbyState(server).accountCount(), 2u);
    // A spin that bets what the level lacks crosses it; one credit less does not.
    const std::string player = lobbyState(server).addDeviceAccount("dev-2");
    const int level = lobbyState(server).gameLevel(player, "44").first;
    // gameLevelLeft is 30, so a bet of 29 leaves 1 to go and the level stands; the next bet of 1
    // makes up the 30 and raises it by one.
    lobbyState(server).recordBet(player, "44", 29);
    EXPECT_EQ(lobbyState(server).gameLevel(player, "44").first, level);
    lobbyState(server).recordBet(player, "44", 1);
    EXPECT_EQ(lobbyState(server).gameLevel(player, "44").first, level + 1);
    auto spin = [&] { return post(server, "/ExecuteXml", envelope("ExecuteXml", "Spin", "1")); };
    // The fault has "times": 1, so this first Spin uses it up and the next one is answered
    // normally.
    EXPECT_EQ(spin()->body, "this is not xml <<<");
    EXPECT_NE(spin()->body, "this is not xml <<<") << "once only";
    auto login = post(server, "/ExecuteXml", envelope("ExecuteXml", "UserRegistration", "2"));
    ASSERT_TRUE(login);
    // The code queued under failNext turns up in the reply to the next UserRegistration.
    EXPECT_NE(login->body.find("60501"), std::string::npos) << login->body;
}

TEST(Controls, MistakesNameWhereTheyAre) {
    // Each pair is a text and the start of its message. The path in the message counts list
    // entries from 0, and a missing member is named as if it were there, as in accounts[0].device
    // for an empty account.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"{", "controls: is not JSON"},
        {"[]", "controls: is not an object"},
        {R"({"lobby": 1})", "lobby: is not an object"},
        {R"({"lobby": {"startCredits": "9"}})", "lobby.startCredits: is not a whole number"},
        {R"({"lobby": {"promoCodes": [1]}})", "lobby.promoCodes[0]: is not a string"},
        {R"({"lobby": {"wheelTime": -1}})", "lobby.wheelTime: is negative"},
        {R"({"lobby": {"gameLevelLeft": 0}})", "lobby.gameLevelLeft: give from 1"},
        {R"({"lobby": {"gameLevelLeft": 10001}})", "lobby.gameLevelLeft: give from 1"},
        {R"({"lobby": {"promoCodeCredits": -5}})", "lobby.promoCodeCredits: give from 1"},
        {R"({"accounts": [{}]})", "accounts[0].device: give either"},
        {R"({"faults": {}})", "faults: is not a list"},
        {R"({"faults": [{"mode": "delay"}]})", "faults[0].action: is missing"},
        {R"({"faults": [{"action": "Spin", "mode": "slow"}]})",
         "faults[0].mode: unknown mode \"slow\" (one of delay, noAnswer"},
        {R"({"faults": [{"action": "Spin", "mode": "delay", "delayMs": 1e99}]})",
         "faults[0].delayMs: is not a whole number"},
        {R"({"failNext": [{"action": "UserLogin"}]})", "failNext[0].code: is missing"},
        {R"({"game": {"bonus": {"level": "5"}}})", "game.bonus.level: give"},
        {R"({"game": {"bonus": {"marking": "-x-"}}})", "game.bonus.marking: give"},
        {R"({"game": {"bonus": {"picks": [{"subGame": "BOMB"}]}}})",
         "game.bonus.picks[0].subGame: unknown outcome"},
        {R"({"game": {"bonus": {"picks": [{"subGame": "BONUS", "win": -1}]}}})",
         "game.bonus.picks[0].win: is out of range"},
        {R"({"game": {"resume": [{"gameId": "42", "bonus": true, "bonusState": "Bonus"}]}})",
         "game.resume[0].bonusState: unknown state"},
        {R"({"game": {"resume": [{"gameId": "42", "bonus": true, "picks": "2;3"}]}})",
         "game.resume[0].picks: give entries"},
    };
    for (const auto& [text, message] : cases) {
        try {
            parseControls(text);
            // Records the failure without leaving the loop, so one wrongly accepted text does not
            // hide the cases after it.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ControlsError& e) {
            // rfind from position 0 matches only at the beginning, so a case may leave out the
            // tail of a long message but not the path that leads it.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace devserver::test
