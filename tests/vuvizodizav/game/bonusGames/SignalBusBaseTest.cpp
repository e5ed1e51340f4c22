// The pick games' base: the reply as the model reads it, the short form of amounts, the ids of
// the shield levels, the bus, and the items' shake and reveal on the manual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "PickGameStage.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/LevelObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gameSignal/GameSignal.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Model.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusArenox.hpp"

namespace {

namespace mvc = vuvizodizav::game::bonusGames::slotGames::bonusMVC;
namespace gm = vuvizodizav::game::bonusGames::slotGames::gbonusMobile;
using vuvizodizav::game::bonusGames::slotGames::gameSignal::GameSignal;

// Digits are cut, not rounded: 1234567 gives 1.234M, though 1.235M is nearer. Trailing zeros go,
// so 12050 gives 12.05K and 12000 gives 12K. A fraction below a whole unit is dropped once a
// letter is used, as in 1500.75. Text that is not a number comes back unchanged.
TEST(ShortForm, AmountsOfAThousandAndMoreGetTheirLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"999", "999"},
        {"500", "500"},
        {"12.5", "12.5"},
        {"", "0"},
        {"1000", "1K"},
        {"12050", "12.05K"},
        {"12500", "12.5K"},
        {"12000", "12K"},
        {"1000000", "1M"},
        {"1234567", "1.234M"},
        {"1020000", "1.02M"},
        {"3000000000", "3B"},
        {"4500000000000", "4.5T"},
        {"x2", "x2"},
        {"X3", "X3"},
        {"COLLECT\n0", "COLLECT\n0"},
        {"1500.75", "1.5K"},
        {"-1500", "-1.5K"},
    };
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(shown, mvc::Controller::convertValueToMobile(value)) << value;
}

// The balance is in hundredths: 1234567 is 12345.67, which at 0.05 makes 246913.4 and so 246913
// credits. What is left over is dropped, so 5 at 0.1 gives 0. As 0.01 has no exact binary form,
// the 0.01 cases also guard against losing a credit to a quotient just below a whole number. A
// zero or unreadable denomination, or a balance with a sign or an exponent, gives no count instead
// of 0.
TEST(Credits, TheBalanceIsCountedInWholeCreditsAndAMissingDenominationShowsNone) {
    struct Case {
        const char* balance;
        const char* denom;
        std::optional<std::int64_t> credits;
    };
    const Case cases[] = {
        {"123456", "0.01", 123456},   {"123456", "1", 1234},        {"1234567", "0.05", 246913},
        {"1234567", "0.01", 1234567}, {"100", "0.03", 33},          {"5", "0.1", 0},
        {"1000", "0", std::nullopt},  {"1000", "", std::nullopt},   {"1000", "abc", std::nullopt},
        {"", "0.01", std::nullopt},   {"-5", "0.01", std::nullopt}, {"1e3", "0.01", std::nullopt},
    };
    for (const auto& c : cases) {
        // A fresh model for each case, so no earlier balance or denomination can carry over.
        vuvizodizav::game::bonusGames::slotGames::gbonus::Model m;
        m.creditBalance = c.balance;
        // Only the text is set, not the numeric denom, so the count has to come from the text.
        m.denomText = c.denom;
        EXPECT_EQ(c.credits, m.credits()) << c.balance << " at " << c.denom;
    }
}

class BaseController : public ::testing::Test {
  protected:
    // The controller comes from instance() and not from the fixture, so its state is reset here
    // before the next test gets one.
    void TearDown() override { controller->reset(); }
    // Puts the response right under the action, without the message nodes the stage's reply()
    // builds, and with a fixed balance of 250. The document lives only for this call, so a node
    // kept beyond it would dangle.
    void read(const std::string& response) {
        pugi::xml_document doc;
        doc.load_string(("<action actionType=\"PlayGame\"><response " + response +
                         "/><creditBalance>250</creditBalance></action>")
                            .c_str());
        controller->onServerResponse(doc.document_element());
    }
    // Declared before the controller so that the manual clock is constructed first and destroyed
    // last.
    support::ManualTime time;
    std::shared_ptr<mvc::Controller> controller = mvc::Controller::instance();
};

TEST_F(BaseController, TheReplyIsReadIntoTheModelWithItsPicksInReplyOrder) {
    read(R"(bonLevel="2" bonObject="4;5" subGame="BONUS" bonCurrWin="200" denom="0.05" )"
         R"(bonSelItm="1,2,ADVANCE,0,0;2,17,BONUS,200,200")");
    // Taken once and read again after the second reply, so the test relies on the model being
    // updated in place.
    const auto& m = *controller->model();
    EXPECT_EQ("2", m.bonLevel);
    EXPECT_EQ((std::vector<std::string>{"4", "5"}), m.bonObject);
    EXPECT_EQ("250", m.creditBalance);
    EXPECT_DOUBLE_EQ(0.05, m.denom);
    ASSERT_EQ(2u, m.serverClickedObjects->size());
    // With several records, the last one in the reply is the clicked object: 17, not 2.
    EXPECT_EQ("17", m.clickedObject.Id);
    EXPECT_EQ("200", m.clickedObject.bonCurrWin);

    // A reply replaces what the one before it left: attributes it lacks do not keep their old
    // values.
    read(R"(bonSelItm="")");
    EXPECT_TRUE(m.serverClickedObjects->empty());
    EXPECT_EQ("", m.clickedObject.level);
    // NaN is unequal even to itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(m.denom)) << "no denomination";
    // A missing list reads as one empty entry, not as an empty vector.
    EXPECT_EQ((std::vector<std::string>{""}), m.bonObject);
}

