/*
 * Sends game requests through the wrapper to a scripted local server and checks what comes back to
 * the controller, the traces and the request body. A request is assembled from the bound model,
 * stamped and posted by the transport, and answered, failed or resent as the manual clock moves
 * on. In the fixture tests a model has to be bound before anything can be sent. The wrapper and
 * the assembler are reached as shared instances, so a request or action left by one step is still
 * visible to the next, and several tests check exactly what survives a rebind, a failure or a
 * destroy.
 */
#include "platform/core/Errors.hpp"
#include "vuvizodizav/events/ServerEvent.hpp"
#include "vuvizodizav/net/GameTransportFixture.hpp"
#include "vuvizodizav/net/GetConfigParams.hpp"
#include "vuvizodizav/net/IService.hpp"
#include "vuvizodizav/net/constants/ActionType.hpp"
#include "vuvizodizav/utils/BufferKeys.hpp"

namespace {

using namespace transport_test;
using devserver::Fault;
using devserver::FaultMode;
using vuvizodizav::net::BasicMessage;
using vuvizodizav::net::TransportSettings;
using vuvizodizav::net::WebServiceWrapper;

// One answered request, then one whose connection is dropped. The drop is reported as a server
// error at once, yet the message keeps its place in the retry schedule, so the second half of the
// test follows the same message to its last resend.
TEST_F(GameTransport, RepliesAndTransportFailuresReachTheController) {
    int executeRequests = 0;
    auto c = model->addEventListener(vuvizodizav::events::ServerEvent::EXECUTE_REQUEST,
                                     [&](auto&) { ++executeRequests; });
    bind();

    wrapper->sendMessage(140);
    ASSERT_TRUE(pumpUntil([&] { return controller.responses.size() == 1; }));
    auto action = controller.responses[0]->select_node("//action").node();
    // The reply has to carry the id the server saw, which ties it to this request and not merely
    // to the action name.
    EXPECT_EQ(server.requests()[0].msgId, action.attribute("msgId").value());
    EXPECT_EQ(2, log.count(R"(actionType="GetPlayerInfo")", "DEBUG"));  // request and reply

    server.setFault("PlayGame", FaultMode{Fault::CloseConnection}, 1);
    wrapper->sendMessage(350);
    ASSERT_TRUE(pumpUntil([&] { return controller.serverErrors == 1; }));
    EXPECT_EQ(1, log.count("[ServiceErrorEvent type=\"com.vuvizodizav.events.ServiceErrorEvent."
                           "SERVICE_ERROR\""));

    // The failed spin is still pending: its check and its last resend reach the controller.
    server.setFault("PlayGame", FaultMode{Fault::NoAnswer});
    // Index 1 is the spin, since the first request was the answered one. Resends keep this id, so
    // it is what the controller is told on each retry.
    const std::string spinId = server.requests()[1].msgId;
    // With a check after 4500 ms and a resend after 7500 ms, four rounds put the checks at 4500,
    // 12000, 19500 and 27000 and the end at 30000. The two advances add up to 30000, which gives
    // four attempts and one final error.
    time.advance(4500);
    EXPECT_EQ(std::vector<std::string>{spinId}, controller.retryAttempts);
    time.advance(25'500);
    EXPECT_EQ(4u, controller.retryAttempts.size());
    EXPECT_EQ(std::vector<std::string>{spinId}, controller.retryErrors);
    EXPECT_EQ(5, executeRequests);  // two sends and three resends
    // The wrapper traces the call once although the spin goes out four times, so a resend does not
    // pass through this trace again.
    EXPECT_EQ(1, log.count("[object WebServiceWrapper] InvokeMethod(PlayGame)"));
}

// The order of choice is the model's own URL, then a usable stored URL, then a built-in root
// picked by the kind of model. A stored value that is refused falls through to the built-in root
// and does not fail the binding.
TEST_F(GameTransport, RootUrlComesFromTheModelElseTheBuiltInRootOrTheStore) {
    struct Case {
        const char* name;
        bool testModel;
        std::string serviceURL;
        std::string stored;  // "" leaves the store empty
        std::string expected;
    };
    // Both roots are set before the table is built because the table copies them into its expected
    // values.
    TransportSettings::setServerRoot("https://server.example.invalid/CasinoService1Sim/web");
    TransportSettings::setGatewayRoot(
        "http://gateway.example.invalid/lobby/CasinoServiceGateway.svc");
    const std::vector<Case> cases = {
        {"model's own URL wins over the store", true, "http://own.invalid/web",
         "https://stored.invalid/web", "http://own.invalid/web"},
        {"test model: built-in server root", true, "", "", TransportSettings::serverRoot()},
        {"other model: built-in gateway root", false, "", "", TransportSettings::gatewayRoot()},
        {"store replaces the server root", true, "", "https://stored.invalid/web",
         "https://stored.invalid/web"},
        {"store replaces the gateway root", false, "", "HTTP://stored.invalid/web",
         "HTTP://stored.invalid/web"},
        {"store value that is no web address is ignored", true, "", "file:///etc/passwd",
         TransportSettings::serverRoot()},
        {"scheme alone is ignored", true, "", "https://", TransportSettings::serverRoot()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites what the one before stored, and does so ahead of initService, which
        // is where the root is picked.
        platform::runtime::LocalStore::get("serverURL")->set("serverURL", c.stored);
        std::shared_ptr<FakeGame> m =
            c.testModel ? std::make_shared<FakeTestGame>() : std::make_shared<FakeGame>();
        m->serviceURL_ = c.serviceURL;
        wrapper->initService(m, &controller);
        EXPECT_EQ(c.expected, wrapper->service()->rootURL());
        // The chosen root belongs to the service alone; the wrapper's own URL stays empty until
        // someone sets it.
        EXPECT_EQ("", wrapper->URL());
    }
    // The log runs across all the cases, and just two of them complain: the file address and the
    // bare scheme. The upper-case HTTP value is accepted, so the scheme is compared without regard
    // to case.
    EXPECT_EQ(2, log.count("ignoring stored server URL that is not http or https"));
}

// The search includes the equals sign, so a request with an empty cId attribute would fail here as
// well.
TEST_F(GameTransport, WithoutAStoredClientIdRequestsCarryNoCId) {
    bind();
    wrapper->sendMessage(140);
    ASSERT_TRUE(serverGot(1));
    EXPECT_EQ(std::string::npos, server.requests()[0].body.find("cId="));
}

TEST_F(GameTransport, EachGameGetsAFreshTransportAndUrlChangesItsRoot) {
    bind();
    auto first = wrapper->service();
    bind();
    EXPECT_NE(first, wrapper->service());

    // A new URL takes effect on the live service without another bind, while destroy drops both
    // service and model, after which sending throws.
    wrapper->setURL("http://127.0.0.1:1/elsewhere");
    EXPECT_EQ("http://127.0.0.1:1/elsewhere", wrapper->service()->rootURL());
    wrapper->destroy();
    EXPECT_EQ(nullptr, wrapper->service());
    EXPECT_EQ(nullptr, wrapper->model());
    EXPECT_THROW(wrapper->sendMessage(140), platform::core::IllegalOperationError);
}

// The id and name are read through the class, not the binding, so destroy must leave them as the
// last send set them.
TEST_F(GameTransport, ActionIdAndNameStayAfterTheGameIsUnbound) {
    bind();
    wrapper->sendMessage(350);
    wrapper->destroy();
    EXPECT_EQ(350, WebServiceWrapper::actionType());
    EXPECT_EQ("PlayGame", WebServiceWrapper::serverAction());
}

// The first expectation holds only while the assembler has no request, so nothing may be left over
// from an earlier test. Afterwards the suffix depends on the action and the play mode of the
// request last assembled.
TEST_F(GameTransport, UrlSuffixFollowsTheLastRequestAssembled) {
    auto assembler = BasicMessage::instance();
    EXPECT_EQ("/", assembler->URLSuffix());
    bind();
    model->playMode_ = "Fun";
    wrapper->sendMessage(350);
    EXPECT_EQ("/PreExecuteXml", assembler->URLSuffix());
    EXPECT_EQ(assembler->request(), wrapper->lastRequest());
    // The transport stamped the assembled request itself.
    EXPECT_STRNE("",
                 assembler->request()->select_node("//action").node().attribute("msgId").value());
    assembler->destroy();
    EXPECT_EQ("/", assembler->URLSuffix());
}

// The first send leaves a request in the assembler. When the second one fails for want of a
// header, that old request must be cleared, or a later post could repeat it.
TEST_F(GameTransport, WithoutAHeaderBuilderNothingIsSentAndTheLastRequestIsNotReposted) {
    bind();
    wrapper->sendMessage(140);
    ASSERT_TRUE(serverGot(1));
    model->header_ = nullptr;
    EXPECT_THROW(wrapper->sendMessage(350), platform::core::IllegalOperationError);
    EXPECT_EQ(nullptr, BasicMessage::instance()->request());
    EXPECT_EQ("/", BasicMessage::instance()->URLSuffix());
}

// Stands for a caller that may not destroy the singletons. Its qualified name is part of an
// expected error text below, so renaming or moving it breaks that check.
struct NotATest {};

TEST(GameTransportSingletons, RefuseOtherConstructionAndUntrustedDestroy) {
    try {
        WebServiceWrapper stray(nullptr);
        FAIL();
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ("Invalid Singleton access.  Use WebService.instance.", e.what());
    }
    try {
        BasicMessage stray(nullptr);
        FAIL();
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ("Invalid Singleton access.  Use Message.instance.", e.what());
    }

    auto wrapper = WebServiceWrapper::instance();
    auto assembler = BasicMessage::instance();
    try {
        // A string caller is quoted as it is in the error text, whereas an object is shown by its
        // type name.
        WebServiceWrapper::destroy(std::string("lobby"));
        FAIL();
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ("Illegal call from lobby to delete instance", e.what());
    }
    try {
        BasicMessage::destroy(NotATest{});
        FAIL();
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ(
            "Illegal call from [object (anonymous namespace)::NotATest] to delete instance",
            e.what());
    }
    // A refused destroy must leave the same instances in place; an accepted one makes the next
    // instance() call return a different object.
    EXPECT_EQ(wrapper, WebServiceWrapper::instance());
    EXPECT_EQ(assembler, BasicMessage::instance());

    FakeTestGame trusted;
    WebServiceWrapper::destroy(trusted);
    BasicMessage::destroy(static_cast<const FakeGame&>(trusted));  // marked, seen through a base
    EXPECT_NE(wrapper, WebServiceWrapper::instance());
    EXPECT_NE(assembler, BasicMessage::instance());
}

// Nine requests are sent and only the login is answered, so the other eight run through every
// retry and produce all the texts that could quote a secret.
TEST_F(GameTransport, TokensAndPasswordNeverReachTracesConsoleOrErrorTexts) {
    const std::vector<std::string> secrets = {"U-SECRET-1", "UGI-SECRET-2", "PWD-SECRET-DIGEST-3"};
    model->uToken_ = secrets[0];
    model->ugiToken_ = secrets[1];
    model->password_ = secrets[2];
    store("clientIdGUID", "device-1");
    server.on("UserLogin", [](const devserver::Request&, pugi::xml_node action) {
        action.append_attribute("uToken") = "U-SECRET-1";  // the reply names the token too
    });
    bind();
    // Attached after bind, because bind creates the transport it listens to.
    EventLog transportEvents(*wrapper->service());

    std::size_t n = 0;
    for (int id : {105, 140, 300, 960, 310, 320, 350, 330, 900}) {
        SCOPED_TRACE(id);
        if (id == 300)
            vuvizodizav::utils::Buffer::addObject(
                vuvizodizav::utils::BufferKeys::PARAMS_GET_CONFIG,
                std::make_shared<vuvizodizav::net::GetConfigParams>(
                    vuvizodizav::net::GetConfigParams{"18", "en-GB"}));
        if (id != 105) {
            auto name = vuvizodizav::net::constants::ActionType::ResolveName(id).value();
            server.setFault(name, FaultMode{Fault::NoAnswer});
        }
        wrapper->sendMessage(id);
        // Waiting for each request before sending the next fixes their order, so the login is at
        // index 0 for the body checks at the end.
        ASSERT_TRUE(serverGot(++n));
    }
    ASSERT_TRUE(pumpUntil([&] { return controller.responses.size() == 1; }));
    time.advance(31'000);  // not-received and retry texts for every unanswered request

    ASSERT_EQ(8u, transportEvents.of(ServiceErrorEvent::SERVICE_RETRY_ERROR).size());
    // Keeps the loops below from passing on an empty log: the empty search text matches every
    // DEBUG line.
    ASSERT_GE(log.count("", "DEBUG"), 10);
    for (const auto& l : log.lines)
        for (const auto& s : secrets)
            EXPECT_EQ(std::string::npos, l.text.find(s)) << l.text;
    for (const auto& e : transportEvents.events)
        for (const auto& s : secrets)
            EXPECT_EQ(std::string::npos, e.text.find(s)) << e.text;
    // The server still got the real values.
    EXPECT_NE(std::string::npos, server.requests()[0].body.find("PWD-SECRET-DIGEST-3"));
    EXPECT_NE(std::string::npos, server.requests()[0].body.find("UGI-SECRET-2"));
}

}  // namespace
