// The keep-alive: its arming by the request buffer, the 15 s requests on the real transport
// against the loopback server, the not-answering notice, error replies and the actions that
// the replies ask for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/Server.hpp"
#include "kx7/zorvek/lobbyCore/command/KeepAliveCommands.hpp"
#include "kx7/zorvek/lobbyCore/model/KeepAliveModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/KeepAliveService.hpp"
#include "kx7/zorvek/lobbyCore/service/LoopbackServiceFixture.hpp"
#include "kx7/zorvek/lobbyCore/service/ScriptedLobbyAction.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "platform/inject/Context.hpp"
#include "vuvizodizav/events/ServiceErrorEvent.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"
#include "vuvizodizav/net/Message.hpp"
#include "vuvizodizav/net/WebService.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
using devserver::Fault;
using devserver::FaultMode;
using lobbytest::clientMessage;
using lobbytest::eventsMessage;
using vuvizodizav::events::ServiceErrorEvent;

// Keeps the argument of each updateCredits call. The vector's size counts the player-info
// requests, and its contents show which purchase went with them.
class FakePlayerInfo : public service::IGetPlayerInfoService {
  public:
    void initialize() override {}
    void updateCredits(std::shared_ptr<service::vo::CreditPurchaseVO> purchase) override {
        purchases.push_back(std::move(purchase));
    }
    void updateWheelOfFortuneRemainingTime() override {}
    void updateFreeCreditsInfo() override {}
    void updateInfoAfterWheelOfFortune() override {}
    void requestAll_GetPlayerInfo_FirstCall() override {}
    void handleFirstCallFromLogin(std::shared_ptr<model::vo::XmlElement>) override {}

    std::vector<std::shared_ptr<service::vo::CreditPurchaseVO>> purchases;
};

// Counts the notification list requests; the other calls have no effect.
class FakeNotifications : public service::IGetNotificationService {
  public:
    void initialize() override {}
    void requestNotificationList() override { ++lists; }
    void requestNotificationFormList(const std::string&) override {}
    int lists = 0;
};

const std::string kGood = clientMessage("false", "Success");
constexpr std::int64_t kInterval = service::KeepAliveService::INTERVAL_MS;

// The server's answer to a keep-alive: its own keepAlive, then the Events message.
std::string keepAliveAnswer(const std::string& events, const std::string& notice = kGood) {
    // The Main keepAlive says doRequest false in each answer built here, so an action that runs
    // can only have been asked for by the Events message.
    return "<messages><message type=\"Main\"><keepAlive doRequest=\"false\" action=\"Unknown\"/>"
           "</message>" +
           events + "</messages>" + notice;
}

