// The pay-in of a store purchase: the request, what an accepted reply hands on, and that an
// error reply hands on nothing but the error and the purchase's unsuccessful end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/ProductsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "platform/core/Log.hpp"
#include "platform/inject/Context.hpp"
#include "support/RecordingTransport.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;

// The notice of an accepted request. payInReply() places it after the messages, inside the action
// element.
const char* kGood =
    "<clientMessage hasError=\"false\"><message infoType=\"Success\" code=\"10000\"/>"
    "</clientMessage>";
// The code 50012 is what the error test looks for, both in the log and in the reported
// "PayInService:50012".
const char* kFailed =
    "<clientMessage hasError=\"true\"><message infoType=\"Error\" code=\"50012\"/>"
    "</clientMessage>";
// Part of each reply built below, whether good or failed. GetPlayerInfo must turn up in the user
// model's actionToProcess() after an accepted reply and must stay out of it after an error.
const char* kEvents =
    "<message type=\"Events\"><keepAlive doRequest=\"true\"/><actions name=\"GetPlayerInfo\"/>"
    "</message>";

// Builds a whole reply around the pay-in's own part. Passing another action type gives a
// well-formed reply that belongs to a different request.
std::string payInReply(const std::string& main, const std::string& client,
                       const char* action = "InitAndExecutePayIn") {
    return std::string("<ExecuteXml><xmlElement><action actionType=\"") + action +
           "\" msgId=\"M1\"><messages><message type=\"Main\">" + main + "</message>" + kEvents +
           "</messages>" + client + "</action></xmlElement></ExecuteXml>";
}

// Drives the real PayInService over a transport that only records. A test sends a purchase, plays
// the server with transport->reply(), and then looks at succeeded, errors, ended and the user
// model; replies are handled before reply() returns.
class PayInServiceTest : public lobbytest::LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        context = platform::inject::Context::create();
        // At debug level as much as possible reaches the log, which gives the check for secrets in
        // it something to search.
        context->setLogLevel(platform::inject::kLogDebug);
        auto& in = context->injector();
        in.mapValue<vuvizodizav::net::IService>(transport);
        in.mapSingleton<model::UserModel>();
        in.mapSingleton<signal::PayInSucceded>();
        in.mapSingleton<signal::ServiceErrorCodeSignal>();
        in.mapSingleton<model::ProductsModel>();
        in.mapSingletonOf<service::IPayInService, service::PayInService>();
        context->initialize();
        userModel = in.getInstance<model::UserModel>();
        userModel->setUToken("u-secret");
        in.getInstance<signal::PayInSucceded>()->add(
            [this](const std::shared_ptr<service::vo::CreditPurchaseVO>& vo) {
                succeeded.push_back(vo);
            });
        in.getInstance<signal::ServiceErrorCodeSignal>()->add(
            [this](const std::shared_ptr<signal::vo::HandleErrorCodeVO>& vo) {
                errors.push_back(vo->sourceName() + ":" + vo->errorCode());
            });
        in.getInstance<model::ProductsModel>()->purchasedCompletedProcess().add(
            [this](bool ok) { ended.push_back(ok); });
        payIn = in.getInstance<service::IPayInService>();
        // The sink is global and writes into this fixture, so it must be taken off again in
        // TearDown before the log member is gone.
        platform::core::setLogSink(
            [this](std::string_view, std::string_view line) { log += std::string(line) + "\n"; });
    }
    void TearDown() override {
        // Comes first so that nothing logged during the rest of the tear-down is sent to this
        // object. The fixture's own references to the service and the user model are dropped next,
        // before the context that created them is destroyed.
        platform::core::setLogSink({});
        payIn.reset();
        userModel.reset();
        context->destroy();
        LobbyStartFixture::TearDown();
    }
    // A new object on each call, which lets a test tell a record the service made from the one it
    // was handed.
    static std::shared_ptr<service::vo::CreditPurchaseVO> purchase() {
        return std::make_shared<service::vo::CreditPurchaseVO>(5000, "credits_5000", "RCPT",
                                                               "{\"order\":1}", "SIG");
    }

    // Created with the fixture, ahead of SetUp, which maps it as the network service that
    // PayInService sends through.
    std::shared_ptr<support::RecordingTransport> transport =
        std::make_shared<support::RecordingTransport>();
    std::shared_ptr<platform::inject::Context> context;
    std::shared_ptr<model::UserModel> userModel;
    std::shared_ptr<service::IPayInService> payIn;
    std::vector<std::shared_ptr<service::vo::CreditPurchaseVO>> succeeded;
    std::vector<std::string> errors;
    // One entry for each purchase that ended: true once accepted, false after an error reply.
    std::vector<bool> ended;
    std::string log;
};

// Compares the complete request text, so a change in attribute order or in the envelope fails
// here. In each sent pair the first part is the body and the second the path. The quotes in
// {"order":1} have to appear as &quot; because the JSON travels inside an XML attribute.
TEST_F(PayInServiceTest, TheRequestCarriesThePurchaseInTheLobbyEnvelope) {
    payIn->saveCreditPurchasePayIn(purchase());
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent[0].second, "/ExecuteXML");
    EXPECT_EQ(transport->sent[0].first,
              "<ExecuteXml><xmlElement><action uToken=\"u-secret\" "
              "actionType=\"InitAndExecutePayIn\" UserId=\"0\" lang=\"en-GB\" vers=\"1.11.1\">"
              "<messages><message type=\"Main\"><payin type=\"StartProcess\" ppId=\"73\"><request "
              "amount=\"5000\" item_id=\"credits_5000\" receipt_data=\"RCPT\" "
              "purchaseData=\"{&quot;order&quot;:1}\" dataSignature=\"SIG\"/></payin></message>"
              "</messages><creditBalance>0</creditBalance>"
              "<bonusPointsBalance>0</bonusPointsBalance></action></xmlElement></ExecuteXml>");
    // The token, the receipt, the signature and a word from the purchase data are each searched
    // for separately, so any one of them in the log is enough to fail.
    for (const char* secret : {"u-secret", "RCPT", "SIG", "order"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in the log:\n" << log;
    }
}

