/*
 * Checks the XML request that a slot game sends to the server, end to end. A table of cases sets
 * the action, an optional bonus element and the test-mode switch on one shared game model, sends a
 * message through the wrapper, and compares what the server received with the expected element.
 * The models feeding the body are mapped in an injector once, so cases differ only in what the
 * loop changes. A separate test covers the text form of denominations.
 */
#include "platform/core/Xml.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/ICheat.hpp"
#include "vuvizodizav/mvc/Cheat.hpp"
#include "vuvizodizav/net/GameTransportFixture.hpp"
#include "vuvizodizav/slots/SlotsMessageBody.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/ISelectedWinLine.hpp"

namespace {

using namespace transport_test;
using vuvizodizav::slots::SlotsMessageBody;
using vuvizodizav::slots::intern::model::credits::CreditModel;

struct Lines : vuvizodizav::slots::intern::model::winLine::ISelectedWinLine {
    std::string winLineSelectedId() const override { return "20"; }
};

struct ArmedHook : vuvizodizav::ICheat {
    // Flipped between cases through the shared pointer kept by the test, so the body sees the new
    // value without being rebuilt.
    bool armed = false;
    bool isCheating() const override { return armed; }
    void setIsCheating(bool v) override { armed = v; }
    void removeListeners() override {}
};

// The body reads the bet, the denomination and the lines from the game's models and the level
// of an armed test mode; a running bonus's own element carries them.
TEST_F(GameTransport, SlotPlayRequestCarriesExactlyOneRequestInTheGameTypeElement) {
    struct Case {
        const char* name;
        const char* action;
        const char* bonus;  // "" for none
        bool armed;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"plain spin", "SPIN", "", false,
         R"(<slotGame gsid="123" mode="Money" gi="44"><request lin="20" linBet="25" )"
         R"(denom="0.05" action="SPIN" bonLevel=""/></slotGame>)"},
        {"end request", "END", "", false,
         R"(<slotGame gsid="123" mode="Money" gi="44"><request lin="20" linBet="25" )"
         R"(denom="0.05" action="END" bonLevel=""/></slotGame>)"},
        {"keyboard test level", "DEMO", "", true,
         R"(<slotGame gsid="123" mode="Money" gi="44"><request lin="20" linBet="25" )"
         R"(denom="0.05" action="DEMO" bonLevel="37"/></slotGame>)"},
        {"running bonus request replaces the fresh one", "BONUS",
         R"(<request objectId="3" bonLevel="1" action=""/>)", false,
         R"(<slotGame gsid="123" mode="Money" gi="44"><request objectId="3" bonLevel="1" )"
         R"(action="BONUS" linBet="25" denom="0.05" lin="20"/></slotGame>)"},
        {"test mode during a bonus", "DEMO", R"(<request objectId="3" bonLevel="1" action=""/>)",
         true,
         R"(<slotGame gsid="123" mode="Money" gi="44"><request objectId="3" bonLevel="37" )"
         R"(action="DEMO" linBet="25" denom="0.05" lin="20"/></slotGame>)"},
    };
    auto context = platform::inject::Context::create();
    auto& in = context->injector();
    in.mapSingleton<CreditModel>();
    auto credits = in.getInstance<CreditModel>();
    credits->addDenomination(0.01);
    credits->addDenomination(0.05);
    // Selects by value among the denominations added above; the expected denom="0.05" comes from
    // here, not from the first entry, 0.01.
    credits->setDenominationByValue(0.05);
    credits->setBet(25);
    in.mapValue<vuvizodizav::slots::intern::model::winLine::ISelectedWinLine>(
        std::make_shared<Lines>());
    auto hook = std::make_shared<ArmedHook>();
    in.mapValue<vuvizodizav::ICheat>(hook);
    // The level stays "37" for every case, yet the unarmed spin expects bonLevel="", so the level
    // alone must not reach the request.
    vuvizodizav::mvc::Cheat::setMode("37");
    model->body_ = in.instantiate<SlotsMessageBody>();
    bind();
    std::size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hook->armed = c.armed;
        model->gameAction_ = c.action;
        // Clears the previous case's bonus, since a leftover element would replace the fresh
        // request.
        model->bonus_.reset();
        if (*c.bonus)
            model->bonus_.load_string(c.bonus);
        wrapper->sendMessage(350);
        // The server's request count must grow by one per case; stopping here keeps back() from
        // reading an earlier case's request.
        ASSERT_TRUE(serverGot(++n));
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(server.requests().back().body.c_str());
        auto message = doc->select_node("//message").node();
        std::string body = platform::core::Xml::serialize(message.first_child());
        EXPECT_EQ("", xmlDifference(c.expected, body)) << body;
        // The bonus game's own element keeps what was added to it.
        if (*c.bonus) {
            // The loaded element has no linBet, so finding 25 here shows that the body wrote into
            // the model's own document and not into a copy.
            EXPECT_STREQ("25", model->bonus_.first_child().attribute("linBet").value());
        }
    }
    vuvizodizav::mvc::Cheat::setMode("");
}

TEST(SlotsMessageBodyDenomination, IsTheShortestTextThatReadsBack) {
    EXPECT_EQ("0.01", SlotsMessageBody::shortestDecimal(0.01));
    // 0.1 has no exact binary form; printed with 17 significant digits it would read
    // 0.10000000000000001.
    EXPECT_EQ("0.1", SlotsMessageBody::shortestDecimal(0.1));
    EXPECT_EQ("1", SlotsMessageBody::shortestDecimal(1.0));
}

}  // namespace