// Wires the real service, model and commands to the loopback server, with fakes only for the two
// services that a reply's actions call. Time moves by hand through time_, while network replies
// are awaited with pumpUntil, so tests combine the two.
class KeepAliveTest : public lobbytest::LoopbackServiceFixture {
  protected:
    void SetUp() override {
        LoopbackServiceFixture::SetUp();
        auto& in = context->injector();
        // Mapped by value so that the objects the commands reach are the same ones the tests
        // inspect.
        in.mapValue<service::IGetPlayerInfoService>(playerInfo);
        in.mapValue<service::IGetNotificationService>(notifications);
        in.mapSingleton<signal::KeepAliveResponseNotReceived>();
        in.mapSingleton<model::KeepAliveModel>();
        in.mapSingletonOf<service::IKeepAliveService, service::KeepAliveService>();
        auto& commands = context->commandMap();
        commands.map<signal::UpdateRequestBuffer>()
            .toCommand<command::BufferRequestFromServiceCommand>();
        commands.map<signal::UpdateKeepAliveStatus>()
            .toCommand<command::ChangeKeepAliveStatusCommand>();
        commands.map<signal::ExecuteKeepAliveServiceEvents>()
            .toCommand<command::ExecuteKeepAliveServiceEventsCommand>();
        startContext();

        // Records each status change in order. Tests compare the whole vector, so an extra or
        // repeated dispatch fails as surely as a missing one.
        in.getInstance<signal::UpdateKeepAliveStatus>()->add(
            [this](bool start) { statuses.push_back(start); });
        // The time is stored with the value so that a test can check at which tick the notice was
        // raised.
        in.getInstance<signal::KeepAliveResponseNotReceived>()->add(
            [this](bool value) { notices.emplace_back(value, time_.now()); });
        // The default reply is a success that asks for nothing; tests that need actions or errors
        // replace it.
        keepAliveAction.answerWith(keepAliveAnswer(eventsMessage("false", {})));
    }
    // The cast is valid because the interface is mapped to this class above. It gives access to
    // the counters and state that the tests read.
    std::shared_ptr<service::KeepAliveService> service() {
        return std::static_pointer_cast<service::KeepAliveService>(
            context->injector().getInstance<service::IKeepAliveService>());
    }
    std::shared_ptr<model::KeepAliveModel> model() {
        return context->injector().getInstance<model::KeepAliveModel>();
    }
    // Goes through the signal and its mapped command rather than calling the model, so the
    // command's handling is tested too. The effect is visible as soon as this returns.
    void buffer(const char* type, const std::string& id) {
        context->injector().getInstance<signal::UpdateRequestBuffer>()->dispatch(
            std::make_shared<signal::vo::BufferRequestInfoVO>(type, id));
    }
    // Sends one keep-alive by hand and waits for its reply to be handled.
    void exchangeOne() {
        // The count is read before sending, and the wait is for a rise rather than a fixed number,
        // so the helper works after earlier exchanges. A failed ASSERT leaves only this helper,
        // not the calling test.
        const unsigned before = service()->receivedRequests();
        service()->requestKeepAlive();
        ASSERT_TRUE(pumpUntil([&] { return service()->receivedRequests() > before; }));
    }

    lobbytest::ScriptedLobbyAction keepAliveAction{server, "KeepAlive"};
    std::shared_ptr<FakePlayerInfo> playerInfo = std::make_shared<FakePlayerInfo>();
    std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
    std::vector<bool> statuses;
    std::vector<std::pair<bool, std::int64_t>> notices;
};

TEST_F(KeepAliveTest, RequestCarriesTheTokenHeldWhenItIsBuilt) {
    user()->setUToken("FIRST");
    service()->requestKeepAlive();
    // Two requests in flight may reach the server in either order.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    // A new login meanwhile: the next request is built with its token.
    user()->setUToken("SECOND");
    // The first request has already arrived, so requests[0] and requests[1] below are sure to be
    // in sending order.
    service()->requestKeepAlive();
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 2; }));

    const auto requests = server.requests();
    EXPECT_EQ(requests[0].path, "/ExecuteXML");
    // The keep-alive's action has no msgId attribute, as the full body below shows, so the server
    // records an empty one.
    EXPECT_EQ(requests[0].msgId, "");
    EXPECT_EQ(requests[0].body,
              "<ExecuteXml><xmlElement><action lang=\"en-GB\" actionType=\"KeepAlive\" "
              "uToken=\"FIRST\" vers=\"1.11.1\"><messages><message type=\"Main\"><keepAlive "
              "doRequest=\"false\" action=\"Unknown\"/></message></messages><clientMessage "
              "hasError=\"false\"/><creditBalance>0</creditBalance></action></xmlElement>"
              "</ExecuteXml>");
    EXPECT_NE(requests[1].body.find("uToken=\"SECOND\""), std::string::npos);
}