// The reply deliberately says 5500 and R2 where the request said 5000 and RCPT. The record handed
// on must carry the reply's values, and the user model must keep that same record.
TEST_F(PayInServiceTest, AnAcceptedPayInIsAnnouncedKeptAndItsEventsRun) {
    payIn->saveCreditPurchasePayIn(purchase());
    transport->reply(
        payInReply("<payin><response amount=\"5500\"/><request item_id=\"credits_5000\" "
                   "receipt_data=\"R2\" purchaseData=\"\"/></payin>",
                   kGood));
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_EQ(succeeded[0]->creditAmount(), 5500) << "the server's figures, not the request's";
    EXPECT_EQ(succeeded[0]->productId(), "credits_5000");
    EXPECT_EQ(succeeded[0]->receiptData(), "R2");
    EXPECT_EQ(userModel->creditPurchaseVO(), succeeded[0]);
    EXPECT_EQ(userModel->actionToProcess(), std::vector<std::string>{"GetPlayerInfo"});
    EXPECT_EQ(ended, std::vector<bool>{true}) << "successful only once the server accepted it";
}

// The product is taken from productId inside the echoed purchase data when that can be read. JSON
// without the key, an empty text and text that isn't JSON all fall back to the item_id attribute,
// here "item".
TEST_F(PayInServiceTest, TheEchoedPurchaseDataNamesTheProductWhenItCan) {
    const struct {
        const char* purchaseData;
        const char* productId;
    } cases[] = {
        {"{&quot;productId&quot;:&quot;com.x.consumable.3&quot;}", "com.x.consumable.3"},
        {"{&quot;orderId&quot;:&quot;1&quot;}", "item"},
        {"", "item"},
        {"not json", "item"},
    };
    // Each case sends its own purchase first, since a reply is only taken while a request is
    // waiting for one.
    for (const auto& c : cases) {
        succeeded.clear();
        payIn->saveCreditPurchasePayIn(purchase());
        transport->reply(payInReply(std::string("<payin><response amount=\"1\"/><request "
                                                "item_id=\"item\" purchaseData=\"") +
                                        c.purchaseData + "\"/></payin>",
                                    kGood));
        ASSERT_EQ(succeeded.size(), 1u) << c.purchaseData;
        EXPECT_EQ(succeeded[0]->productId(), c.productId) << c.purchaseData;
    }
}

// Two purchases are under way and the reply names neither. The first one sent supplies the
// details: credits_5000 with 5000, not credits_100 with 100.
TEST_F(PayInServiceTest, AReplyThatDoesNotRepeatThePurchaseAnswersTheOldestSent) {
    auto first = purchase();
    payIn->saveCreditPurchasePayIn(first);
    payIn->saveCreditPurchasePayIn(
        std::make_shared<service::vo::CreditPurchaseVO>(100, "credits_100", "R100"));
    transport->reply(payInReply("", kGood));
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_EQ(succeeded[0]->productId(), "credits_5000");
    EXPECT_EQ(succeeded[0]->creditAmount(), 5000);
    EXPECT_NE(succeeded[0], first) << "a new record";
}

// One request gets three replies in turn. The first is for another action and must leave the
// request waiting, the second is its error, and the third is not XML at all. Exactly one error and
// one unsuccessful end may result.
TEST_F(PayInServiceTest, ErrorRepliesAndOtherActionsHandNothingOn) {
    // Both this signal and the playing flag below are set so that the purchase counts as made from
    // within a game, which must then hear the amount 0.
    userModel->setPurchaseProcessInGameFinished(
        std::make_shared<vuvizodizav::slots::intern::signal::PurchaseProcessInGameFinished>());
    std::vector<double> inGame;
    userModel->purchaseProcessInGameFinished()->add(
        [&](double amount) { inGame.push_back(amount); });
    userModel->setIsUserPlaying(true);
    payIn->saveCreditPurchasePayIn(purchase());
    // Accepted in form, but for GetPlayerInfo. That the next reply still produces the error shows
    // that this one did not use up the waiting request.
    transport->reply(
        payInReply("<payin><response amount=\"5000\"/></payin>", kGood, "GetPlayerInfo"));
    transport->reply(payInReply("<payin><response amount=\"5000\"/></payin>", kFailed));
    transport->reply("not xml");
    EXPECT_TRUE(succeeded.empty());
    EXPECT_EQ(userModel->creditPurchaseVO(), nullptr);
    EXPECT_TRUE(userModel->actionToProcess().empty()) << "the events of an error are not run";
    EXPECT_NE(log.find("50012"), std::string::npos) << "the failure is logged:\n" << log;
    EXPECT_EQ(errors, std::vector<std::string>{"PayInService:50012"});
    EXPECT_EQ(ended, std::vector<bool>{false});
    EXPECT_EQ(inGame, std::vector<double>{0}) << "a game is told nothing was bought";

    // The one request was answered, so a later reply finds nobody listening.
    transport->reply(payInReply("<payin><response amount=\"5000\"/></payin>", kGood));
    EXPECT_TRUE(succeeded.empty());
}

}  // namespace
