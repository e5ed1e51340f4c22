#include <gtest/gtest.h>

#include <deque>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "devserver/Actions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Peer.hpp"
#include "devserver/Server.hpp"

namespace devserver::test {
namespace {

// Base64 of the MD5 of "password", as the client sends a password.
const std::string kDigest = "X03MO1qnZdYdgyfeuILPmQ==";

// A lobby request as the client writes it: envelope, action attributes, one Main body, trailer.
std::string lobbyRequest(const std::string& root, const std::string& attributes,
                         const std::string& body) {
    return "<" + root + "><xmlElement><action" + attributes +
           " vers=\"1.11.1\" msgId=\"M1\"><messages><message type=\"Main\">" + body +
           "</message></messages><clientMessage hasError=\"false\"/><creditBalance>0"
           "</creditBalance></action></xmlElement></" +
           root + ">";
}

std::string registration(const std::string& fields) {
    return lobbyRequest(
        "PreExecuteXml", " lang=\"en-GB\" actionType=\"UserRegistration\"",
        "<userMessage type=\"RegisterUser\"><request>" + fields + "</request></userMessage>");
}

std::string deviceRegistration(const std::string& device, const std::string& promo = "10K") {
    return registration("<UserName>" + device + "@VENDOR</UserName><PromotionalCode>" + promo +
                        "</PromotionalCode>");
}

std::string emailRegistration(const std::string& email) {
    return registration(
        "<Email>" + email + "</Email><password>" + kDigest +
        "</password><PromotionalCode>10K</PromotionalCode><UserName>" + email +
        "</UserName><NickName>Ann</NickName><FirstName>User_First_Name</FirstName>");
}

std::string login(const std::string& userLoginAttributes) {
    return lobbyRequest(
        "PreExecuteXml",
        " connectionContext=\"GameService\" lang=\"en-GB\" actionType=\"UserLogin\"",
        "<userLogin " + userLoginAttributes + "/>");
}

std::string afterLogin(const std::string& actionType, const std::string& token,
                       const std::string& body) {
    return lobbyRequest(
        "ExecuteXml", " lang=\"en-GB\" actionType=\"" + actionType + "\" uToken=\"" + token + "\"",
        body);
}

std::string playerInfo(const std::string& token, bool firstCall, const std::string& sections) {
    return afterLogin("GetPlayerInfo", token,
                      std::string("<playerInfo firstCall=\"") + (firstCall ? "true" : "false") +
                          "\">" + sections + "</playerInfo>");
}

std::string keepAlive(const std::string& token) {
    return afterLogin("KeepAlive", token, "<keepAlive doRequest=\"false\" action=\"Unknown\"/>");
}

std::string gameList(const std::string& token) {
    return afterLogin("LobbyGameList", token, "<gameConfig uiType=\"1\"/>");
}

class LobbyActions : public ::testing::Test {
  protected:
    void SetUp() override {
        registerDefaultActions(server);
        server.start();
    }

    LobbyState& lobby() { return lobbyState(server); }

    // Posts and gives the reply's action element; each call keeps its own document.
    pugi::xml_node exchange(const std::string& path, const std::string& body) {
        auto res = post(server, path, body);
        EXPECT_TRUE(res);
        if (!res)
            return {};
        EXPECT_EQ(200, res->status);
        replies.emplace_back();
        EXPECT_TRUE(replies.back().load_string(res->body.c_str())) << res->body;
        return replies.back().document_element().child("action");
    }

    // Logs in by device and gives the token.
    std::string loggedInDevice(const std::string& device) {
        exchange("/PreExecuteXml", deviceRegistration(device));
        return exchange("/PreExecuteXml", login("vendor=\"" + device + "@VENDOR\""))
            .attribute("uToken")
            .value();
    }