TEST_F(BaseController, ShieldLevelsHoldThirtyTwoIdsFromTheirFirst) {
    controller->setGameIDS("3");
    // From 36 to 67 inclusive is 32 ids.
    EXPECT_EQ("36", controller->model()->bonObject.front());
    EXPECT_EQ("67", controller->model()->bonObject.back());
    controller->setGameIDS("1");
    EXPECT_EQ(32u, controller->model()->bonObject.size());
    // Level 1 has no first id, yet the list still gets its 32 entries, starting with the text NaN.
    EXPECT_EQ("NaN", controller->model()->bonObject.front());
    // Dots group the thousands here, whereas convertValueToMobile turns the same 12050 into
    // 12.05K.
    EXPECT_EQ("12.050", controller->formatNumber(12050));
}

TEST_F(BaseController, AKilledBusKeepsItsSignalsForLaterListeners) {
    int heard = 0;
    auto before = GameSignal::getSignal(GameSignal::SHOW_LEVEL);
    before->add([&](auto&, auto&, auto&) { ++heard; });
    GameSignal::kill();
    GameSignal::dispatch(GameSignal::SHOW_LEVEL);
    EXPECT_EQ(0, heard);
    // The same signal object must survive the kill, or code that holds a pointer to it would add
    // listeners nobody dispatches to.
    EXPECT_EQ(before, GameSignal::getSignal(GameSignal::SHOW_LEVEL));
    auto later = before->add([&](auto&, auto&, auto&) { ++heard; });
    GameSignal::dispatch(GameSignal::SHOW_LEVEL);
    // Exactly 1: had the first listener survived the kill, this dispatch would have counted 2.
    EXPECT_EQ(1, heard);
}

TEST_F(BaseController, NextLevelShowsTheLevelLaterAndAResetDropsIt) {
    std::vector<std::string> shown;
    auto c = GameSignal::getSignal(GameSignal::SHOW_LEVEL)->add([&](auto&, auto&, const auto& v) {
        shown.push_back(v.value_or(""));
    });
    controller->model()->bonLevel = "3";
    controller->nextLevel();
    // 210 steps of 20 ms are 4200 ms, just past the 4 s delay.
    for (int i = 0; i < 210; ++i)
        time.advance(20);
    EXPECT_EQ((std::vector<std::string>{"3"}), shown) << "after 4 s";
    // Starts a second delay and resets before it runs out. The 6000 ms that follow would be enough
    // for it to fire.
    controller->nextLevel();
    controller->reset();
    // Fetched again after the reset, so that TearDown resets the current instance.
    controller = mvc::Controller::instance();
    for (int i = 0; i < 300; ++i)
        time.advance(20);
    EXPECT_EQ(1u, shown.size()) << "nothing of an ended game fires later";
}

// A shield's reveal waits for its outcome and at least 900 ms of shaking; it comes at the first
// 90 ms tick when both hold.
TEST(ItemReveal, TheRevealComesAtTheFirstTickWithTheOutcomeAndNineHundredMilliseconds) {
    // Outcome and expected reveal, in ms after the tap. At 300 the shaking still has to last until
    // 900, the tenth tick. At 2000 the next multiple of 90 is 2070, as 1980 has passed. At 900 the
    // tick has already run when the reply arrives, so the reveal falls to 990.
    for (const auto& [outcomeAt, revealAt] :
         {std::pair{300, 900}, std::pair{2000, 2070}, std::pair{900, 990}}) {
        pick_test::PickGameStage<vuvizodizav::slots::bonus::BonusArenox> s;
        s.show();
        s.reply("subGame=MultilevelLuckyBoxes|bonLevel=2|gameState=BonusGameSelectionPending");
        s.step(4600);
        auto view = std::static_pointer_cast<gm::Game>(s.adapter->game());
        auto shield = view->levels()->shields()->shields()[3];
        ASSERT_TRUE(shield->clickable());
        const auto tapped = s.time.now();
        shield->tap();
        int revealedAfter = -1;
        // Steps of 10 ms, finer than the 90 ms tick, place the reveal to within one step. The
        // reply goes in after the clock has moved, which is what makes the 900 case wait.
        for (int t = 10; t <= 3000; t += 10) {
            s.time.advance(10);
            s.layer->nextFrame();
            if (t == outcomeAt)
                s.reply(
                    "subGame=BONUS|bonLevel=2|gameState=BonusGameSelectionPending|"
                    "bonCurrWin=300|bonSelItm=2,7,BONUS,300,300");
            // Keeps only the first moment at which the shaking is over and the outcome is there.
            // If that never comes, -1 remains and the check below fails.
            if (revealedAfter < 0 && !shield->shaking() && shield->outcomeAvailable())
                revealedAfter = int(s.time.now() - tapped);
        }
        // Read every 10 ms; an outcome that comes with a tick waits for the next one.
        EXPECT_GE(revealedAfter, revealAt) << "outcome at " << outcomeAt;
        EXPECT_LT(revealedAfter, revealAt + 10) << "outcome at " << outcomeAt;
        EXPECT_EQ("300", shield->textField()->text());
    }
}

