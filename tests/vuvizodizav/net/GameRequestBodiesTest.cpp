/*
 * Checks the XML that the game transport posts for each kind of request. A table pairs an action
 * type and a model setup with the expected path, action, tokens and body. One test sends the rows
 * in order through a single bound wrapper and compares each post at the local server with the
 * envelope built here. The header and body builders keep state between requests, so the order of
 * the rows is part of the test.
 */
#include <functional>

#include "vuvizodizav/net/GameTransportFixture.hpp"
#include "vuvizodizav/net/GetConfigParams.hpp"
#include "vuvizodizav/net/MessageHeader.hpp"
#include "vuvizodizav/utils/BufferKeys.hpp"

namespace {

using namespace transport_test;
using vuvizodizav::net::GetConfigParams;
using vuvizodizav::utils::Buffer;
using vuvizodizav::utils::BufferKeys;

// Starts with a space because envelope puts it right after the vers attribute; with no tokens the
// text stays well formed.
constexpr const char* kTokens = R"( ugiToken="UGI-1" uToken="U-1")";

// The root name is used for both the opening and the closing tag. The "*" for msgId is not
// literal: xmlDifference takes it as any non-empty value, as the id is not known in advance. The
// cId is the value the test stores as clientIdGUID.
std::string envelope(const std::string& root, const std::string& action, const std::string& tokens,
                     const std::string& body) {
    return "<" + root + "><xmlElement><action actionType=\"" + action + "\" vers=\"1.11.1\"" +
           tokens + R"( msgId="*" delay="0" cId="device-1"><messages><message type="Main">)" +
           body +
           R"(</message></messages><error HasError="false"/><creditBalance>0</creditBalance>)"
           "</action></xmlElement></" +
           root + ">";
}

// Expected root is also the path posted to, so "ExecuteXml" means a post to /ExecuteXml. A null
// setup leaves the default fields as they are.
struct BodyCase {
    const char* name;
    int actionType;
    std::function<void(FakeTestGame&)> setup;  // on a model with the default fields
    const char* root;
    const char* action;
    std::string tokens;
    std::string body;
};

// Runs in order: some rows depend on the request before them.
const std::vector<BodyCase>& cases() {
    // Rows to keep in sequence: the row without a body case expects the bonus spin's body just
    // before it, and the unknown play mode expects the PreExecuteXml left by the Fun row. The last
    // row adds no buffer record, and the earlier configuration request has used up its own, so id
    // and culture come out empty. Inserting or moving a row can change what its neighbours should
    // expect.
    static const std::vector<BodyCase> table = {
        {"login goes to PreExecuteXml in Money mode", 105, nullptr, "PreExecuteXml", "UserLogin",
         kTokens, R"(<userLogin uid="player1" pwd="X03MO1qnZdYdgyfeuILPmQ==" ip="127.0.0.1"/>)"},
        {"player info asks for every section", 140, nullptr, "ExecuteXml", "GetPlayerInfo", kTokens,
         R"(<playerInfo><brokenGame load="true" hasBrokenGame="false"/><mainAccount load="true"/>)"
         R"(<brokenGame load="true"/><mainAccount load="true"/><playerUI load="true"/>)"
         R"(<personalSettings load="true"/><favorites load="true"/></playerInfo>)"},
        {"player info asks for the listed sections, in section order", 140,
         [](FakeTestGame& m) {
             m.neededParams_ = {"favorites", "brokenGame", "favorites"};
         },
         "ExecuteXml", "GetPlayerInfo", kTokens,
         R"(<playerInfo><brokenGame load="true" hasBrokenGame="false"/><mainAccount load="true"/>)"
         R"(<brokenGame load="true"/><favorites load="true"/><favorites load="true"/></playerInfo>)"},
        {"configuration takes its buffer record", 300,
         [](FakeTestGame&) {
             Buffer::addObject(BufferKeys::PARAMS_GET_CONFIG,
                               std::make_shared<GetConfigParams>(GetConfigParams{"18", "en-GB"}));
         },
         "PreExecuteXml", "GetConfig", kTokens, R"(<config id="18" culture="en-GB"/>)"},
        {"preview", 960, nullptr, "ExecuteXml", "PreviewGame", kTokens,
         R"(<previewGame gameLogId="" gsid="123"/>)"},
        {"start game", 310, nullptr, "ExecuteXml", "StartGame", kTokens,
         R"(<startGame GameInstanceId="44"/>)"},
        {"start play", 320, nullptr, "ExecuteXml", "StartPlayGame", kTokens,
         R"(<cardGame mode="Money" gsid="123"><request action="START" chips="0" bet="0" )"
         R"(handID="0" denom="0.05"/></cardGame>)"},
        {"spin", 350, nullptr, "ExecuteXml", "PlayGame", kTokens,
         R"(<game gsid="123" mode="Money" gi="44"/>)"},
        {"spin of a running bonus carries its request", 350,
         [](FakeTestGame& m) { m.bonus_.load_string(R"(<bonusPick bonLevel="2" pick="3"/>)"); },
         "ExecuteXml", "PlayGame", kTokens,
         R"(<game gsid="123" mode="Money" gi="44"><bonusPick bonLevel="2" pick="3"/></game>)"},
        {"an action without a body case repeats the last body", 330, nullptr, "ExecuteXml",
         "GameResumed", kTokens,
         R"(<game gsid="123" mode="Money" gi="44"><bonusPick bonLevel="2" pick="3"/></game>)"},
        {"exit", 900, nullptr, "ExecuteXml", "ExitGame", kTokens,
         R"(<endGame UserGameInstanceToken="UGI-1"/>)"},
        {"empty tokens are left out", 350, [](FakeTestGame& m) { m.uToken_ = m.ugiToken_ = ""; },
         "ExecuteXml", "PlayGame", "", R"(<game gsid="123" mode="Money" gi="44"/>)"},
        {"the framework's header never writes ugiToken", 350,
         [](FakeTestGame& m) { m.header_ = std::make_shared<vuvizodizav::net::MessageHeader>(); },
         "ExecuteXml", "PlayGame", R"( uToken="U-1")",
         R"(<game gsid="123" mode="Money" gi="44"/>)"},
        {"spin for fun goes to PreExecuteXml", 350, [](FakeTestGame& m) { m.playMode_ = "Fun"; },
         "PreExecuteXml", "PlayGame", kTokens, R"(<game gsid="123" mode="Fun" gi="44"/>)"},
        {"an unknown play mode keeps the previous root", 350,
         [](FakeTestGame& m) { m.playMode_ = "Tournament"; }, "PreExecuteXml", "PlayGame", kTokens,
         R"(<game gsid="123" mode="Tournament" gi="44"/>)"},
        {"preview mode spins go to ExecuteXml", 350,
         [](FakeTestGame& m) { m.playMode_ = "Preview"; }, "ExecuteXml", "PlayGame", kTokens,
         R"(<game gsid="123" mode="Preview" gi="44"/>)"},
        {"configuration goes to PreExecuteXml in Preview mode", 300,
         [](FakeTestGame& m) { m.playMode_ = "Preview"; }, "PreExecuteXml", "GetConfig", kTokens,
         R"(<config id="" culture=""/>)"},
    };
    return table;
}

TEST_F(GameTransport, RequestsArePostedAsTheEnvelopeTableSays) {
    // Stored before the transport is bound, so the id is in place for the first request.
    store("clientIdGUID", "device-1");
    // Never sent; it supplies the initial field values to restore before each row.
    const FakeTestGame defaults;
    bind();
    const auto gameHeader = model->header_;  // it remembers the previous root name
    std::size_t n = 0;
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        // Puts back the fields that some setup changes. A setup that touches another field needs a
        // matching line here, or its value leaks into later rows.
        model->playMode_ = defaults.playMode_;
        model->uToken_ = defaults.uToken_;
        model->ugiToken_ = defaults.ugiToken_;
        model->neededParams_.clear();
        model->header_ = gameHeader;
        if (c.setup)
            c.setup(*model);

        wrapper->sendMessage(c.actionType);
        // The count covers the whole run, so row n waits for n requests. It is an ASSERT because
        // after a missing post the last request would belong to an earlier row.
        ASSERT_TRUE(serverGot(++n));
        const auto posted = server.requests().back();
        EXPECT_EQ(std::string("/") + c.root, posted.path);
        EXPECT_EQ("", xmlDifference(envelope(c.root, c.action, c.tokens, c.body), posted.body));
        // The tree comparison cannot see this, since pugixml drops whitespace-only text by
        // default.
        EXPECT_EQ(std::string::npos, posted.body.find('\n'));
        if (c.actionType == 300) {
            // Building the request takes the record out of the buffer, so it serves one request.
            EXPECT_TRUE(Buffer::getObjectByKey(BufferKeys::PARAMS_GET_CONFIG).isNothing());
        }
        // Cleared after the bonus spin, yet the row that follows still expects the bonus in its
        // body, so that content has to come from the body builder and not from this document.
        model->bonus_.reset();
    }
}

}  // namespace
