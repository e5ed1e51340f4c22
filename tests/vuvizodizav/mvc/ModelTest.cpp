/*
 * Checks the game model as a holder of state that announces its changes. Each test starts with a
 * freshly created current model, drives it through setters, and compares the getters, the
 * dispatched events and the trace lines with literal expectations. The tables of cases clear the
 * framework and create a new model for each row, so that no row inherits state from the one
 * before. The rest covers the single current instance, what destroy releases, and how replies and
 * configurations are read.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vuvizodizav/events/LoadAssetsEvent.hpp"
#include "vuvizodizav/events/PlayerInfoEvent.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/net/GameMessageBody.hpp"
#include "vuvizodizav/net/GameMessageHeader.hpp"

namespace framework_test {
namespace {

using vuvizodizav::events::LoadAssetsEvent;
using vuvizodizav::events::PlayerInfoEvent;
using vuvizodizav::game::GameModel;
using vuvizodizav::mvc::Model;

// The event types an EventLog listens for in most tests here. A type missing from this list would
// go unnoticed, so an empty log means that none of these was dispatched, and a new model event has
// to be added here to be covered.
const std::vector<std::string> kModelEvents = {
    "gsid updated",
    "ssid updated",
    "log in",
    "user game instance token loaded",
    "playerInfo broken game update",
    "playerInfo balance update",
    "denomination change",
    "update bet gui",
    "server updated",
    "autoplay",
    "repeat",
    "Load CONFIG COMPLETE",
    "resume game",
};

class ModelTest : public ::testing::Test {
  protected:
    // Creating a model also makes it the current one, and a second create raises while one is
    // current. That is why TearDown must clear the framework after each test.
    void SetUp() override { model = Model::create<GameModel>(); }
    void TearDown() override { clearFramework(); }

    // This reference keeps the object alive after it stops being the current model, so tests can
    // still read its getters then.
    std::shared_ptr<GameModel> model;
};

TEST_F(ModelTest, NewGameModelHoldsTheDocumentedDefaults) {
    EXPECT_EQ(model->gsid(), "0");
    EXPECT_EQ(model->ssid(), "0");
    EXPECT_EQ(model->playMode(), "Fun");
    EXPECT_EQ(model->culture(), "en-GB");
    EXPECT_EQ(model->resourcesURL(), "assets/");
    EXPECT_EQ(model->selectedDenomination(), "0.01");
    EXPECT_EQ(model->balance(), "");
    EXPECT_TRUE(model->standAlone());
    EXPECT_NE(model->currency(), nullptr);
    // The request message is the shared instance, not an object owned by this model.
    EXPECT_EQ(model->requestMessage(), vuvizodizav::net::BasicMessage::instance());
    // A game model builds requests with the game envelope and bodies.
    EXPECT_NE(std::dynamic_pointer_cast<vuvizodizav::net::GameMessageHeader>(
                  model->requestMessageHeader()),
              nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<vuvizodizav::net::GameMessageBody>(model->requestMessageBody()),
        nullptr);
    EXPECT_EQ(model->availableActions(), std::vector<std::string>{"END"});
    EXPECT_EQ(Model::instance(), model);
}

TEST_F(ModelTest, SettersAnnounceChangesOnlyWhenTheValueChanges) {
    struct Case {
        const char* name;
        std::function<void(GameModel&)> same;    // sets the value held already
        std::function<void(GameModel&)> change;  // sets a new value
        std::vector<std::string> events;         // what the change dispatches
    };
    // In the last row the balance is still "", so converting it at the new denomination gives "0".
    // That is a change in itself and explains the extra balance event. Its first function is
    // empty, so that row checks the repeated value just through the second call of change.
    const std::vector<Case> cases = {
        {"gsid",
         [](GameModel& m) { m.setGsid("0"); },
         [](GameModel& m) { m.setGsid("123"); },
         {"gsid updated"}},
        {"ssid",
         [](GameModel& m) { m.setSsid("0"); },
         [](GameModel& m) { m.setSsid("7"); },
         {"ssid updated"}},
        {"uToken",
         [](GameModel& m) { m.setUToken(""); },
         [](GameModel& m) { m.setUToken("U"); },
         {"log in"}},
        {"ugiToken",
         [](GameModel& m) { m.setUgiToken(""); },
         [](GameModel& m) { m.setUgiToken("G"); },
         {"user game instance token loaded"}},
        {"brokenGame",
         [](GameModel& m) { m.setBrokenGame(false); },
         [](GameModel& m) { m.setBrokenGame(true); },
         {"playerInfo broken game update"}},
        {"totalBetValue",
         [](GameModel& m) { m.setTotalBetValue(0); },
         [](GameModel& m) { m.setTotalBetValue(5); },
         {"update bet gui"}},
        {"serverResponse by content",
         [](GameModel& m) {
             // Two separately parsed documents with different spelling but equal content: the
             // second set must count as the same value, which a comparison of pointers would miss.
             m.setServerResponse(xml("<a x='1'/>"));
             m.setServerResponse(xml("<a x=\"1\"></a>"));
         },
         [](GameModel& m) { m.setServerResponse(xml("<a x='2'/>")); },
         {"server updated"}},
        // The model's own listener converts the balance inside the change's dispatch, so the
        // balance update reaches later listeners first.
        {"selectedDenomination (no balance yet: credits become 0)",
         [](GameModel&) {},
         [](GameModel& m) { m.setSelectedDenomination("0.05"); },
         {"playerInfo balance update", "denomination change"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp, or the row before, has left a current model, and create would raise without this.
        clearFramework();
        model = Model::create<GameModel>();
        // Runs once before the log exists because it may really change something: the first server
        // response replaces none. From then on the value is held, and the logged run below must be
        // silent.
        c.same(*model);
        EventLog log(*model, kModelEvents);
        c.same(*model);
        EXPECT_TRUE(log.seen.empty());
        c.change(*model);
        EXPECT_EQ(log.seen, c.events);
        // The log keeps growing, so equality with the same list shows that the second call added
        // nothing.
        c.change(*model);
        EXPECT_EQ(log.seen, c.events) << "setting the new value again dispatches nothing";
    }
}

TEST_F(ModelTest, BrokenGameEventCarriesTheNewValue) {
    bool carried = false;
    auto c = model->addEventListener(PlayerInfoEvent::BROKEN_GAME_UPDATE, [&](auto& e) {
        // The listener gets the event as its base type; the cast relies on this event type being
        // dispatched as a PlayerInfoEvent.
        carried = static_cast<PlayerInfoEvent&>(e).brokenGame;
    });
    model->setBrokenGame(true);
    EXPECT_TRUE(carried);
}

// Unlike the setters in the table above, this one does not compare with the old value: false,
// false, true gives three events although the second set changes nothing.
TEST_F(ModelTest, AutoplayIsAnnouncedOnEverySet) {
    EventLog log(*model, {"autoplay"});
    model->setAutoplay(false);
    model->setAutoplay(false);
    model->setAutoplay(true);
    EXPECT_EQ(log.seen.size(), 3u);
    EXPECT_TRUE(model->autoplay());
}

TEST_F(ModelTest, BalanceIsTheRawAmountInCreditsRoundedAndSaturated) {
    struct Case {
        const char* raw;
        const char* denomination;  // null: none selected
        const char* credits;
    };
    // A raw amount counts hundredths, so "12345" is 123.45, which makes 12345 credits at the
    // default 0.01 and 123.45 / 0.05 = 2469 at 0.05. Results beyond the signed 32-bit range stop
    // at its limits. A zero denomination gives 0 instead of a division result, and so does
    // "1e400", which is too large for a double and is not saturated.
    const Case cases[] = {
        {"12345", nullptr, "12345"},
        {"12345", "0.05", "2469"},
        // 0.29 / 0.01 is a hair below 29 in binary: rounding keeps the whole credit.
        {"29", nullptr, "29"},
        {"57", nullptr, "57"},
        {"", nullptr, "0"},
        {"12345", "0", "0"},
        {"0", "0", "0"},
        {"  250 ", nullptr, "250"},
        {"99999999999999", nullptr, "2147483647"},
        {"-99999999999999", nullptr, "-2147483648"},
        {"1e400", nullptr, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("raw \"") + c.raw + "\" at " +
                     (c.denomination ? c.denomination : "none"));
        clearFramework();
        model = Model::create<GameModel>();
        // Selected before the balance is set, so that setBalance itself converts at this
        // denomination.
        if (c.denomination)
            model->setSelectedDenomination(c.denomination);
        model->setBalance(c.raw);
        EXPECT_EQ(model->balance(), c.credits);
        // The raw text is kept exactly as passed, surrounding spaces and unusable amounts
        // included.
        EXPECT_EQ(model->lastRawBalance(), c.raw);
    }
}

// The whole text has to be a number: "12abc" is refused despite its leading digits, and so is
// "NaN". The earlier balance of 100 must survive all three refusals, both as credits and as raw
// text, with no event sent.
TEST_F(ModelTest, InvalidBalanceTextRaisesAndChangesNothing) {
    model->setBalance("100");
    EventLog log(*model, kModelEvents);
    try {
        model->setBalance("abc");
        FAIL() << "no error";
    } catch (const platform::core::ArgumentError& e) {
        EXPECT_STREQ(e.what(),
                     "Passed invalid balance value, the String can't be parsed as a Number");
    }
    EXPECT_THROW(model->setBalance("12abc"), platform::core::ArgumentError);
    EXPECT_THROW(model->setBalance("NaN"), platform::core::ArgumentError);
    EXPECT_EQ(model->balance(), "100");
    EXPECT_EQ(model->lastRawBalance(), "100");
    EXPECT_TRUE(log.seen.empty());
}

TEST_F(ModelTest, DenominationChangeConvertsTheLastRawAmountAgain) {
    model->setBalance("12345");
    EventLog log(*model, kModelEvents);
    model->setSelectedDenomination("0.05");
    // 123.45 / 0.05 = 2469 credits; back at 0.01 the same raw amount gives 12345.
    EXPECT_EQ(model->balance(), "2469");
    EXPECT_EQ(log.seen,
              (std::vector<std::string>{"playerInfo balance update", "denomination change"}));
    // An empty selection reads as the default again.
    model->setSelectedDenomination("");
    EXPECT_EQ(model->selectedDenomination(), "0.01");
    EXPECT_EQ(model->balance(), "12345");
}

// While a model is current, create raises and leaves that model in place. Model::destroy takes its
// caller: a plain name is refused and quoted in the error, while an ITest marker clears the
// current model and makes room for the next create.
TEST_F(ModelTest, OneModelAtATimeAndOnlyATestMayClearIt) {
    try {
        Model::create<GameModel>();
        FAIL() << "no error";
    } catch (const platform::core::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Invalid Singleton access.  Use [IVuvizoDizav].instance.");
    }
    EXPECT_EQ(Model::instance(), model);
    try {
        Model::destroy(std::string("lobby"));
        FAIL() << "no error";
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ(e.what(), "Illegal call from lobby to delete instance");
    }
    EXPECT_EQ(Model::instance(), model);
    Model::destroy(Tester{});
    EXPECT_EQ(Model::instance(), nullptr);
    auto next = Model::create<GameModel>();
    // The game model's own accessor and the base class one share the same current instance.
    EXPECT_EQ(GameModel::instance(), next);
}

TEST_F(ModelTest, DestroyReleasesTheStateAndTheCurrentModel) {
    model->setServerResponse(xml("<a/>"));
    model->setGameConfig(xml("<config><game/></config>"));
    // The temporary document lives just to the end of this statement, so the node passed in must
    // not be used after the call.
    model->setBonusGameRequestXML(xml("<bonusPick pick='2'/>")->document_element());
    model->destroy();
    // destroy on the model itself needs no ITest marker to give up its place as the current model.
    EXPECT_EQ(Model::instance(), nullptr);
    EXPECT_EQ(model->serverResponse(), nullptr);
    EXPECT_EQ(model->gameConfig(), nullptr);
    EXPECT_FALSE(model->bonusGameRequestXML());
    EXPECT_EQ(model->requestMessage(), nullptr);
    EXPECT_EQ(model->currency(), nullptr);
}

// The reply is dropped without "server updated", so listeners learn of it through "repeat" alone.
// The pending action is read from the reply and becomes empty with it.
TEST_F(ModelTest, RepeatDropsTheReplyWithoutAnnouncingIt) {
    model->setServerResponse(xml("<envelope><response pendingAct='END'/></envelope>"));
    EXPECT_EQ(model->pendingAction(), "END");
    EventLog log(*model, kModelEvents);
    model->repeat();
    EXPECT_EQ(model->serverResponse(), nullptr);
    EXPECT_EQ(model->pendingAction(), "");
    EXPECT_EQ(log.seen, std::vector<std::string>{"repeat"});
}

TEST_F(ModelTest, PendingActionComesFromTheFirstResponseAtAnyDepth) {
    EXPECT_EQ(model->pendingAction(), "");
    // The search follows document order, not depth: the nested response opens before its shallower
    // sibling, so END wins over SPIN.
    model->setServerResponse(
        xml("<e><a><b><response pendingAct='END'/></b></a>"
            "<response pendingAct='SPIN'/></e>"));
    EXPECT_EQ(model->pendingAction(), "END");
    // A response without the attribute reads as empty, and does not keep the END found before.
    model->setServerResponse(xml("<e><response/></e>"));
    EXPECT_EQ(model->pendingAction(), "");
}

TEST_F(ModelTest, ConfigurationKeepsTheClientsPartAndItsMinimumSize) {
    // The first part has another type and a minWidth of 1, which would show up below if the wrong
    // part were read. In the chosen part the game element and one denominationItem are nested, so
    // both have to be found at any depth.
    auto document = xml(
        "<root><config type='GameHistory'><game minWidth='1'/></config>"
        "<config type='Game'><x><game minWidth='1024'/></x>"
        "<denominationItem value='0.01'/><y><denominationItem value='0.5'/></y></config></root>");
    std::shared_ptr<const pugi::xml_document> announced;
    auto c = model->addEventListener(LoadAssetsEvent::CONFIG_LOADED, [&](auto& e) {
        announced = static_cast<LoadAssetsEvent&>(e).xml;
    });
    TraceLog trace;
    // The client comes first because setGameConfig uses it to pick the part to keep.
    model->setClient(nullptr, "Game");
    model->setGameConfig(document);
    ASSERT_NE(model->gameConfig(), nullptr);
    EXPECT_STREQ(model->gameConfig()->document_element().attribute("type").value(), "Game");
    // Listeners get the very document the model stores, not a second copy.
    EXPECT_EQ(announced, model->gameConfig());
    EXPECT_EQ(model->minGameWidth(), 1024);
    EXPECT_EQ(model->minGameHeight(), 600);
    EXPECT_TRUE(trace.has("Minimum height not defined, default of [600] will be used"));
    EXPECT_FALSE(trace.has("Minimum width not defined"));
    EXPECT_EQ(model->denominations(), (std::vector<std::string>{"0.01", "0.5"}));

    // The same part again is not stored again.
    announced.reset();
    // Serializing and parsing again gives a new document with equal content, so staying silent
    // requires comparing the content of the chosen part.
    model->setGameConfig(xml(platform::core::Xml::serialize(*document)));
    EXPECT_EQ(announced, nullptr);
}

// No client is set here, so the document is kept from its root even though it holds a part of type
// Game. The game element inside that part still supplies the sizes, and as it has neither
// attribute, both defaults apply and are traced.
TEST_F(ModelTest, ConfigurationWithoutSizesUsesTheDefaultsAndAnyOtherClientKeepsItAll) {
    TraceLog trace;
    model->setGameConfig(xml("<root><config type='Game'><game/></config></root>"));
    EXPECT_STREQ(model->gameConfig()->document_element().name(), "root");
    EXPECT_EQ(model->minGameWidth(), 800);
    EXPECT_EQ(model->minGameHeight(), 600);
    EXPECT_TRUE(trace.has("Minimum width not defined, default of [800] will be used"));
    EXPECT_TRUE(trace.has("Minimum height not defined, default of [600] will be used"));

    // Without a game element the minimums stay.
    model->setGameConfig(xml("<other/>"));
    EXPECT_EQ(model->minGameWidth(), 800);
    // The list follows the current configuration, which has no denominationItem.
    EXPECT_TRUE(model->denominations().empty());
}

// Equality is enough to play: a bet of 10 against 10 credits passes, while 10.5 does not.
TEST_F(ModelTest, InsufficientBalanceComparesTheRepeatBetWithTheCredits) {
    model->setTotalBetRepeatValue(10);
    EXPECT_TRUE(model->insufficientBalance()) << "an unset balance counts as 0";
    model->setBalance("10");  // 10 credits at the default denomination
    EXPECT_FALSE(model->insufficientBalance());
    model->setTotalBetRepeatValue(10.5);
    EXPECT_TRUE(model->insufficientBalance());
}

}  // namespace
}  // namespace framework_test
