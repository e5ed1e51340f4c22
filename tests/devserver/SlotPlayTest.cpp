/*
 * Plays a small three-reel game through the server's XML actions, from login and game start to
 * spins, free spins and the bonus. The fixture writes the configuration to a temporary folder,
 * registers lobby and game actions, logs a player in and keeps the session's token and gsid. Tests
 * fix the next spin with script() and send it with play(), then compare the reply's windows, wins,
 * codes and balance. The last tests set balances and spins through the JSON controls.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <pugixml.hpp>

#include "devserver/Controls.hpp"
#include "devserver/GameActions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Peer.hpp"
#include "devserver/Server.hpp"
#include "devserver/SlotPlay.hpp"

namespace devserver::test {
namespace {

// Three reels of three rows; A pays 10 for three, W stands in, three X start free spins, three
// Y the bonus.
constexpr const char* kConfig =
    "<gameConfig gameId=\"5\"><config type=\"Game\"><denom>0.01</denom><denom>0.05</denom>"
    "<freeSpinSettings subGame=\"freeSpin\"/><bonusSettings subGame=\"bonusGame\"/>"
    "<winLines numberOfLines=\"3\"><line l=\"1\" p=\"222\"/><line l=\"2\" p=\"111\"/>"
    "<line l=\"3\" p=\"333\"/></winLines>"
    "<reels rows=\"3\" numReels=\"3\" numItemsOnReel=\"12\"/>"
    "<symbols><symbol id=\"A\" name=\"a\"/><symbol id=\"B\" name=\"b\"/>"
    "<symbol id=\"C\" name=\"c\"/><symbol id=\"W\" name=\"wild\" expanded=\"true\"/>"
    "<symbol id=\"X\" name=\"scatter\"/><symbol id=\"Y\" name=\"bonus\"/></symbols>"
    "<info><infoState id=\"PAYTABLE\"><infoSymbol id=\"A\"><symbolPay label=\"3\" value=\"10\"/>"
    "</infoSymbol></infoState></info></config></gameConfig>";

// The attributes are pasted in as they stand, so a text that is not empty has to begin with a
// blank, as in " uToken=...".
std::string envelopeOf(const std::string& actionType, const std::string& attributes,
                       const std::string& body) {
    return "<ExecuteXml><xmlElement><action actionType=\"" + actionType + "\"" + attributes +
           " vers=\"1.11.1\"><messages><message type=\"Main\">" + body +
           "</message></messages></action></xmlElement></ExecuteXml>";
}

// Holds one logged-in player with one open session of game 5. Tests may replace token or gsid, and
// play() then sends the new value.
class SlotPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("slot-play-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // Written before the game actions are registered with this folder, so the configuration is
        // there from the start.
        std::ofstream(folder / "Tri.en-GB.xml") << kConfig;
        lobby = registerLobbyActions(server);
        // The 1000 is the balance a new player starts with.
        GameActionOptions options{folder, 1000, false};
        // Virtual, and called from SetUp rather than a constructor, so the derived fixture's
        // answer is the one that counts.
        options.play.testMode = testMode();
        // Game 15 has no file in the folder and is played with the configuration of game 5.
        options.standIns = {{"15", "5"}};
        registerGameActions(server, options);
        server.start();
        // Login comes first, since its uToken goes into every later request; startPlay needs it
        // already.
        token = exchange("UserLogin", "", "<userLogin uid=\"p1\" pwd=\"x\"/>")
                    .attribute("uToken")
                    .value();
        gsid = startPlay();
    }
    void TearDown() override {
        server.stop();
        std::filesystem::remove_all(folder);
    }
    virtual bool testMode() const { return false; }

    // Sends one action and returns the action element of the answer. The node points into the
    // member reply, which the next exchange loads anew. Any node from an earlier call is then
    // dead, so tests copy out the values they still need before they send again.
    pugi::xml_node exchange(const std::string& actionType, const std::string& attributes,
                            const std::string& body) {
        auto res = post(server, "/ExecuteXml", envelopeOf(actionType, attributes, body));
        EXPECT_TRUE(res);
        // A failed post gives a null node, from which pugixml reads empty values, so there is
        // nothing to dereference.
        if (!res)
            return {};
        EXPECT_TRUE(reply.load_string(res->body.c_str())) << res->body;
        return reply.document_element().child("action");
    }
    // Opens a session in two steps: StartGame yields a ugiToken, and StartPlayGame turns it into a
    // gsid. The opening credits and window go to startCredits and startStops, overwriting the last
    // ones. The gsid is only returned, so the caller decides whether play() will use it.
    std::string startPlay(const std::string& id = "5") {
        std::string ugi = exchange("StartGame", " uToken=\"" + token + "\"",
                                   "<startGame GameInstanceId=\"" + id + "\"/>")
                              .attribute("ugiToken")
                              .value();
        pugi::xml_node started = exchange(
            "StartPlayGame", " uToken=\"" + token + "\" ugiToken=\"" + ugi + "\"",
            "<slotGame gi=\"" + id + "\"><request action=\"START\" denom=\"0.01\"/></slotGame>");
        pugi::xml_node game = started.child("messages").child("message").child("slotGame");
        startCredits = game.attribute("credits").value();
        startStops = game.child("response").attribute("stops").value();
        return game.attribute("gsid").value();
    }
    // The defaults bet 3 lines x 2 at 0.05. The balance counts in units of 0.01, so that is 6 x 5
    // = 30 units. An empty gsidText means the fixture's own session.
    pugi::xml_node play(const std::string& action, const std::string& lin = "3",
                        const std::string& linBet = "2", const std::string& denom = "0.05",
                        const std::string& extra = "", const std::string& gsidText = "") {
        return exchange("PlayGame", " uToken=\"" + token + "\"",
                        "<slotGame gsid=\"" + (gsidText.empty() ? gsid : gsidText) +
                            "\" mode=\"Money\" gi=\"5\"><request lin=\"" + lin + "\" linBet=\"" +
                            linBet + "\" denom=\"" + denom + "\" action=\"" + action +
                            "\" bonLevel=\"\"" + extra + "/></slotGame>");
    }
    // Empty when the reply holds no clientMessage, as pugixml gives null nodes for missing
    // children.
    static std::string code(pugi::xml_node action) {
        return action.child("clientMessage").child("message").attribute("code").value();
    }
    static bool failed(pugi::xml_node action) {
        return std::string(action.child("clientMessage").attribute("hasError").value()) == "true";
    }
    static pugi::xml_node response(pugi::xml_node action) {
        return action.child("messages").child("message").child("slotGame").child("response");
    }
    // The balance in units of 0.01. stoll throws when the reply has no creditBalance, which ends
    // the test with an error.
    static long long balance(pugi::xml_node action) {
        return std::stoll(action.child("creditBalance").text().get());
    }
    // Fixes the outcome of a coming spin. The stops are split at each semicolon, so "A;B;C" gives
    // three symbols; an empty text leaves them out, and the trigger alone decides.
    void script(const std::string& stops, const std::string& trigger = "") {
        ScriptedSpin spin;
        if (!stops.empty()) {
            std::size_t from = 0;
            for (;;) {
                std::size_t to = stops.find(';', from);
                // Behind the last semicolon to is npos, and substr then takes all that is left.
                spin.stops.push_back(stops.substr(from, to - from));
                if (to == std::string::npos)
                    break;
                from = to + 1;
            }
        }
        spin.trigger = trigger;
        findSlotPlayState(server)->script(spin);
    }

    std::filesystem::path folder;
    Server server;
    std::shared_ptr<LobbyState> lobby;
    pugi::xml_document reply;
    std::string token, gsid, startCredits, startStops;
};

TEST_F(SlotPlay, StartPlayCarriesTheBalanceAndAWindowOfConfiguredSymbols) {
    EXPECT_EQ("1000", startCredits);
    // Copied because the next startPlay overwrites startStops.
    const std::string first = startStops;
    startPlay("15");  // served under another game's configuration
    for (const std::string& stops : {first, startStops}) {
        // Nine symbols, three reels by three rows, have eight separators between them.
        EXPECT_EQ(8u, std::count(stops.begin(), stops.end(), ';'));
        for (char c : stops)
            EXPECT_NE(std::string("ABCWXY;").find(c), std::string::npos) << stops;
    }
}

// Bet 3 lines x 2 at 0.05: 30 balance units. The middle row is line 1.
TEST_F(SlotPlay, ScriptedWindowsAreEvaluatedOnThePlayedLinesAndTheBalanceIsKept) {
    // One window with its bet and all that the reply must say about it; wonLines lists each win as
    // line number and pattern.
    struct Case {
        const char* name;
        std::string stops, lines;
        long long tWin;
        std::string gameState, subGame, wonLines;
    };
    long long expected = 1000;
    for (const Case& c : {
             Case{"lost", "A;B;C;B;C;A;C;A;B", "3", 0, "GameEnded", "baseGame", ""},
             Case{"middle line", "B;C;A;A;A;A;C;B;B", "3", 20, "GameEnded", "baseGame", "1:222"},
             Case{"wild stands in", "B;C;A;A;W;A;C;B;B", "3", 20, "GameEnded", "baseGame", "1:222"},
             Case{"line not played", "A;A;A;B;C;B;C;B;C", "1", 0, "GameEnded", "baseGame", ""},
             Case{"scatters", "X;B;C;B;X;A;C;A;X", "3", 12, "FreeSpin", "freeSpin", "0:123"},
         }) {
        SCOPED_TRACE(c.name);
        script(c.stops);
        pugi::xml_node action = play("SPIN", c.lines);
        ASSERT_FALSE(failed(action)) << code(action);
        pugi::xml_node r = response(action);
        EXPECT_EQ(c.stops, r.attribute("stops").value());
        EXPECT_EQ(c.tWin, r.attribute("tWin").as_llong());
        EXPECT_EQ(c.gameState, r.attribute("gameState").value());
        EXPECT_EQ(c.subGame, r.attribute("subGame").value());
        std::string won;
        for (pugi::xml_node line : action
                                       .find_node([](pugi::xml_node n) {
                                           return std::string_view(n.name()) == "winLines";
                                       })
                                       .children("line"))
            won += std::string(line.attribute("l").value()) + ":" + line.attribute("p").value();
        EXPECT_EQ(c.wonLines, won);
        // Bet and win are turned from 0.05 into units of 0.01 by the factor 5. The second case
        // costs 30 and wins 100, so 970 becomes 1040; after all five the balance is 1130.
        expected += -std::stoll(c.lines) * 2 * 5 + c.tWin * 5;
        EXPECT_EQ(expected, balance(action));
    }
    // The next start of the same player shows the kept balance.
    startPlay();
    EXPECT_EQ(std::to_string(expected), startCredits);
}

TEST_F(SlotPlay, FreeSpinsCostNothingPayDoubleAndTheLastEndsTheGame) {
    // No stops are given, only the trigger, so the window itself is left to the server.
    script("", "freeSpins");
    pugi::xml_node trigger = play("SPIN");
    // Taken now, as the spins below replace the reply that trigger points into.
    const long long afterTrigger = balance(trigger);
    EXPECT_EQ("5", std::string(response(trigger).attribute("fsRemaining").value()));
    // The trigger grants five spins, and fsRemaining already counts the spin being answered: 4
    // after the first, 0 after the last.
    for (int left = 4; left >= 0; --left) {
        script("A;A;A;B;C;B;C;B;C");  // line 2 pays 10 x 2, doubled
        pugi::xml_node spin = play("SPIN");
        ASSERT_FALSE(failed(spin));
        EXPECT_EQ(std::to_string(left), response(spin).attribute("fsRemaining").value());
        EXPECT_STREQ("freeSpin", response(spin).attribute("subGame").value());
        EXPECT_STREQ(left ? "FreeSpin" : "GameEnded",
                     response(spin).attribute("gameState").value());
        EXPECT_STREQ("2", response(spin).attribute("bonMult").value());
        // No bet is taken off. Each spin adds 40 x 5 = 200 units, so the balance is 200 higher
        // after the first spin and 1000 after the fifth.
        EXPECT_EQ(afterTrigger + (5 - left) * 40 * 5, balance(spin));
    }
    // With the series over, the next spin is an ordinary one again.
    EXPECT_STREQ("baseGame", response(play("SPIN")).attribute("subGame").value());
}

TEST_F(SlotPlay, UnusablePlaysAreRefusedWithTheirCodesAndLeaveTheBalance) {
    struct Case {
        const char* name;
        std::string action, lin, linBet, denom, gsid, expectedCode;
    };
    // Each case differs from a valid spin in one point. The short balance comes from 3 x 1000 x 5
    // = 15000 units against the 1000 the player has.
    for (const Case& c : {
             Case{"unknown session", "SPIN", "3", "2", "0.05", "777", "20101"},
             Case{"zero bet", "SPIN", "3", "0", "0.05", "", "20106"},
             Case{"more lines than configured", "SPIN", "4", "2", "0.05", "", "20107"},
             Case{"denomination not configured", "SPIN", "3", "2", "0.5", "", "20107"},
             Case{"test mode is off", "DEMO", "3", "2", "0.05", "", "20107"},
             Case{"no bonus running", "BONUS", "3", "2", "0.05", "", "20101"},
             Case{"balance short", "SPIN", "3", "1000", "0.05", "", "20102"},
             Case{"unknown action", "HOLD", "3", "2", "0.05", "", "20107"},
         }) {
        SCOPED_TRACE(c.name);
        pugi::xml_node action = play(c.action, c.lin, c.linBet, c.denom, "", c.gsid);
        EXPECT_TRUE(failed(action));
        EXPECT_EQ(c.expectedCode, code(action));
        // A refusal carries its code in clientMessage and no messages element, hence no window and
        // no win.
        EXPECT_FALSE(action.child("messages"));
    }
    // The lobby state is shared with the game actions, so a failure ordered there reaches an
    // otherwise valid spin.
    lobby->failNext("PlayGame", "20109");
    EXPECT_EQ("20109", code(play("SPIN")));
    // Comes last, because play() sends this member from now on and the server no longer knows the
    // player.
    token = "forged";
    EXPECT_EQ("10014", code(play("SPIN")));
}

// The same fixture with test mode on, which makes the DEMO action available that the base fixture
// sees refused.
class SlotPlayInTestMode : public SlotPlay {
    bool testMode() const override { return true; }
};

TEST_F(SlotPlayInTestMode, DemoLevelsTriggerFreeSpinsOrTheBonusWhichPaysOnePick) {
    pugi::xml_node free = play("DEMO", "3", "2", "0.05", "");
    // The typed level is the request's bonLevel: "" plays a drawn spin.
    EXPECT_FALSE(failed(free));
    // Sent through exchange because play() always has an empty bonLevel, and here the level picks
    // the outcome: 1 for free spins, 2 for the bonus.
    free = exchange("PlayGame", " uToken=\"" + token + "\"",
                    "<slotGame gsid=\"" + gsid +
                        "\" gi=\"5\"><request lin=\"3\" linBet=\"2\" denom=\"0.05\" "
                        "action=\"DEMO\" bonLevel=\"1\"/></slotGame>");
    EXPECT_STREQ("freeSpin", response(free).attribute("subGame").value());

    // Play the series out before the bonus.
    while (std::string(response(play("SPIN")).attribute("gameState").value()) != "GameEnded") {
    }
    pugi::xml_node bonus = exchange("PlayGame", " uToken=\"" + token + "\"",
                                    "<slotGame gsid=\"" + gsid +
                                        "\" gi=\"5\"><request lin=\"3\" linBet=\"2\" "
                                        "denom=\"0.05\" action=\"DEMO\" bonLevel=\"2\"/>"
                                        "</slotGame>");
    EXPECT_STREQ("bonusGame", response(bonus).attribute("subGame").value());
    EXPECT_STREQ("Bonus", response(bonus).attribute("gameState").value());
    // Read before the pick is sent, since bonus points into the reply that the pick replaces.
    const long long before = balance(bonus);
    // The pick sends the bet's values again, but as the balance check below shows, it is not
    // charged for them.
    pugi::xml_node pick = exchange("PlayGame", " uToken=\"" + token + "\"",
                                   "<slotGame gsid=\"" + gsid +
                                       "\" gi=\"5\"><request objectId=\"1\" bonLevel=\"1\" "
                                       "action=\"BONUS\" linBet=\"2\" denom=\"0.05\" lin=\"3\"/>"
                                       "</slotGame>");
    ASSERT_FALSE(failed(pick)) << code(pick);
    const long long won = response(pick).attribute("bonWin").as_llong();
    EXPECT_GT(won, 0);
    EXPECT_STREQ("BonusEnded", response(pick).attribute("gameState").value());
    // bonWin is in units of the 0.05 denomination, so a win of 4 would raise the balance by 20.
    EXPECT_EQ(before + won * 5, balance(pick));
    // One pick ends the bonus, so another meets the same refusal as a bonus that was never
    // started.
    EXPECT_EQ("20101", code(play("BONUS")));
}

// Bet 3 lines x 2 at 0.05 costs 30: a balance of 20 set through the controls refuses it.
TEST_F(SlotPlay, TheControlsSetAPlayersBalance) {
    // The raw string is closed and opened again around the token to place it between the JSON
    // quotes.
    applyControls(server, parseControls(R"({"game": {"balances": [{"uToken": ")" + token +
                                        R"(", "credits": 20}]}})"));
    gsid = startPlay();
    EXPECT_EQ("20", startCredits);
    pugi::xml_node refused = play("SPIN");
    EXPECT_TRUE(failed(refused));
    EXPECT_EQ("20102", code(refused));
    // No new startPlay this time: the changed balance must reach the session that is already open.
    applyControls(server, parseControls(R"({"game": {"balances": [{"uToken": ")" + token +
                                        R"(", "credits": 30}]}})"));
    // A window without a win, so only the bet moves the balance: 30 - 30 = 0. A balance equal to
    // the bet is enough.
    script("A;B;C;B;C;A;C;A;B");
    EXPECT_EQ(0, balance(play("SPIN"))) << "exactly the bet";
    // These are refused while parsing, before any server is touched: no credits, negative credits
    // and no uToken.
    for (const char* bad : {R"({"game": {"balances": [{"uToken": "t"}]}})",
                            R"({"game": {"balances": [{"uToken": "t", "credits": -1}]}})",
                            R"({"game": {"balances": [{"credits": 5}]}})"})
        EXPECT_THROW(parseControls(bad), ControlsError) << bad;
}

TEST(SlotPlayControls, TheGameSectionScriptsSpinsAndSwitchesTestMode) {
    Controls c = parseControls(
        R"({"game": {"testMode": true, "spins": [{"trigger": "bonus"},
            {"stops": "A;B", "extraStops": "C", "pendingAct": "END"}]}})");
    // testMode is optional, so it must be known to be set before it is dereferenced in the next
    // check.
    ASSERT_TRUE(c.testMode);
    EXPECT_TRUE(*c.testMode);
    ASSERT_EQ(2u, c.spins.size());
    EXPECT_EQ("bonus", c.spins[0].trigger);
    // The controls take stops as one text and split it at the semicolons, like the fixture's
    // script().
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), c.spins[1].stops);
    EXPECT_EQ("END", c.spins[1].pendingAct);
    // A trigger must be a known name, a spin must not be empty, and testMode must be a JSON
    // boolean; anything else throws instead of being ignored.
    EXPECT_THROW(parseControls(R"({"game": {"spins": [{"trigger": "jackpot"}]}})"), ControlsError);
    EXPECT_THROW(parseControls(R"({"game": {"spins": [{}]}})"), ControlsError);
    EXPECT_THROW(parseControls(R"({"game": {"testMode": "yes"}})"), ControlsError);
}

}  // namespace
}  // namespace devserver::test
