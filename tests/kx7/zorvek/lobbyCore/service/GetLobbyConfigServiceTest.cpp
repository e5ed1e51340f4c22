// The lobby's configuration request, its reply, and the configuration file's download with its
// retries, against a recording transport and a real resource server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "devserver/LobbyResources.hpp"
#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/GetLobbyConfigService.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "support/RecordingTransport.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
using nlohmann::json;

// Builds a GetConfig reply. The first argument is an XML fragment whose elements become children
// of the action; an empty one adds nothing, which gives a reply without a clientMessage. The
// second becomes the content of the text element.
std::string configReply(const std::string& clientMessage, const std::string& text) {
    pugi::xml_document doc;
    pugi::xml_node action = doc.append_child("PreExecuteXml").append_child("action");
    action.append_attribute("actionType") = "GetConfig";
    action.append_attribute("msgId") = "M1";
    pugi::xml_document client;
    client.load_string(clientMessage.c_str());
    // The fragment may have several top-level elements, such as a messages block followed by a
    // clientMessage, so all of them are copied and not just the first.
    for (auto child : client.children()) {
        action.append_copy(child);
    }
    // Set as text, not as nodes: markup is escaped when saved, so "<config>" travels as
    // "&lt;config&gt;" and the receiver has to parse the content a second time.
    action.append_child("text").text().set(text.c_str());
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

// The shape of a good answer: hasError is false and there is exactly one Success notice.
const char* kGood =
    "<clientMessage hasError=\"false\"><message infoType=\"Success\"/></clientMessage>";
const char* kConfigPath = "assets/Text/lobby/mobileLobby/assetManager/config_from_v_0_0_5.json";

std::string rootText(const std::string& root) {
    return "<config><rootResourceUrl>" + root + "</rootResourceUrl></config>";
}

// Runs the real service in an injection context with a recording transport in place of the
// network. Listeners on the signals collect what the service reports, while configuration
// downloads go to a local resource host.
class GetLobbyConfigServiceTest : public lobbytest::LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        context = platform::inject::Context::create();
        auto& in = context->injector();
        in.mapValue<vuvizodizav::net::IService>(transport);
        in.mapValue<platform::gpu::Painter>(painter);
        // The signals are mapped as singletons so that the service and the listeners added below
        // share the same instances; separate instances would leave the recording vectors empty.
        in.mapSingleton<model::GamesSourcesModel>();
        in.mapSingleton<model::UserModel>();
        in.mapSingleton<signal::ExecuteKeepAliveServiceEvents>();
        in.mapSingleton<signal::OnGameAssetsStartDownloadAddTimeOutListenerSignal>();
        in.mapSingleton<signal::ConfigLoadedFromService>();
        in.mapSingleton<signal::DownloadingAssetsStatus>();
        in.mapSingleton<signal::ServiceErrorCodeSignal>();
        in.mapSingletonOf<service::IGetLobbyConfigService, service::GetLobbyConfigService>();
        context->initialize();
        in.getInstance<signal::DownloadingAssetsStatus>()->add(
            [this](const std::string& word) { statuses.push_back(word); });
        // Stores a copy of the JSON, so the checks do not depend on how long the dispatched object
        // lives.
        in.getInstance<signal::ConfigLoadedFromService>()->add(
            [this](const std::shared_ptr<const json>& config) { configs.push_back(*config); });
        in.getInstance<signal::OnGameAssetsStartDownloadAddTimeOutListenerSignal>()->add(
            [this] { ++downloadsStarted; });
        in.getInstance<signal::ServiceErrorCodeSignal>()->add(
            [this](const std::shared_ptr<signal::vo::HandleErrorCodeVO>& vo) {
                // Joins source and code with a colon. An error without a code therefore reads
                // "GetLobbyConfigService:", with nothing after it.
                errors.push_back(vo->sourceName() + ":" + vo->errorCode());
            });
        in.getInstance<signal::ExecuteKeepAliveServiceEvents>()->add([this] { ++eventsRun; });
        // The version "4" tells this file apart from the error object that listeners receive after
        // a failed load.
        write(server() / kConfigPath, R"({"version":"4","files":[]})");
    }
    void TearDown() override {
        context->destroy();
        host.stop();
        LobbyStartFixture::TearDown();
    }
    // The static cast relies on the mapping in SetUp, which binds the interface to this very
    // class; it must change along with that mapping.
    std::shared_ptr<service::GetLobbyConfigService> service() {
        return std::static_pointer_cast<service::GetLobbyConfigService>(
            context->injector().getInstance<service::IGetLobbyConfigService>());
    }
    // Started only where a test fetches from it.
    std::string rootUrl() {
        // Starts the host on the first call only, so later calls return the root of the same
        // running host.
        if (!hostStarted) {
            host.start(server());
            hostStarted = true;
        }
        return host.rootUrl();
    }
    // Sends the request and answers it with the host's resource root.
    void requestAndAnswer() {
        // The request has to come first, because the transport's reply answers a request already
        // sent.
        service()->getLobbyConfigXML();
        transport->reply(configReply(kGood, rootText(rootUrl())));
    }

    std::shared_ptr<support::RecordingTransport> transport =
        std::make_shared<support::RecordingTransport>();
    std::shared_ptr<platform::gpu::RecordingPainter> painter =
        std::make_shared<platform::gpu::RecordingPainter>();
    std::shared_ptr<platform::inject::Context> context;
    devserver::ResourceHost host;
    bool hostStarted = false;
    std::vector<std::string> statuses;
    std::vector<json> configs;
    std::vector<std::string> errors;
    int downloadsStarted = 0;
    int eventsRun = 0;
};

