#include "platform/core/Xml.hpp"
#include "vuvizodizav/net/GameTransportFixture.hpp"
#include "vuvizodizav/slots/SlotsMessageBody.hpp"

namespace {

using namespace transport_test;
using vuvizodizav::slots::SlotsMessageBody;

struct Inputs : SlotsMessageBody::PlayInputs {
    std::string bet = "25";
    std::string line = "20";
    std::optional<std::string> cheat;
    std::string currentBet() const override { return bet; }
    std::string selectedLine() const override { return line; }
    std::optional<std::string> cheatLevel() const override { return cheat; }
};

TEST_F(GameTransport, SlotSpinCarriesExactlyOneRequestInTheGameTypeElement) {
    struct Case {
        const char* name;
        const char* bonus;  // "" for none
        std::optional<std::string> cheat;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"plain spin", "", std::nullopt,
         R"(<slotGame gsid="123" mode="Money" gi="44"><request lin="20" linBet="25" )"
         R"(denom="0.05" action="SPIN" bonLevel=""/></slotGame>)"},
        {"keyboard test level", "", std::string("37"),
         R"(<slotGame gsid="123" mode="Money" gi="44"><request lin="20" linBet="25" )"
         R"(denom="0.05" action="SPIN" bonLevel="37"/></slotGame>)"},
        {"running bonus request replaces the fresh one", R"(<request action="BONUS" pick="2"/>)",
         std::nullopt,
         R"(<slotGame gsid="123" mode="Money" gi="44"><request action="SPIN" pick="2" )"
         R"(linBet="25" denom="0.05" lin="20"/></slotGame>)"},
    };
    auto inputs = std::make_shared<Inputs>();
    model->body_ = std::make_shared<SlotsMessageBody>(inputs);
    bind();
    std::size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inputs->cheat = c.cheat;
        model->bonus_.reset();
        if (*c.bonus)
            model->bonus_.load_string(c.bonus);
        wrapper->sendMessage(350);
        ASSERT_TRUE(serverGot(++n));
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(server.requests().back().body.c_str());
        auto message = doc->select_node("//message").node();
        std::string body = platform::core::Xml::serialize(message.first_child());
        EXPECT_EQ("", xmlDifference(c.expected, body)) << body;
    }
}

}  // namespace