// With ticks 15 s apart, the third falls at 45000 ms. The fourth and fifth also go unanswered but
// must not raise a second notice.
TEST_F(KeepAliveTest, SilentServerRaisesTheNoticeOnceAtTheThirdTickAndTheNextReplyClearsIt) {
    server.setFault("KeepAlive", FaultMode{Fault::NoAnswer});
    service()->initialize();
    const std::int64_t start = time_.now();
    service()->startRequestingKeepAlive();
    for (int tick = 0; tick < 5; ++tick) {
        time_.advance(kInterval);
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].first);
    EXPECT_EQ(notices[0].second - start, 45000);
    EXPECT_EQ(service()->sentRequests(), 5u);
    // All five must have reached the server before the fault is cleared. A late one would
    // otherwise be answered, and its reply could clear the notice in place of the sixth.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 5; }));

    // The server answers again: the sixth keep-alive's reply clears the state.
    server.clearFaults();
    time_.advance(kInterval);
    ASSERT_TRUE(pumpUntil([&] { return notices.size() == 2; }));
    EXPECT_FALSE(notices[1].first);
    EXPECT_FALSE(service()->serverError());
    // Recovery puts both counters back to zero, instead of leaving them at six sent and one
    // received.
    EXPECT_EQ(service()->sentRequests(), 0u);
    EXPECT_EQ(service()->receivedRequests(), 0u);
}