    Server server;
    std::deque<pugi::xml_document> replies;  // node handles stay valid as it grows
};

pugi::xml_node notice(pugi::xml_node action) {
    return action.child("clientMessage").child("message");
}

// The client's full error test passes only with hasError "false" and exactly one "Success".
void expectGood(pugi::xml_node action) {
    pugi::xml_node client = action.child("clientMessage");
    EXPECT_STREQ("false", client.attribute("hasError").value());
    EXPECT_EQ(1, std::distance(client.children().begin(), client.children().end()));
    EXPECT_STREQ("Success", notice(action).attribute("infoType").value());
    EXPECT_EQ(1u, action.select_nodes(".//clientMessage").size());
}

void expectError(pugi::xml_node action, const std::string& code) {
    EXPECT_STREQ("true", action.child("clientMessage").attribute("hasError").value());
    EXPECT_STREQ("Error", notice(action).attribute("infoType").value());
    EXPECT_EQ(code, notice(action).attribute("code").value());
}

pugi::xml_node mainMessage(pugi::xml_node action) {
    return action.select_node("messages/message[@type='Main']").node();
}

TEST_F(LobbyActions, RegistrationAnswersByKindAndWhatTheServerKnows) {
    struct Case {
        std::string name, request, infoType, code;
    };
    // In order: the second of each pair meets what the first created.
    const Case cases[] = {
        {"new device", deviceRegistration("dev-1"), "Success", ""},
        {"known device", deviceRegistration("dev-1"), "Critical", "10059"},
        {"device with an unknown promo code", deviceRegistration("dev-2", "NOPE"), "Critical",
         "30210"},
        {"device with a valid promo code", deviceRegistration("dev-2", "WELCOME50"), "Success", ""},
        {"new e-mail", emailRegistration("ann@example.com"), "Success", ""},
        {"known e-mail", emailRegistration("ann@example.com"), "Critical", "10059"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pugi::xml_node action = exchange("/PreExecuteXml", c.request);
        EXPECT_STREQ("false", action.child("clientMessage").attribute("hasError").value());
        ASSERT_EQ(1u, action.select_nodes("clientMessage/message").size());
        EXPECT_EQ(c.infoType, notice(action).attribute("infoType").value());
        if (!c.code.empty()) {
            EXPECT_EQ(c.code, notice(action).attribute("code").value());
        }
        // The Main message repeats the request.
        EXPECT_TRUE(mainMessage(action).child("userMessage").child("request").child("UserName"));
    }
    EXPECT_EQ(3u, lobby().accountCount());

    // A promo-code check makes no account and repeats the code in the reply's request.
    struct Check {
        std::string code, expected;
    };
    for (const Check& c : {Check{"WELCOME50", "10022"}, Check{"BOGUS", "30210"}}) {
        SCOPED_TRACE(c.code);
        pugi::xml_node action =
            exchange("/PreExecuteXml",
                     registration("<UserName>PROMO_CODE_TEST_USER</UserName><PromotionalCode>" +
                                  c.code + "</PromotionalCode>"));
        EXPECT_STREQ("Critical", notice(action).attribute("infoType").value());
        EXPECT_EQ(c.expected, notice(action).attribute("code").value());
        EXPECT_EQ(c.code, action.select_node("//request/PromotionalCode").node().text().get());
    }
    EXPECT_EQ(3u, lobby().accountCount());

    // Without a user it cannot register anyone.
    expectError(exchange("/PreExecuteXml", registration("<PromotionalCode>10K</PromotionalCode>")),
                "10036");
}

TEST_F(LobbyActions, PromoCodeValidationIsAGoodReplyThatSaysWhetherTheCodeHolds) {
    struct Case {
        std::string body, isValid, code;
    };
    for (const Case& c :
         {Case{"<promoCode promoCode=\"WELCOME50\"/>", "true", "10000"},
          Case{"<promoCode><PromotionalCode>10K</PromotionalCode></promoCode>", "true", "10000"},
          Case{"<promoCode promoCode=\"BOGUS\"/>", "false", "30210"},
          Case{"<promoCode promoCode=\"\"/>", "false", "30210"}}) {
        SCOPED_TRACE(c.body);
        pugi::xml_node action = exchange(
            "/PreExecuteXml",
            lobbyRequest("PreExecuteXml",
                         " actionType=\"ValidatePromoCode\" UserId=\"0\" lang=\"en-GB\"", c.body));
        expectGood(action);
        EXPECT_EQ(c.code, notice(action).attribute("code").value());
        EXPECT_EQ(c.isValid, mainMessage(action).child("promoCode").attribute("isValid").value());
    }
}

TEST_F(LobbyActions, LoginByDeviceEmailAndSocialToken) {
    exchange("/PreExecuteXml", deviceRegistration("dev-1"));
    exchange("/PreExecuteXml", emailRegistration("ann@example.com"));
    lobby().presetSocial("fb-access-1", "social-77");

    struct Case {
        std::string name, userLogin, code;  // code "" = success
    };
    const Case cases[] = {
        {"known device", "vendor=\"dev-1@VENDOR\"", ""},
        {"unknown device", "vendor=\"dev-9@VENDOR\"", "60501"},
        {"e-mail with its digest", "uid=\"ann@example.com\" pwd=\"" + kDigest + "\"", ""},
        {"e-mail with another digest", "uid=\"ann@example.com\" pwd=\"AAAAAAAAAAAAAAAAAAAAAA==\"",
         "60503"},
        {"unknown e-mail", "uid=\"bob@example.com\" pwd=\"" + kDigest + "\"", "60501"},
        {"known social token", "fbToken=\"fb-access-1\"", ""},
        {"unknown social token", "fbToken=\"fb-forged\"", "60512"},
        {"empty social token", "fbToken=\"\"", "60512"},
    };
    const std::regex dateTime(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pugi::xml_node action = exchange("/PreExecuteXml", login(c.userLogin));
        if (!c.code.empty()) {
            expectError(action, c.code);
            EXPECT_FALSE(action.attribute("uToken"));
            EXPECT_FALSE(action.select_node(".//message[@type='PlayerInfo']"));
            continue;
        }
        expectGood(action);
        const std::string token = action.attribute("uToken").value();
        EXPECT_FALSE(token.empty());
        EXPECT_TRUE(lobby().tokenValid(token));
        EXPECT_EQ(lobby().userIdOf(token), action.attribute("UserId").value());
        // Main: the request repeated, then the account's e-mail and nickname.
        pugi::xml_node main = mainMessage(action);
        EXPECT_TRUE(main.child("request").child("userLogin"));
        EXPECT_TRUE(main.child("response").child("Email"));
        EXPECT_TRUE(main.child("response").child("NickName"));
        // The first player info, with every section the client parses.
        pugi::xml_node info =
            action.select_node("messages/message[@type='PlayerInfo']/playerInfo").node();
        EXPECT_STREQ("true", info.attribute("firstCall").value());
        for (const char* section :
             {"brokenGame", "mainAccount", "wheelOfFortune", "FBFriends", "razavuVarPlayerInfo",
              "personalSettings", "shopPromotionsInfo", "freeCredits"}) {
            EXPECT_STREQ("true", info.child(section).attribute("load").value()) << section;
        }
        EXPECT_TRUE(std::regex_match(
            std::string(info.child("razavuVarPlayerInfo").attribute("lastLogin").value()),
            dateTime));
        // Nothing before the Main message's userLogin is a message.
        EXPECT_EQ(main, action.select_node("(.//message)[1]").node());
    }

    // The e-mail login hands back what the registration stored.
    pugi::xml_node email =
        exchange("/PreExecuteXml", login("uid=\"ann@example.com\" pwd=\"" + kDigest + "\""));
    EXPECT_STREQ("ann@example.com", mainMessage(email).child("response").child_value("Email"));
    EXPECT_STREQ("Ann", mainMessage(email).child("response").child_value("NickName"));

    // A second social login meets the account the first one made.
    std::string first =
        exchange("/PreExecuteXml", login("fbToken=\"fb-access-1\"")).attribute("UserId").value();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(
        first,
        exchange("/PreExecuteXml", login("fbToken=\"fb-access-1\"")).attribute("UserId").value());
}

TEST_F(LobbyActions, PlayerInfoAnswersTheRequestedSectionsUnderAnIssuedToken) {
    exchange("/PreExecuteXml", deviceRegistration("dev-1"));
    pugi::xml_node first = exchange("/PreExecuteXml", login("vendor=\"dev-1@VENDOR\""));
    const std::string older = first.attribute("uToken").value();
    const std::string userId = first.attribute("UserId").value();
    const std::string token =
        exchange("/PreExecuteXml", login("vendor=\"dev-1@VENDOR\"")).attribute("uToken").value();
    EXPECT_NE(older, token);  // fresh per login; the older one stays valid
    lobby().setCredits(userId, 4321);

    const std::string sections =
        "<brokenGame load=\"true\"/><mainAccount load=\"true\"/><wheelOfFortune load=\"false\"/>"
        "<razavuVarPlayerInfo load=\"true\"/><personalSettings load=\"true\"/>";
    for (const std::string& used : {older, token}) {
        pugi::xml_node action = exchange("/ExecuteXML", playerInfo(used, false, sections));
        expectGood(action);
        pugi::xml_node info = mainMessage(action).child("playerInfo");
        EXPECT_STREQ("false", info.attribute("firstCall").value());
        EXPECT_STREQ("4321",
                     info.select_node("mainAccount[@load='true']/credit[@type='GameCredits']")
                         .node()
                         .attribute("amount")
                         .value());
        // Asked not to load, or a first-call section outside the first call: not carried.
        EXPECT_STREQ("false", info.child("wheelOfFortune").attribute("load").value());
        EXPECT_FALSE(info.child("wheelOfFortune").attribute("remainingTime"));
        EXPECT_STREQ("false", info.child("brokenGame").attribute("load").value());
        EXPECT_FALSE(info.child("freeCredits"));
        pugi::xml_node player = info.child("razavuVarPlayerInfo");
        EXPECT_TRUE(player.attribute("playerLevel"));
        EXPECT_TRUE(player.attribute("bestWinEverDate"));
        EXPECT_FALSE(player.children("game").empty());
        EXPECT_TRUE(info.select_node("personalSettings/option[@type='soundFx']"));
    }

    pugi::xml_node firstCall =
        exchange("/ExecuteXML", playerInfo(token, true, "<brokenGame load=\"true\"/>"));
    pugi::xml_node broken = mainMessage(firstCall).child("playerInfo").child("brokenGame");
    EXPECT_STREQ("true", broken.attribute("load").value());
    EXPECT_STREQ("false", broken.attribute("hasBrokenGame").value());

    expectError(exchange("/ExecuteXML", afterLogin("GetPlayerInfo", token, "<other/>")), "10013");
}

std::string personalSettings(const std::string& token, const std::string& options) {
    return afterLogin("UserDataManipulation", token,
                      "<userMessage type=\"UpdatePersonalSettings\"><request><personalSettings>"
                      "<root>" +
                          options + "</root></personalSettings></request></userMessage>");
}

std::string savedValue(pugi::xml_node playerInfoAction, const std::string& type) {
    return mainMessage(playerInfoAction)
        .child("playerInfo")
        .select_node(("personalSettings/option[@type='" + type + "']").c_str())
        .node()
        .attribute("value")
        .value();
}

TEST_F(LobbyActions, SavedSettingsComeBackInThePlayerInfoAndABadRequestStoresNothing) {
    const std::string token = loggedInDevice("dev-1");
    const std::string info = "<personalSettings load=\"true\"/>";
    const std::string preference =
        "{&quot;gameId&quot;:&quot;14&quot;,&quot;bet&quot;:500,&quot;lines&quot;:&quot;20&quot;}";
    expectGood(exchange("/ExecuteXML",
                        personalSettings(token,
                                         "<option type=\"backgroundMusic\" value=\"false\"/>"
                                         "<option type=\"soundFX\" value=\"false\"/>"
                                         "<option type=\"culture\" value=\"es-ES\"/>"
                                         "<option type=\"userGamePreference_14\" value=\"" +
                                             preference + "\"/>")));
    pugi::xml_node back = exchange("/ExecuteXML", playerInfo(token, false, info));
    EXPECT_EQ("false", savedValue(back, "backgroundMusic"));
    // Written "soundFX", read back "soundFx": one setting.
    EXPECT_EQ("false", savedValue(back, "soundFx"));
    EXPECT_EQ("es-ES", savedValue(back, "culture"));
    EXPECT_EQ("true", savedValue(back, "gesturesEnabled"));
    EXPECT_EQ(nlohmann::json::parse(savedValue(back, "userGamePreference_14"))["bet"], 500);

    // One bad option refuses the whole request.
    for (const std::string& bad :
         {std::string("<option type=\"gesturesEnabled\" value=\"false\"/>"
                      "<option type=\"culture\" value=\"xx-XX\"/>"),
          std::string("<option type=\"gesturesEnabled\" value=\"false\"/>"
                      "<option type=\"adminRights\" value=\"true\"/>"),
          std::string("<option type=\"gesturesEnabled\" value=\"maybe\"/>"),
          std::string("<option type=\"userGamePreference_14\" value=\"[1]\"/>")}) {
        expectError(exchange("/ExecuteXML", personalSettings(token, bad)), "10036");
    }
    back = exchange("/ExecuteXML", playerInfo(token, false, info));
    EXPECT_EQ("true", savedValue(back, "gesturesEnabled"));
    EXPECT_EQ("es-ES", savedValue(back, "culture"));

    // The nickname, and the fault a test chooses for the action's next reply.
    expectGood(exchange("/ExecuteXML",
                        afterLogin("UserDataManipulation", token,
                                   "<userMessage type=\"UpdateNickName\"><request><NickName>Ann"
                                   "</NickName></request></userMessage>")));
    const std::string userId = lobby().userIdOf(token);
    EXPECT_EQ("Ann", lobby().nickName(userId));
    lobby().failNext("UserDataManipulation", "10001");
    expectError(exchange("/ExecuteXML", personalSettings(token,
                                                         "<option type=\"followMeEnabled\" "
                                                         "value=\"false\"/>")),
                "10001");
    EXPECT_FALSE(lobby().savedOption(userId, "followMeEnabled"));
    expectError(exchange("/ExecuteXML", personalSettings("stale", "")), "10014");
}

TEST_F(LobbyActions, TokensTheServerDoesNotHoldAreAnsweredWith10014) {
    exchange("/PreExecuteXml", deviceRegistration("dev-1"));
    exchange("/PreExecuteXml", deviceRegistration("dev-2"));
    pugi::xml_node one = exchange("/PreExecuteXml", login("vendor=\"dev-1@VENDOR\""));
    const std::string tokenOne = one.attribute("uToken").value();
    const std::string tokenTwo =
        exchange("/PreExecuteXml", login("vendor=\"dev-2@VENDOR\"")).attribute("uToken").value();

    auto requests = [](const std::string& token) {
        return std::vector<std::string>{playerInfo(token, false, "<mainAccount load=\"true\"/>"),
                                        keepAlive(token), gameList(token)};
    };
    for (const std::string& token : {std::string(), std::string("forged")}) {
        for (const std::string& request : requests(token)) {
            pugi::xml_node action = exchange("/ExecuteXML", request);
            SCOPED_TRACE(action.attribute("actionType").value());
            expectError(action, "10014");
            EXPECT_FALSE(action.child("messages"));
        }
    }

    lobby().expireTokensOf(one.attribute("UserId").value());
    expectError(exchange("/ExecuteXML", keepAlive(tokenOne)), "10014");
    expectGood(exchange("/ExecuteXML", keepAlive(tokenTwo)));

    lobby().expireTokens();
    expectError(exchange("/ExecuteXml", keepAlive(tokenTwo)), "10014");
    // A new login gives a token that works again.
    const std::string fresh =
        exchange("/PreExecuteXml", login("vendor=\"dev-2@VENDOR\"")).attribute("uToken").value();
    expectGood(exchange("/ExecuteXML", keepAlive(fresh)));
}

TEST_F(LobbyActions, KeepAliveCarriesQueuedServerRequestsOnce) {
    const std::string token = loggedInDevice("dev-1");
    auto eventsOf = [](pugi::xml_node action) {
        return action.select_node("messages/message[@type='Events']").node();
    };

    pugi::xml_node quiet = exchange("/ExecuteXML", keepAlive(token));
    expectGood(quiet);
    auto all = quiet.select_nodes(".//keepAlive");
    ASSERT_EQ(2u, all.size());
    EXPECT_EQ(mainMessage(quiet).child("keepAlive"), all[0].node());
    EXPECT_STREQ("false", all[1].node().attribute("doRequest").value());
    EXPECT_FALSE(eventsOf(quiet).child("actions"));

    lobby().queueServerAction("GetPlayerInfo");
    lobby().queueServerAction("GetNotificationList");
    pugi::xml_node asking = exchange("/ExecuteXML", keepAlive(token));
    expectGood(asking);
    pugi::xml_node events = eventsOf(asking);
    EXPECT_STREQ("true", events.child("keepAlive").attribute("doRequest").value());
    std::vector<std::string> names;
    for (pugi::xml_node a : events.children("actions"))
        names.push_back(a.attribute("name").value());
    EXPECT_EQ((std::vector<std::string>{"GetPlayerInfo", "GetNotificationList"}), names);

    pugi::xml_node after = exchange("/ExecuteXML", keepAlive(token));
    EXPECT_STREQ("false", eventsOf(after).child("keepAlive").attribute("doRequest").value());
    EXPECT_FALSE(eventsOf(after).child("actions"));
}

TEST_F(LobbyActions, GameListIsJsonInAStringElement) {
    const std::string token = loggedInDevice("dev-1");
    pugi::xml_node action = exchange("/ExecuteXML", gameList(token));
    expectGood(action);
    nlohmann::json list =
        nlohmann::json::parse(action.select_node(".//string").node().text().get(), nullptr, false);
    ASSERT_FALSE(list.is_discarded());
    ASSERT_TRUE(list["games"].is_array());
    ASSERT_FALSE(list["games"].empty());
    for (const auto& game : list["games"]) {
        EXPECT_TRUE(game["id"].is_string());
        EXPECT_TRUE(game["name"].is_string());
    }
}

TEST_F(LobbyActions, AChosenErrorAnswersTheNextReplyOfItsActionOnly) {
    const std::string token = loggedInDevice("dev-1");
    const std::string request = playerInfo(token, true, "<mainAccount load=\"true\"/>");
    lobby().failNext("GetPlayerInfo", "10063");
    pugi::xml_node failed = exchange("/ExecuteXML", request);
    expectError(failed, "10063");
    EXPECT_FALSE(failed.child("messages"));
    expectGood(exchange("/ExecuteXML", keepAlive(token)));
    expectGood(exchange("/ExecuteXML", request));

    lobby().failNext("UserLogin", "60509");
    expectError(exchange("/PreExecuteXml", login("vendor=\"dev-1@VENDOR\"")), "60509");
    expectGood(exchange("/PreExecuteXml", login("vendor=\"dev-1@VENDOR\"")));
}

TEST_F(LobbyActions, TheGamesOwnLoginStaysApartFromTheLobbys) {
    const std::string gameLogin =
        lobbyRequest("PreExecuteXml", " actionType=\"UserLogin\"",
                     "<userLogin uid=\"ann@example.com\" pwd=\"" + kDigest + "\" ip=\"\"/>");
    pugi::xml_node game = exchange("/PreExecuteXml", gameLogin);
    EXPECT_STREQ("false", game.child("clientMessage").attribute("hasError").value());
    const std::string gameToken = game.attribute("uToken").value();
    EXPECT_EQ("ut-ann@example.com", gameToken);
    EXPECT_EQ(0u, lobby().accountCount());

    // The same user and digest from the lobby is a lobby login: unknown to the lobby.
    expectError(
        exchange("/PreExecuteXml", login("uid=\"ann@example.com\" pwd=\"" + kDigest + "\"")),
        "60501");

    // The game's token is good for the game's player info.
    expectGood(
        exchange("/ExecuteXml", playerInfo(gameToken, false, "<mainAccount load=\"true\"/>")));
}

}  // namespace
}  // namespace devserver::test