TEST_F(GetLobbyConfigServiceTest, RequestIsThePreLoginGetConfigEnvelope) {
    service()->getLobbyConfigXML();
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent[0].second, "/PreExecuteXml");
    // The whole text is compared, including attribute order and the spelling "sufix", so any
    // change to the envelope shows up here. The uToken is empty because nobody has logged in yet.
    EXPECT_EQ(transport->sent[0].first,
              "<PreExecuteXml><xmlElement><action uToken=\"\" actionType=\"GetConfig\" "
              "vers=\"1.11.1\"><messages><message type=\"Main\"><config id=\"0\" sufix=\"iOS\" "
              "culture=\"en-GB\"/></message></messages><error HasError=\"false\"/>"
              "<creditBalance>0</creditBalance></action></xmlElement></PreExecuteXml>");
}

TEST_F(GetLobbyConfigServiceTest, GoodReplyStoresTheRootAndLoadsTheConfiguration) {
    requestAndAnswer();
    // A second reply while the file loads starts no second load.
    service()->getLobbyConfigXML();
    transport->reply(configReply(kGood, rootText(rootUrl())));
    EXPECT_EQ(context->injector().getInstance<model::GamesSourcesModel>()->rootResourcesUrl(),
              host.rootUrl());
    // The signal fires for both good replies although only one file is fetched, so this count
    // follows replies and not downloads.
    EXPECT_EQ(downloadsStarted, 2);
    // The file arrives asynchronously, so events are pumped until a listener has received a
    // configuration.
    ASSERT_TRUE(pumpUntil([&] { return !configs.empty(); }));
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0], (json{{"version", "4"}, {"files", json::array()}}));
    EXPECT_EQ(host.requestedPaths(), std::vector<std::string>{"/" + std::string(kConfigPath)});
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(GetLobbyConfigServiceTest, RepliesThatAreNotAGoodGetConfigLoadNothing) {
    struct Case {
        const char* what;
        std::string reply;
        std::vector<std::string> statuses;
        std::vector<std::string> errors;
    };
    const std::string root = rootText(rootUrl());
    // The first three replies are GetConfig answers without exactly one Success and no error: they
    // report a status and an error made of the joined codes, so codes 1 and 2 give "12". The last
    // three cannot be read as a GetConfig answer with a configuration and are dropped without any
    // signal.
    const std::vector<Case> cases = {
        {"error notice",
         configReply("<clientMessage hasError=\"true\"><message infoType=\"Error\" "
                     "code=\"10001\"/></clientMessage>",
                     root),
         {"errorLoadingApp"},
         {"GetLobbyConfigService:10001"}},
        {"no clientMessage",
         configReply("", root),
         {"errorLoadingApp"},
         {"GetLobbyConfigService:"}},
        {"two Success notices",
         configReply("<clientMessage hasError=\"false\"><message infoType=\"Success\" code=\"1\"/>"
                     "<message infoType=\"Success\" code=\"2\"/></clientMessage>",
                     root),
         {"errorLoadingApp"},
         {"GetLobbyConfigService:12"}},
        {"text is not XML", configReply(kGood, "not <xml"), {}, {}},
        {"another action", "<ExecuteXml><action actionType=\"KeepAlive\"/></ExecuteXml>", {}, {}},
        {"reply is not XML", "<<<", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        statuses.clear();
        errors.clear();
        service()->getLobbyConfigXML();
        transport->reply(c.reply);
        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(errors, c.errors);
        // Never reset in the loop, so it also shows that no earlier case started a download.
        EXPECT_EQ(downloadsStarted, 0);
    }
    // None of them stopped the service: a later good reply still loads the configuration.
    requestAndAnswer();
    ASSERT_TRUE(pumpUntil([&] { return !configs.empty(); }));
}

TEST_F(GetLobbyConfigServiceTest, OnlyAGoodReplyPassesItsEventsOn) {
    // The same block goes into both replies, so the clientMessage alone decides whether the events
    // run.
    const std::string events =
        "<messages><message type=\"Events\"><keepAlive doRequest=\"true\"/>"
        "<actions name=\"GetPlayerInfo\"/></message></messages>";
    service()->getLobbyConfigXML();
    transport->reply(configReply(
        events + "<clientMessage hasError=\"true\"><message infoType=\"Error\" code=\"1\"/>"
                 "</clientMessage>",
        rootText(rootUrl())));
    // The error reply carries a complete event request, yet nothing may run.
    EXPECT_EQ(eventsRun, 0);
    service()->getLobbyConfigXML();
    transport->reply(configReply(events + kGood, rootText(rootUrl())));
    EXPECT_EQ(eventsRun, 1);
    // The good reply also started a load; the test waits for it to end before the fixture is torn
    // down.
    ASSERT_TRUE(pumpUntil([&] { return !configs.empty(); }));
}

TEST_F(GetLobbyConfigServiceTest, EmptyRootFetchesFromTheBareFolder) {
    service()->getLobbyConfigXML();
    transport->reply(configReply(kGood, "<config/>"));
    // A config element without a root is still a good reply: the root is stored as "" and the load
    // goes ahead with it.
    EXPECT_EQ(context->injector().getInstance<model::GamesSourcesModel>()->rootResourcesUrl(), "");
    // "/assets/..." names no file on this machine: the load fails and is retried.
    ASSERT_TRUE(pumpUntil([&] { return !configs.empty(); }));
    EXPECT_EQ(configs.back(), (json{{"error", "Config from network could not be loaded"}}));
}

TEST_F(GetLobbyConfigServiceTest, OnlyWebRootsAreTakenAndEachGetsItsFinalSlash) {
    std::string bare = rootUrl();
    // The host's root ends in a slash; removing it gives the form to which the service must add
    // one.
    bare.pop_back();
    struct Case {
        std::string named;
        std::string stored;  // the root kept in the model
        bool loads;          // the configuration comes from the host
    };
    // The first two rows differ only in the final slash and must store the same root. The others
    // are refused: a file scheme in either letter case, another protocol, and a web scheme with no
    // host after it.
    const std::vector<Case> cases = {
        {bare, rootUrl(), true},    {rootUrl(), rootUrl(), true},    {"file:///etc/", "", false},
        {"FILE:///etc", "", false}, {"ftp://127.0.0.1/", "", false}, {"https://", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // Cleared for each case, so an empty root afterwards means a refusal and not a value left
        // from the case before.
        context->injector().getInstance<model::GamesSourcesModel>()->setRootResourcesUrl("");
        configs.clear();
        host.clearRequests();
        service()->getLobbyConfigXML();
        transport->reply(configReply(kGood, rootText(c.named)));
        EXPECT_EQ(context->injector().getInstance<model::GamesSourcesModel>()->rootResourcesUrl(),
                  c.stored);
        // Waits until this load has ended, because a reply that arrives while a file is loading
        // starts no second load and the next case would be skipped.
        ASSERT_TRUE(pumpUntil([&] { return !configs.empty(); }));
        if (c.loads) {
            EXPECT_EQ(configs.back()["version"], "4");
            EXPECT_EQ(host.requestedPaths(),
                      std::vector<std::string>{"/" + std::string(kConfigPath)});
        } else {
            // A refused root does not stop the cycle: the listeners still get an error object, but
            // the host must not have seen a request.
            EXPECT_TRUE(configs.back().contains("error"));
            EXPECT_TRUE(host.requestedPaths().empty());
        }
    }
}

TEST_F(GetLobbyConfigServiceTest, FailedLoadsAreRetriedThreeTimesThenGivenUp) {
    // The host answers this one path as not found until the fault is cleared, so the first try and
    // its retries all fail.
    host.setFault("/" + std::string(kConfigPath), devserver::ResourceFault::NotFound);
    requestAndAnswer();
    ASSERT_TRUE(pumpUntil([&] { return !configs.empty(); }));
    // One status per failure: the first three announce a retry and the fourth gives up. That makes
    // one first try plus three retries, the 4 requests counted below.
    EXPECT_EQ(statuses, (std::vector<std::string>{
                            "errorDownloadingConfigRetry", "errorDownloadingConfigRetry",
                            "errorDownloadingConfigRetry", "errorDownloadingConfig"}));
    ASSERT_EQ(configs.size(), 1u);
    // Listeners are called after a final failure too, once per cycle, with an object that has
    // "error" instead of the configuration's keys.
    EXPECT_EQ(configs[0], (json{{"error", "Config from network could not be loaded"}}));
    EXPECT_EQ(host.requestedPaths().size(), 4u);
    // The counter is back at 0 after giving up, so the next cycle has its three retries again.
    EXPECT_EQ(service()->retryAttempt(), 0);

    // The next cycle starts afresh and succeeds once the file is there.
    host.clearFaults();
    statuses.clear();
    configs.clear();
    requestAndAnswer();
    ASSERT_TRUE(pumpUntil([&] { return !configs.empty(); }));
    EXPECT_EQ(configs[0]["version"], "4");
    // No status at all: the first try succeeded, and nothing of the failed cycle carried over.
    EXPECT_TRUE(statuses.empty());
}

TEST_F(GetLobbyConfigServiceTest, BrokenConnectionIsRetriedLikeAMissingFile) {
    // Here the host does find the file but closes the connection partway through the body, so the
    // failure comes after the answer has begun.
    host.setFault("/" + std::string(kConfigPath), devserver::ResourceFault::CloseMidBody);
    requestAndAnswer();
    ASSERT_TRUE(pumpUntil([&] { return !configs.empty(); }));
    EXPECT_EQ(statuses.back(), "errorDownloadingConfig");
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), "errorDownloadingConfigRetry"), 3);
}

// 70,000 nested lists (140 KB) crashed the client on every start: such a file is a failed load.
TEST_F(GetLobbyConfigServiceTest, DeeplyNestedConfigurationIsAFailedLoad) {
    // The brackets balance, so the text is well-formed JSON and only its depth can make the load
    // fail. The version "9" would show up in the result if the file were accepted.
    write(server() / kConfigPath,
          R"({"version":"9","files":)" + std::string(70000, '[') + std::string(70000, ']') + "}");
    requestAndAnswer();
    ASSERT_TRUE(pumpUntil([&] { return !configs.empty(); }));
    EXPECT_EQ(statuses.back(), "errorDownloadingConfig");
    // Exactly one result, the same error object as for a missing file, so listeners need no
    // separate case for a file that arrives but cannot be used.
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0], (json{{"error", "Config from network could not be loaded"}}));
}

}  // namespace