TEST(ItemClicks, PickedItemsStayPickedAndTwoCollectsCloseEveryItem) {
    pick_test::PickGameStage<vuvizodizav::slots::bonus::BonusArenox> s;
    s.show();
    s.reply("subGame=MultilevelLuckyBoxes|bonLevel=2|gameState=BonusGameSelectionPending");
    s.step(4600);
    auto view = std::static_pointer_cast<gm::Game>(s.adapter->game());
    const auto& shields = view->levels()->shields()->shields();
    shields[0]->tap();
    s.reply("subGame=COLLECT|bonLevel=2|gameState=BonusGameSelectionPending");
    s.step(2000);
    // Asks for every item to be opened again; the shield already picked must ignore it.
    GameSignal::dispatch(GameSignal::ENABLE_ALL_CLICKS);
    EXPECT_FALSE(shields[0]->clickable()) << "a picked item never again";
    // Names the third shield, while the check below is on the second: enabling one item must not
    // close another.
    GameSignal::dispatch(GameSignal::ENABLE_CLICK, std::shared_ptr<mvc::LevelObject>(shields[2]));
    EXPECT_TRUE(shields[1]->clickable());
    shields[1]->tap();
    s.reply("subGame=COLLECT|bonLevel=2|gameState=BonusGameSelectionPending");
    s.step(2000);
    // The second collect is the limit: from here on even ENABLE_ALL_CLICKS opens nothing,
    // including shields never tapped.
    EXPECT_EQ(2, s.adapter->model()->collectCounter);
    GameSignal::dispatch(GameSignal::ENABLE_ALL_CLICKS);
    for (const auto& shield : shields)
        EXPECT_FALSE(shield->clickable()) << shield->id();
}

}  // namespace

namespace {

// A shield (a clip item): the pointer brightens the clip it hovers over, pressing or leaving
// takes that off, and a clip item never glows.
TEST(ItemLooks, AHoveredItemBrightensUntilThePointerLeavesOrPresses) {
    using platform::display::TouchPhase;
    pick_test::PickGameStage<vuvizodizav::slots::bonus::BonusArenox> s;
    s.show();
    s.reply("subGame=MultilevelLuckyBoxes|bonLevel=2|gameState=BonusGameSelectionPending");
    s.step(4600);
    auto view = std::static_pointer_cast<gm::Game>(s.adapter->game());
    auto shield = view->levels()->shields()->shields()[3];
    auto clip = shield->movieClip();
    ASSERT_TRUE(clip && shield->clickable());
    EXPECT_FALSE(shield->colorFilter()) << "only picture items glow";
    // The touches aim at the centre of the clip's box, so they land on the shield wherever the
    // layout puts it.
    const auto box = clip->getBounds(nullptr);
    const float x = box.x + box.width / 2, y = box.y + box.height / 2;
    // Exactly one filter, and the shield's own: a second hover that stacked another copy would
    // fail this.
    const auto bright = [&] {
        return clip->filters().size() == 1 && clip->filters()[0] == shield->brightnessFilter();
    };

    s.layer->injectTouch(0, TouchPhase::HOVER, x, y);
    EXPECT_TRUE(bright());
    s.layer->injectTouch(0, TouchPhase::HOVER, x + 2, y);
    EXPECT_TRUE(bright()) << "still over it";
    // A point in the corner of the layer, away from the shield.
    s.layer->injectTouch(0, TouchPhase::HOVER, 1, 1);
    EXPECT_TRUE(clip->filters().empty()) << "the pointer left";

    s.layer->injectTouch(0, TouchPhase::HOVER, x, y);
    // The clip must be bright again first, or the empty filter list after the press would prove
    // nothing.
    ASSERT_TRUE(bright());
    s.layer->injectTouch(0, TouchPhase::BEGAN, x, y);
    EXPECT_TRUE(clip->filters().empty()) << "pressed";
    // Released at the point of the press, which completes the click and starts the pick.
    s.layer->injectTouch(0, TouchPhase::ENDED, x, y);
    EXPECT_TRUE(shield->clickedOnce());
    s.reply(
        "subGame=BONUS|bonLevel=2|gameState=BonusGameSelectionPending|"
        "bonCurrWin=300|bonSelItm=2,7,BONUS,300,300");
    // Well beyond the 900 ms of shaking and the tick that follows, so the reveal has come.
    s.step(3000);
    EXPECT_FALSE(shield->shaking());
    EXPECT_TRUE(clip->filters().empty()) << "revealed by its clip alone";
}

}  // namespace
