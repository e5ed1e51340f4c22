/*
 * Runs whole start-up chains against the loopback server and checks which requests are sent, what
 * they carry, and how a chain ends. A test describes the game with params(), start() builds an
 * initializer for one play mode and attaches the log, and runChain() pumps until a result or a
 * stopping error. Request checks use the server's record, outcome checks the log. The server lives
 * for a whole test and its record keeps growing, so tests that run several chains count from the
 * number of requests before each one. Replies are varied by registering another handler for an
 * action before the chain starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "support/NetPump.hpp"
#include "vuvizodizav/errors/InitializerError.hpp"
#include "vuvizodizav/initializer/ChainFixture.hpp"
#include "vuvizodizav/initializer/CoreInitializer.hpp"
#include "vuvizodizav/initializer/GameInitializer.hpp"
#include "vuvizodizav/initializer/Initializer.hpp"
#include "vuvizodizav/initializer/MoneyInitializer.hpp"
#include "vuvizodizav/initializer/PreviewInitializer.hpp"
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"

namespace {

using namespace chain_test;
using vuvizodizav::errors::GameInitializerError;
using vuvizodizav::errors::InitializerError;
using vuvizodizav::initializer::CoreInitializer;
using vuvizodizav::initializer::CoreInitializerClass;
using vuvizodizav::initializer::GameInitializer;
using vuvizodizav::initializer::Initializer;
using vuvizodizav::initializer::initializerClass;
using vuvizodizav::initializer::MoneyInitializer;
using vuvizodizav::initializer::PreviewInitializer;
using vuvizodizav::initializer::StartParams;

// Adds the parameters of game 7 and one log, which tests replace before starting another chain.
class InitializerChain : public LoopbackChain {
  protected:
    // An empty token leaves the parameter out altogether, which is what makes a money chain log in
    // first.
    StartParams params(const std::string& uToken = "lobby-token") const {
        StartParams p;
        p.service = service;
        p.set("id", "7");
        p.set("sufix", "");
        p.set("culture", "en-GB");
        p.set("gameName", "Demo");
        p.set("gameType", "slotGame");
        p.set("denomination", "0.01");
        if (!uToken.empty())
            p.set("uToken", uToken);
        return p;
    }
    // The log is attached right after construction, before the caller pumps. The caller must keep
    // the returned pointer for as long as the chain runs.
    std::shared_ptr<Initializer> start(CoreInitializerClass cls, StartParams p) {
        auto initializer = std::make_shared<Initializer>(std::move(cls), std::move(p));
        log.listen(*initializer, server);
        return initializer;
    }

    ChainLog log;
};

// Compares the full action list of each mode. The path matters too: in fun mode the game actions
// go to PreExecuteXml, in the money and preview modes to ExecuteXml.
TEST_F(InitializerChain, EachPlayModeRunsItsActionsAgainstTheServer) {
    writeAppFile("credientals.xml",
                 "<deploy><login><credientals username=\"ann\" password=\"secret\"/></login>"
                 "</deploy>");
    // One play mode: the core class to run, the token handed in and the requests expected, in
    // order.
    struct Case {
        std::string name;
        CoreInitializerClass cls;
        std::string uToken;
        std::vector<std::string> actions;
    };
    const std::vector<Case> cases = {
        {"Fun",
         initializerClass<GameInitializer>(),
         "lobby-token",
         {"GetConfig /PreExecuteXml <PreExecuteXml>", "StartGame /PreExecuteXml <PreExecuteXml>",
          "StartPlayGame /PreExecuteXml <PreExecuteXml>"}},
        {"Money",
         initializerClass<MoneyInitializer>(),
         "lobby-token",
         {"GetConfig /PreExecuteXml <PreExecuteXml>", "StartGame /ExecuteXml <ExecuteXml>",
          "StartPlayGame /ExecuteXml <ExecuteXml>"}},
        {"Money logging in",
         initializerClass<MoneyInitializer>(),
         "",
         {"UserLogin /PreExecuteXml <PreExecuteXml>", "GetConfig /PreExecuteXml <PreExecuteXml>",
          "StartGame /ExecuteXml <ExecuteXml>", "StartPlayGame /ExecuteXml <ExecuteXml>"}},
        {"Preview",
         initializerClass<PreviewInitializer>(),
         "lobby-token",
         {"GetConfig /PreExecuteXml <PreExecuteXml>", "PreviewGame /ExecuteXml <ExecuteXml>"}},
        {"plain", nullptr, "lobby-token", {"GetConfig /PreExecuteXml <PreExecuteXml>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests of earlier cases stay in the server's record. This count is where the current
        // case begins, both in the action list and in the parsed documents.
        const std::size_t before = server.requestCount();
        log = ChainLog();
        StartParams p = params(c.uToken);
        // Values handed in beforehand. The preview check below relies on the "0" still being there
        // at the end, as no start play reply takes part in that mode.
        p.set("gsid", "55");
        p.set("gameLogId", "0");
        auto initializer = start(c.cls, p);
        ASSERT_TRUE(runChain(log));
        ASSERT_TRUE(log.completed()) << testing::PrintToString(log.errors());
        EXPECT_TRUE(log.errors().empty()) << testing::PrintToString(log.errors());

        auto all = postedActions();
        std::vector<std::string> mine(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(c.actions, mine);
        ASSERT_TRUE(log.config);
        EXPECT_TRUE(log.config->select_node("//slotgame"));
        // Auto-dispose released the core before the result was passed on.
        EXPECT_FALSE(initializer->coreInitializer());

        const InitializedData& result = *log.result;
        EXPECT_EQ("en-GB", result.text("culture"));
        EXPECT_EQ("7", result.text("id"));
        ASSERT_TRUE(result.response);
        auto docs = posted();
        auto firstRequest = actionOf(*docs[before]);
        if (c.name == "Fun") {
            // A fresh lower-case GUID replaces the given token, on every request.
            std::string token = result.text("uToken");
            // 32 hexadecimal digits and 4 hyphens.
            EXPECT_EQ(36u, token.size());
            EXPECT_TRUE(std::none_of(token.begin(), token.end(), ::isupper));
            for (std::size_t i = before; i < docs.size(); ++i)
                EXPECT_EQ(token, actionOf(*docs[i]).attribute("uToken").value());
        } else if (c.name == "Money logging in") {
            // A login has no token to send yet; the server's answer to it supplies one.
            EXPECT_FALSE(firstRequest.attribute("uToken"));
            EXPECT_STREQ("ann", bodyOf(*docs[before]).attribute("uid").value());
            EXPECT_EQ(vuvizodizav::utils::Encrypt::passwordDigest("secret"),
                      bodyOf(*docs[before]).attribute("pwd").value());
            // The token from the login reply. The loop below starts one request later than in the
            // fun case, since the login itself went out without it.
            EXPECT_EQ("ut-ann", result.text("uToken"));
            for (std::size_t i = before + 1; i < docs.size(); ++i)
                EXPECT_STREQ("ut-ann", actionOf(*docs[i]).attribute("uToken").value());
            // The password never reaches the trace, masked or not.
            EXPECT_EQ(0, trace.count("secret"));
            EXPECT_EQ(0, trace.count(vuvizodizav::utils::Encrypt::passwordDigest("secret")));
        } else {
            EXPECT_EQ("lobby-token", result.text("uToken"));
        }
        // Matching by prefix takes in the money case that logs in. Preview and plain are left out
        // because they send no start play request, the source of the credits.
        if (c.name.starts_with("Fun") || c.name.starts_with("Money")) {
            EXPECT_FALSE(result.text("ugiToken").empty());
            EXPECT_FALSE(result.text("gsid").empty());
            // The credits the fixture gave the server; -1 stands for credits that were never set,
            // so a missing value cannot pass for a real one.
            EXPECT_EQ(777, result.credits.value_or(-1));
            EXPECT_EQ("Demo", result.text("gameTitle"));
            // "Money logging in" is a case name only; its mode is "Money" as well.
            EXPECT_EQ(c.name == "Fun" ? "Fun" : "Money", result.text("gameMode"));
        }
        if (c.name == "Preview") {
            EXPECT_EQ("0", result.text("gameLogId"));
        }
    }
}

TEST_F(InitializerChain, RequestsCarryTheEnvelopeAndBodiesOfEachAction) {
    // The money chain with a token sends exactly three requests, so documents 0, 1 and 2 are the
    // configuration, start game and start play requests.
    auto initializer = start(initializerClass<MoneyInitializer>(), params());
    ASSERT_TRUE(runChain(log));
    auto docs = posted();
    ASSERT_EQ(3u, docs.size());

    pugi::xml_node getConfig = actionOf(*docs[0]);
    EXPECT_STREQ("PreExecuteXml", docs[0]->document_element().name());
    EXPECT_STREQ("1.11.1", getConfig.attribute("vers").value());
    EXPECT_STREQ("Main", getConfig.child("messages").child("message").attribute("type").value());
    EXPECT_STREQ("false", getConfig.child("error").attribute("HasError").value());
    EXPECT_STREQ("0", getConfig.child("creditBalance").text().get());
    pugi::xml_node config = bodyOf(*docs[0]);
    EXPECT_STREQ("config", config.name());
    EXPECT_STREQ("7", config.attribute("id").value());
    // The attribute must be there though it is empty. The value check alone would not show this,
    // because pugixml gives an empty string for a missing attribute too.
    EXPECT_TRUE(config.attribute("sufix"));
    EXPECT_STREQ("", config.attribute("sufix").value());
    EXPECT_STREQ("en-GB", config.attribute("culture").value());

    pugi::xml_node startGame = bodyOf(*docs[1]);
    EXPECT_STREQ("startGame", startGame.name());
    EXPECT_STREQ("7", startGame.attribute("GameInstanceId").value());
    EXPECT_STREQ("", startGame.attribute("GameVersion").value());
    // The game instance token comes with the reply to this request, so it can first be sent with
    // start play.
    EXPECT_FALSE(actionOf(*docs[1]).attribute("ugiToken"));

    // The configuration's slot section decides the bets and replaces the given denomination.
    pugi::xml_node startPlay = actionOf(*docs[2]);
    EXPECT_EQ(log.result->text("ugiToken"), startPlay.attribute("ugiToken").value());
    pugi::xml_node game = bodyOf(*docs[2]);
    EXPECT_STREQ("slotGame", game.name());
    EXPECT_STREQ("Money", game.attribute("mode").value());
    EXPECT_STREQ("Demo", game.attribute("game").value());
    EXPECT_STREQ("7", game.attribute("gi").value());
    pugi::xml_node request = game.child("request");
    EXPECT_STREQ("START", request.attribute("action").value());
    // The parameters said 0.01; the 0.05 comes from the served configuration.
    EXPECT_STREQ("0.05", request.attribute("denom").value());
    EXPECT_STREQ("lobby-token", request.attribute("uToken").value());
    // The configuration lists per-line bets 1 and 3 in that order, and the first is sent.
    EXPECT_STREQ("1", request.attribute("linBet").value());
    EXPECT_STREQ("20", request.attribute("lin").value());
    EXPECT_STREQ("true", request.attribute("betsPerLine").value());
    // The trace shows requests with their tokens masked.
    EXPECT_GE(trace.count("[CoreInitializer] :: request ::"), 3);
    EXPECT_EQ(0, trace.count("lobby-token"));
}

// The game type picks the bet: "totalBet" sends the total bet 10 with betsPerLine false, where the
// per-line type sends 1 with true. An empty type is an error that ends the chain.
TEST_F(InitializerChain, SlotSectionsDecideTheStartPlayRequest) {
    struct Case {
        std::string slotgame;
        std::string linBet, betsPerLine, error;
    };
    for (const Case& c :
         {Case{"totalBet", "10", "false", ""},
          Case{"", "", "",
               "slotgame xml tag is missing gameType value. It has to be either 'totalBet' or "
               "'betPerLine'"}}) {
        SCOPED_TRACE(c.slotgame);
        // Rewritten for each case; the server answers the next configuration request from the new
        // file.
        writeServerFile("Demo.en-GB.xml", demoConfig(c.slotgame));
        const std::size_t before = server.requestCount();
        log = ChainLog();
        auto initializer = start(initializerClass<MoneyInitializer>(), params());
        ASSERT_TRUE(runChain(log));
        auto docs = posted();
        if (!c.error.empty()) {
            // Nothing is sent and the chain cannot go on.
            EXPECT_EQ((std::vector<std::string>{c.error}), log.errors());
            EXPECT_TRUE(log.stopped());
            // The configuration and start game requests went out; the fault is found when the
            // start play request is built, so the third is missing.
            EXPECT_EQ(before + 2, docs.size());
            continue;
        }
        ASSERT_EQ(before + 3, docs.size());
        pugi::xml_node request = bodyOf(*docs.back()).child("request");
        EXPECT_EQ(c.linBet, request.attribute("linBet").value());
        EXPECT_EQ(c.betsPerLine, request.attribute("betsPerLine").value());
    }
    // Without a slot section the request carries only the action, denomination and token.
    writeServerFile("Demo.en-GB.xml", "<gameConfig gameId=\"7\"/>");
    log = ChainLog();
    auto initializer = start(initializerClass<MoneyInitializer>(), params());
    ASSERT_TRUE(runChain(log));
    auto docs = posted();
    pugi::xml_node request = bodyOf(*docs.back()).child("request");
    // With no denomination in the configuration, the one from the parameters is used.
    EXPECT_STREQ("0.01", request.attribute("denom").value());
    // Counting the attributes proves that no bet fields are sent, not even empty ones.
    EXPECT_EQ(3, std::distance(request.attributes_begin(), request.attributes_end()));
}

TEST_F(InitializerChain, LocalConfigurationFileAnswersGetConfig) {
    // The file name is made of game name, sufix and culture, joined by dots. With an empty sufix
    // its part falls away, as in Demo.en-GB.xml.
    writeAppFile("Demo.9.en-GB.xml", demoConfig());
    StartParams p = params();
    p.set("sufix", "9");
    auto initializer = start(initializerClass<MoneyInitializer>(), p);
    ASSERT_TRUE(runChain(log));
    EXPECT_EQ((std::vector<std::string>{"StartGame /ExecuteXml <ExecuteXml>",
                                        "StartPlayGame /ExecuteXml <ExecuteXml>"}),
              postedActions());
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(InitializerEvent::CONFIG_AVAILABLE, log.entries.front().type);
    // The configuration was available before the server had been contacted, so it must have come
    // from the file.
    EXPECT_EQ(0u, log.entries.front().requestsSoFar);

    // Without that file the server is asked, with the sufix in the body.
    log = ChainLog();
    std::filesystem::remove(base / "app" / "Demo.9.en-GB.xml");
    initializer = start(initializerClass<MoneyInitializer>(), p);
    ASSERT_TRUE(runChain(log));
    EXPECT_TRUE(log.completed());
    auto docs = posted();
    // The first chain sent two requests, 0 and 1, so index 2 is the configuration request of the
    // second chain.
    EXPECT_STREQ("9", bodyOf(*docs[2]).attribute("sufix").value());
}

TEST_F(InitializerChain, ReplyChecksReportErrorsAndTheChainGoesOn) {
    struct Case {
        std::string hasError;
        bool reported;
    };
    // A start play reply without errors, so that what the log holds comes from the start game
    // reply under test.
    server.on("StartPlayGame", [](const devserver::Request&, pugi::xml_node action) {
        action.append_child("clientMessage").append_attribute("hasError") = "false";
        action.append_child("slotGame").append_attribute("gsid") = "1";
    });
    // Just the exact text "true" counts as an error. "TRUE" and "1" pass unreported, and in all
    // three cases the chain completes.
    for (const Case& c : {Case{"true", true}, Case{"TRUE", false}, Case{"1", false}}) {
        SCOPED_TRACE(c.hasError);
        // The handler refers to the current case, which lives until the loop ends. Each turn
        // registers a new one, and the block after the loop replaces the last before another chain
        // starts.
        server.on("StartGame", [&c](const devserver::Request&, pugi::xml_node action) {
            action.append_attribute("ugiToken") = "u1";
            action.append_child("clientMessage").append_attribute("hasError") = c.hasError.c_str();
        });
        log = ChainLog();
        auto initializer = start(initializerClass<MoneyInitializer>(), params());
        ASSERT_TRUE(runChain(log));
        EXPECT_TRUE(log.completed());
        EXPECT_EQ(c.reported
                      ? std::vector<std::string>{InitializerError::E_CLIENT_MESSAGE_HAS_ERROR}
                      : std::vector<std::string>{},
                  log.errors());
    }

    // A reply of a type nobody handles, and one without a client message, still advance.
    server.on("StartGame", [](const devserver::Request&, pugi::xml_node action) {
        // The changed type gives the second error and the absent client message the first. Neither
        // ends the chain; it stops at start play, which cannot be built without the token this
        // reply lacks.
        action.attribute("actionType").set_value("Surprise");
    });
    log = ChainLog();
    auto initializer = start(initializerClass<GameInitializer>(), params());
    ASSERT_TRUE(runChain(log));
    EXPECT_EQ((std::vector<std::string>{InitializerError::E_CANNOT_PARSE_RESPONSE,
                                        InitializerError::E_NO_ACTION_DEFINED,
                                        GameInitializerError::E_NO_UGI_TOKEN}),
              log.errors());
    EXPECT_TRUE(log.stopped());
}

// The client message is in order here, so the two errors come from the missing token alone: once
// when the reply is read, once when start play is to be built.
TEST_F(InitializerChain, StartGameWithoutTokenLeavesStartPlayUnbuilt) {
    server.on("StartGame", [](const devserver::Request&, pugi::xml_node action) {
        action.append_child("clientMessage").append_attribute("hasError") = "false";
    });
    auto initializer = start(initializerClass<MoneyInitializer>(), params());
    ASSERT_TRUE(runChain(log));
    EXPECT_EQ((std::vector<std::string>{InitializerError::E_CANNOT_PARSE_RESPONSE,
                                        GameInitializerError::E_NO_UGI_TOKEN}),
              log.errors());
    EXPECT_TRUE(log.stopped());
    // Gives a request that might still be on its way time to arrive before the count is checked.
    transport_test::pumpFor(50);
    EXPECT_EQ(2u, server.requestCount());
}

TEST_F(InitializerChain, StartPlayReplyWithoutSessionGivesNoGsidAndNoCredits) {
    server.on("StartPlayGame", [](const devserver::Request&, pugi::xml_node action) {
        action.append_child("clientMessage").append_attribute("hasError") = "false";
        // A game element at the place where the session and credits are looked for, but with
        // neither of them.
        action.append_child("messages").append_child("message").append_child("slotGame");
    });
    auto initializer = start(initializerClass<MoneyInitializer>(), params());
    ASSERT_TRUE(runChain(log));
    ASSERT_TRUE(log.completed());
    EXPECT_FALSE(log.result->has("gsid"));
    // Credits are set to 0 here and not left unset, which would give -1.
    EXPECT_EQ(0, log.result->credits.value_or(-1));
}

TEST_F(InitializerChain, GivenGameInstanceTokenSkipsStartGame) {
    StartParams p = params();
    // With the token already known, the start game request has nothing to fetch, and the chain
    // goes from the configuration straight to start play.
    p.set("ugiToken", "handed-over");
    // The server never issued that token: it refuses the start play, which is reported.
    auto initializer = start(initializerClass<MoneyInitializer>(), p);
    ASSERT_TRUE(runChain(log));
    EXPECT_EQ((std::vector<std::string>{"GetConfig /PreExecuteXml <PreExecuteXml>",
                                        "StartPlayGame /ExecuteXml <ExecuteXml>"}),
              postedActions());
    auto docs = posted();
    // Index 1 is the start play request here, as there is no start game request before it.
    EXPECT_STREQ("handed-over", actionOf(*docs[1]).attribute("ugiToken").value());
}

// The same chain against a server that answers start play with a resumed game. The answer is read
// while SetUp registers the game actions, so it cannot be changed within a test.
class ResumingChain : public InitializerChain {
  protected:
    bool resumeOnStartPlay() const override { return true; }
};

// Goes through four replies in turn: the server's own resume, one with two sessions, one with
// none, and that last one again in fun mode.
TEST_F(ResumingChain, ResumedGameCompletesTheChainWithTheActionsSession) {
    auto initializer = start(initializerClass<MoneyInitializer>(), params());
    ASSERT_TRUE(runChain(log));
    ASSERT_TRUE(log.completed());
    EXPECT_TRUE(log.errors().empty());
    // The result keeps the whole reply, so its action can be compared with the values taken from
    // it.
    pugi::xml_node action = log.result->response->select_node("//action").node();
    EXPECT_STREQ("GameResumed", action.attribute("actionType").value());
    EXPECT_EQ(action.attribute("gsid").value(), log.result->text("gsid"));

    // The action's own session wins over the game element's.
    server.on("StartPlayGame", [](const devserver::Request&, pugi::xml_node a) {
        // Turns the prepared reply into a resume. The session is given twice, 900 on the action
        // and 111 on the game element, while the credits stand on the game element alone; so 900
        // and 42 are expected.
        a.attribute("actionType").set_value("GameResumed");
        a.append_attribute("gsid") = "900";
        a.append_child("clientMessage").append_attribute("hasError") = "false";
        auto game = a.append_child("slotGame");
        game.append_attribute("gsid") = "111";
        game.append_attribute("credits") = "42";
    });
    log = ChainLog();
    initializer = start(initializerClass<MoneyInitializer>(), params());
    ASSERT_TRUE(runChain(log));
    EXPECT_EQ("900", log.result->text("gsid"));
    EXPECT_EQ(42, log.result->credits.value_or(-1));

    // A game element without session and credits is reported once for each.
    server.on("StartPlayGame", [](const devserver::Request&, pugi::xml_node a) {
        a.attribute("actionType").set_value("GameResumed");
        a.append_child("clientMessage").append_attribute("hasError") = "false";
        a.append_child("slotGame");
    });
    log = ChainLog();
    initializer = start(initializerClass<MoneyInitializer>(), params());
    ASSERT_TRUE(runChain(log));
    // One error for the session and one for the credits. Neither ends the chain, which still
    // passes on a result.
    EXPECT_EQ(2u, log.errors().size());
    EXPECT_TRUE(log.completed());
    // The fun chain has no resume handling.
    log = ChainLog();
    // The handler above is still registered, so the fun chain gets the same resumed reply and
    // reports its type as one it does not know.
    initializer = start(initializerClass<GameInitializer>(), params());
    ASSERT_TRUE(runChain(log));
    EXPECT_EQ((std::vector<std::string>{InitializerError::E_NO_ACTION_DEFINED}), log.errors());
}

// Three chains that end before a request is sent. The server's count is never reset, so the 0 at
// the end covers all three.
TEST_F(InitializerChain, ChainsThatCannotGoOnSayWhy) {
    // A configuration file name that leaves the application folder is refused, not read.
    StartParams escaping = params();
    escaping.set("gameName", "../Demo");
    // A usable file stands in the application folder, so the refusal is due to the path in the
    // name and not to a lack of files.
    writeAppFile("Demo.en-GB.xml", demoConfig());
    auto refused = start(initializerClass<MoneyInitializer>(), escaping);
    ASSERT_TRUE(runChain(log));
    EXPECT_TRUE(log.stopped());
    // A refused name does not fall back to asking the server, as a missing local file does.
    EXPECT_EQ(0u, server.requestCount());

    // A broken local configuration is not used.
    log = ChainLog();
    // The inner element is never closed, so the file does not parse. The chain stops there and
    // passes on no configuration.
    writeAppFile("Demo.en-GB.xml", "<gameConfig><unclosed></gameConfig>");
    auto broken = start(initializerClass<MoneyInitializer>(), params());
    ASSERT_TRUE(runChain(log));
    EXPECT_TRUE(log.stopped());
    EXPECT_FALSE(log.config);
    // Removed so that the next chain's stop cannot be put down to the broken file.
    std::filesystem::remove(base / "app" / "Demo.en-GB.xml");

    // A chain that must log in without a credentials file never becomes ready.
    log = ChainLog();
    // The empty token makes this chain log in, and the fixture writes no credentials file by
    // itself.
    auto noCredentials = start(initializerClass<MoneyInitializer>(), params(""));
    ASSERT_TRUE(runChain(log));
    EXPECT_TRUE(log.stopped());
    EXPECT_EQ(0u, server.requestCount());
}

// The server takes the start game request but never answers, so the chain ends when the resending
// is given up.
TEST_F(InitializerChain, GivenUpResendIsReportedAsRetryFailure) {
    server.setFault("StartGame", devserver::FaultMode{devserver::Fault::NoAnswer});
    auto initializer = start(initializerClass<MoneyInitializer>(), params());
    // Waits until the configuration and start game requests have both arrived, so the clock is
    // moved only once the unanswered request is out.
    ASSERT_TRUE(transport_test::pumpUntil([&] { return server.requestCount() >= 2; }));
    support::NetPump pump{time};
    pump.watch(server);
    // Moves the manual clock by up to 31 s until the chain stops, so the wait for the resends does
    // not take that long in real time.
    pump.within(31'000, [&] { return log.stopped(); });
    // The failure is logged once, however many resends came before it.
    EXPECT_EQ((std::vector<std::string>{InitializerError::E_FAILED_RETRY_START_GAME}),
              log.errors());
    EXPECT_TRUE(log.stopped());
    EXPECT_GE(trace.count(InitializerError::E_FAILED_RETRY_START_GAME), 1);
    // Stopped while the pump that watches the server still exists; TearDown calls stop() again
    // afterwards.
    server.stop();
}

}  // namespace