TEST_F(KeepAliveTest, ErrorReplyStopsARunningKeepAliveAndIsIgnoredOnceStopped) {
    // This reply carries both an error and an Events message that asks for an action, so it shows
    // which of the two wins.
    keepAliveAction.answerWith(keepAliveAnswer(eventsMessage("true", {"GetPlayerInfo"}),
                                               clientMessage("true", "Error", "10014")));
    service()->initialize();
    service()->startRequestingKeepAlive();
    time_.advance(kInterval);
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    // The entry joins the reporting service's name and the reply's code, and there must be exactly
    // one.
    EXPECT_EQ(errors, std::vector<std::string>{"KeepAliveService:10014"});
    EXPECT_TRUE(service()->hasServiceStoped());
    // Its Events are not run.
    EXPECT_TRUE(playerInfo->purchases.empty());

    // Stopped: no more ticks, and a further error reply still counts but hands nothing on.
    const std::size_t sent = server.requestCount();
    // Three intervals would have sent three more requests had the timer still been running.
    time_.advance(3 * kInterval);
    EXPECT_EQ(server.requestCount(), sent);
    // Stopping ends the ticks but does not block a request made by hand. The helper returns once
    // the received count has risen, so the reply has been handled when the unchanged error count
    // is checked.
    exchangeOne();
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(KeepAliveTest, RepliesRunTheActionsOnlyWhenTheirEventsAsk) {
    // Expected counts for one reply. An action named twice runs twice, and a name with no known
    // action is skipped without stopping those after it. Only the exact text "true" counts, so
    // "True" runs nothing.
    struct Case {
        const char* what;
        std::string answer;
        std::size_t playerInfoRequests;
        int notificationLists;
    };
    const std::vector<Case> cases = {
        {"two player infos and an unknown name",
         keepAliveAnswer(eventsMessage("true", {"GetPlayerInfo", "Other", "GetPlayerInfo"})), 2, 0},
        {"notification list", keepAliveAnswer(eventsMessage("true", {"GetNotificationList"})), 0,
         1},
        {"doRequest false", keepAliveAnswer(eventsMessage("false", {"GetPlayerInfo"})), 0, 0},
        {"doRequest True", keepAliveAnswer(eventsMessage("True", {"GetPlayerInfo"})), 0, 0},
        // Only the Main keepAlive: there is no second one to ask.
        {"no Events message",
         "<messages><message type=\"Main\"><keepAlive doRequest=\"true\"/></message></messages>"
         "<actions name=\"GetPlayerInfo\"/>" +
             kGood,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fakes live through the whole loop, so they are emptied to make each case count only
        // its own calls.
        playerInfo->purchases.clear();
        notifications->lists = 0;
        keepAliveAction.answerWith(c.answer);
        exchangeOne();
        EXPECT_EQ(playerInfo->purchases.size(), c.playerInfoRequests);
        EXPECT_EQ(notifications->lists, c.notificationLists);
        // Names taken from a reply must not stay queued, or a later reply would run them again.
        EXPECT_TRUE(user()->actionToProcess().empty());
    }
    EXPECT_TRUE(errors.empty());

    // A held purchase goes with the player-info request.
    auto purchase = std::make_shared<service::vo::CreditPurchaseVO>(500, "credits500", "receipt");
    user()->setCreditPurchaseVO(purchase);
    playerInfo->purchases.clear();
    keepAliveAction.answerWith(keepAliveAnswer(eventsMessage("true", {"GetPlayerInfo"})));
    exchangeOne();
    // Comparing shared pointers compares addresses, so the very object held by the user model must
    // arrive, not an equal copy.
    EXPECT_EQ(playerInfo->purchases,
              (std::vector<std::shared_ptr<service::vo::CreditPurchaseVO>>{purchase}));
}

TEST_F(KeepAliveTest, NewLoginStopsTheKeepAlive) {
    service()->initialize();
    service()->startRequestingKeepAlive();
    time_.advance(kInterval);
    // Dispatched directly, standing for a login that happens while the keep-alive is running.
    user()->resetVariablesAfterLogin.dispatch();
    EXPECT_TRUE(service()->hasServiceStoped());
    time_.advance(3 * kInterval);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    // The one request sent before the login stays counted, and the three intervals after it add
    // none. Stopping, unlike recovery from a silent server, leaves the counter as it was.
    EXPECT_EQ(service()->sentRequests(), 1u);
}

// The arming, by the buffer updates the commands apply; the start itself is the service's.
TEST_F(KeepAliveTest, EmptyBufferArmsTheKeepAliveFourSecondsLaterOnlyWhileLoggedIn) {
    service()->initialize();
    // Not logged in yet: the buffer fills and empties, but that arms nothing, and 10 s later there
    // is still no status change.
    buffer("SEND", "A");
    buffer("RECEIVED", "A");
    EXPECT_FALSE(model()->keepAliveInTrigger());
    time_.advance(10000);
    EXPECT_TRUE(statuses.empty());

    model()->setUpdateKeepAliveAfterLogin(true);
    buffer("SEND", "B");
    buffer("SEND", "B");  // a resend: held once
    EXPECT_EQ(model()->requestBuffer(), std::vector<std::string>{"B"});
    EXPECT_FALSE(model()->keepAliveInTrigger());
    buffer("RECEIVED", "B");
    EXPECT_TRUE(model()->keepAliveInTrigger());
    // Checks both sides of the 4000 ms limit: nothing at 3999, the start at 4000.
    time_.advance(3999);
    EXPECT_TRUE(statuses.empty());
    time_.advance(1);
    EXPECT_EQ(statuses, std::vector<bool>{true});
    EXPECT_FALSE(service()->hasServiceStoped());

    // A new request stops the running keep-alive; its reply arms it again.
    buffer("SEND", "C");
    EXPECT_EQ(statuses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(model()->keepAliveInTrigger());
    EXPECT_TRUE(service()->hasServiceStoped());
    buffer("RECEIVED", "C");
    time_.advance(4000);
    EXPECT_EQ(statuses, (std::vector<bool>{true, false, true}));
}

// An unknown id takes nothing out of the buffer, but the update still has an effect that depends
// on the state. While a delay is running it cancels it and reports false; when nothing is armed
// and the buffer is empty it starts a new one.
TEST_F(KeepAliveTest, ReceivedOfAnUnknownIdDisarmsAndTheNextEmptyUpdateArmsAgain) {
    model()->setUpdateKeepAliveAfterLogin(true);
    model()->triggerKeepAliveTimer();
    // Half of the 4000 ms has passed, so the long advance below would show a start if the delay
    // had not been cancelled.
    time_.advance(2000);
    buffer("RECEIVED", "NEVER-SENT");
    EXPECT_FALSE(model()->keepAliveInTrigger());
    EXPECT_TRUE(model()->requestBuffer().empty());
    time_.advance(10000);
    EXPECT_EQ(statuses, std::vector<bool>{false});

    buffer("RECEIVED", "ALSO-UNKNOWN");
    EXPECT_TRUE(model()->keepAliveInTrigger());
    time_.advance(4000);
    EXPECT_EQ(statuses, (std::vector<bool>{false, true}));
}

// The second trigger comes at 3000 ms, so the start is due at 7000 and not at 4000. The check
// after another 3999 ms is at 6999, where a delay that had not been restarted would already have
// fired.
TEST_F(KeepAliveTest, EachTriggerRestartsTheDelayAndAStartedLoginLetsItRunOut) {
    model()->setUpdateKeepAliveAfterLogin(true);
    model()->triggerKeepAliveTimer();
    time_.advance(3000);
    model()->triggerKeepAliveTimer();
    time_.advance(3999);
    EXPECT_TRUE(statuses.empty());
    // A login starts: trigger and stop do nothing now, the running delay still runs out.
    model()->setUpdateKeepAliveAfterLogin(false);
    model()->stopKeepAlive();
    time_.advance(1);
    EXPECT_EQ(statuses, std::vector<bool>{true});
    // The delay fires once and does not repeat.
    time_.advance(20000);
    EXPECT_EQ(statuses, std::vector<bool>{true});
}

// A request the transport gives up on, or whose load fails, is answered by nothing: it must
// leave the buffer, or the keep-alive would never be armed again.
TEST_F(KeepAliveTest, RequestTheTransportGivesUpOnOrFailsLeavesTheBuffer) {
    // Each fault ends the request by a different event: a silent server leads to the retry error,
    // a closed connection to the plain service error. The buffer has to react to both.
    struct Case {
        const char* what;
        Fault fault;
        const char* event;
    };
    const std::vector<Case> cases = {
        {"given up after the resends", Fault::NoAnswer, ServiceErrorEvent::SERVICE_RETRY_ERROR},
        {"load failed", Fault::CloseConnection, ServiceErrorEvent::SERVICE_ERROR},
    };
    model()->setUpdateKeepAliveAfterLogin(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.clearFaults();
        server.setFault("GetPlayerInfo", FaultMode{c.fault});
        int seen = 0;
        // The callback holds seen by reference. The connection is declared after it in the same
        // pass, so it is destroyed first.
        platform::core::ScopedConnection listener =
            transport->addEventListener(c.event, [&](platform::core::Event&) { ++seen; });
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(
            "<ExecuteXml><xmlElement><action actionType=\"GetPlayerInfo\"/>"
            "</xmlElement></ExecuteXml>");
        auto message = std::make_shared<vuvizodizav::net::Message>(doc);
        transport->send(message, "/ExecuteXML");
        // The XML above has no msgId, so the id is read from the message only after send. The
        // buffer must hold the request under this id for the error event to find it.
        const std::string id = message->firstAction().attribute("msgId").value();
        buffer("SEND", id);
        // Another request still waiting keeps the keep-alive disarmed after the removal.
        buffer("SEND", "OTHER");
        ASSERT_TRUE(pumpUntil([&] { return seen > 0; }));
        EXPECT_EQ(model()->requestBuffer(), std::vector<std::string>{"OTHER"});
        EXPECT_FALSE(model()->keepAliveInTrigger());
        buffer("RECEIVED", "OTHER");
        EXPECT_TRUE(model()->keepAliveInTrigger());
    }

    // An error naming a request the buffer does not hold leaves an armed keep-alive armed.
    ASSERT_TRUE(model()->keepAliveInTrigger());
    // Contrast with a RECEIVED of an unknown id, which disarms a running delay. An error event for
    // an id that is not held must change nothing.
    ServiceErrorEvent unknown(ServiceErrorEvent::retryErrorType(), "given up",
                              vuvizodizav::events::MessageErrorData{3, "UNKNOWN", "GetConfig"});
    transport->dispatchEvent(unknown);
    EXPECT_TRUE(model()->keepAliveInTrigger());
}

}  // namespace
