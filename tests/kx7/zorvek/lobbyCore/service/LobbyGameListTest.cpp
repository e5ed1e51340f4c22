// The game-list request and its replies, on the real transport against the loopback server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/Server.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/LobbyGameListPropertiesService.hpp"
#include "kx7/zorvek/lobbyCore/service/LoopbackServiceFixture.hpp"
#include "kx7/zorvek/lobbyCore/service/ScriptedLobbyAction.hpp"
#include "platform/inject/Context.hpp"
#include "vuvizodizav/net/WebService.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
using lobbytest::clientMessage;
using lobbytest::eventsMessage;
using nlohmann::json;

// Compared as parsed JSON, so spacing and key order do not matter.
const char* kList = R"({"games":[{"id":"44","name":"FestolinP"}]})";

// Puts the text unescaped into the string element, so it must not contain XML markup; JSON quotes
// and brackets are fine there. The Events message asks for an action in each answer, so whether it
// ran shows if the reply was accepted.
std::string gameListAnswer(const std::string& text, const std::string& notice) {
    return "<messages><message type=\"Main\"><gameConfig uiType=\"1\"/><string>" + text +
           "</string></message>" + eventsMessage("true", {"GetPlayerInfo"}) + "</messages>" +
           notice;
}

// Runs the real game-list service against the loopback server and records what it hands on: the
// lists, the errors and the calls to run events.
class LobbyGameListTest : public lobbytest::LoopbackServiceFixture {
  protected:
    void SetUp() override {
        LoopbackServiceFixture::SetUp();
        auto& in = context->injector();
        in.mapSingleton<signal::SetLobbyGameList>();
        in.mapSingleton<signal::ExecuteKeepAliveServiceEvents>();
        in.mapSingletonOf<service::ILobbyGameListService,
                          service::LobbyGameListPropertiesService>();
        startContext();
        // Stores a copy of the list, so the records do not depend on how long the dispatched
        // object lives.
        in.getInstance<signal::SetLobbyGameList>()->add(
            [this](const std::shared_ptr<const json>& list) { lists.push_back(*list); });
        // No command is mapped to this signal here, so a dispatch is only counted and no action
        // follows.
        in.getInstance<signal::ExecuteKeepAliveServiceEvents>()->add([this] { ++eventsRun; });
    }
    std::shared_ptr<service::LobbyGameListPropertiesService> service() {
        return std::static_pointer_cast<service::LobbyGameListPropertiesService>(
            context->injector().getInstance<service::ILobbyGameListService>());
    }

    lobbytest::ScriptedLobbyAction gameList{server, "LobbyGameList"};
    std::vector<json> lists;
    int eventsRun = 0;
};

TEST_F(LobbyGameListTest, RequestIsTheGameListEnvelopeWithTheHeldToken) {
    user()->setUToken("TOKEN-1");
    service()->requestLobbyList();
    // The service counts as listening from the moment of the request until its reply has been
    // handled.
    EXPECT_TRUE(service()->listening());
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    const auto request = server.requests()[0];
    EXPECT_EQ(request.path, "/ExecuteXML");
    // The msgId differs from request to request, so the expected text takes it from the request
    // that arrived; the rest is compared literally.
    EXPECT_EQ(request.body,
              "<ExecuteXml><xmlElement><action uToken=\"TOKEN-1\" actionType=\"LobbyGameList\" "
              "UserId=\"0\" lang=\"en-GB\" vers=\"1.11.1\" msgId=\"" +
                  request.msgId +
                  "\" delay=\"0\"><messages><message type=\"Main\"><gameConfig uiType=\"1\"/>"
                  "</message></messages><creditBalance>0</creditBalance><bonusPointsBalance>0"
                  "</bonusPointsBalance></action></xmlElement></ExecuteXml>");
}

TEST_F(LobbyGameListTest, OnlyHasErrorTrueMakesAnErrorReply) {
    // This service is more lenient than the full reply check: an Error notice, a missing
    // clientMessage and "True" still deliver the list. An accepted list also runs the events once.
    // A list that cannot be used gives no list, no error and no events.
    struct Case {
        const char* what;
        std::string answer;
        std::vector<json> lists;
        std::vector<std::string> errors;
        int eventsRun;
    };
    const std::vector<Case> cases = {
        {"hasError false with an Error notice",
         gameListAnswer(kList, clientMessage("false", "Error", "10001")),
         {json::parse(kList)},
         {},
         1},
        {"no clientMessage", gameListAnswer(kList, ""), {json::parse(kList)}, {}, 1},
        {"hasError True",
         gameListAnswer(kList, clientMessage("True", "Error")),
         {json::parse(kList)},
         {},
         1},
        {"hasError true",
         gameListAnswer(kList, clientMessage("true", "Error", "10014")),
         {},
         {"LobbyGameListPropertiesService:10014"},
         0},
        {"game list not JSON",
         gameListAnswer("{games:", clientMessage("false", "Success")),
         {},
         {},
         0},
        {"game list nested 70,000 deep",
         gameListAnswer("{\"games\":" + std::string(70000, '[') + std::string(70000, ']') + "}",
                        clientMessage("false", "Success")),
         {},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lists.clear();
        errors.clear();
        eventsRun = 0;
        gameList.answerWith(c.answer);
        const std::size_t before = server.requestCount();
        // The last two cases produce neither a list nor an error, so the end of listening is the
        // one sign that works for all of them.
        service()->requestLobbyList();
        // Every reply ends the request, used or not.
        ASSERT_TRUE(pumpUntil([&] { return !service()->listening(); }));
        // Exactly one request per case: a reply that could not be used must not cause a resend.
        EXPECT_EQ(server.requestCount(), before + 1);
        EXPECT_EQ(lists, c.lists);
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(eventsRun, c.eventsRun);
    }
}

}  // namespace
