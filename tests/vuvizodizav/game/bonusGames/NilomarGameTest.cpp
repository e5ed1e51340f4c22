// The paired-stones game on its own bonus layer: its board, what each reply shows and sends,
// its end and its resume, on the manual clock.
#include <gtest/gtest.h>

#include "PickGameStage.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Game.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/controller/Controller.hpp"
#include "vuvizodizav/slots/bonus/BonusNilomar.hpp"

namespace {

namespace mc = vuvizodizav::game::bonusGames::slotGames::mCryptMobile2;
using vuvizodizav::slots::bonus::BonusNilomar;

// Level 1 open for picking. PickGameStage::reply cuts this at each | and turns every name=value
// pair into an attribute of the response node.
const char* kBoard = "subGame=LuckyBoxes|bonLevel=1|gameState=BonusGameSelectionPending|denom=0.01";

class Nilomar : public ::testing::Test {
  protected:
    // The cast is unchecked: it holds only because BonusNilomar's game is an mc::Game.
    std::shared_ptr<mc::Game> view() {
        return std::static_pointer_cast<mc::Game>(s.adapter->game());
    }
    // Stones lie in id order, so the stone with id n is at index n - 1.
    const std::vector<std::shared_ptr<mc::views::MCLevelObject>>& stones() {
        return view()->levels()->board()->stones();
    }
    // The 3100 ms carry the clock past the 3 s welcome. Before that the stones take no taps, so
    // pick() needs this first.
    void toBoard() {
        s.show();
        s.reply(kBoard);
        s.step(3100);
    }
    // Taps the stone, hands it the outcome and lets 2500 ms pass so that the reveal is over before
    // the caller looks. Ids run from 1 to 30; an id of 0 would wrap to a huge index.
    void pick(int id, const std::string& outcome) {
        stones()[std::size_t(id - 1)]->tap();
        s.reply(outcome);
        s.step(2500);
    }
    pick_test::PickGameStage<BonusNilomar> s;
};

TEST_F(Nilomar, TheBoardLiesRowByRowAndOpensThreeSecondsAfterTheWelcome) {
    s.show();
    // Showing the view is enough to send this request, before any reply. The stage records each
    // one as objectId/bonLevel.
    EXPECT_EQ((std::vector<std::string>{"0/0"}), s.requests);
    const auto board = view()->levels()->board();
    EXPECT_FLOAT_EQ(640.f / 1113 + 1136.f / 51200, board->container()->scaleX());
    EXPECT_FLOAT_EQ(640.f / 1113 - 640.f / 76800, board->container()->scaleY());
    EXPECT_FLOAT_EQ(640.f / 59, view()->levels()->board()->y());
    // Fatal on a mismatch, since the lines below index up to stone 30.
    ASSERT_EQ(30u, stones().size());
    EXPECT_EQ(1, stones()[0]->id());
    EXPECT_LT(stones()[0]->x(), stones()[5]->x()) << "stone 6 at the top right";
    EXPECT_EQ(stones()[0]->y(), stones()[5]->y());
    EXPECT_EQ(stones()[0]->x(), stones()[6]->x()) << "stone 7 starts the second row";
    EXPECT_LT(stones()[0]->y(), stones()[6]->y());
    // Six stones to a row: index 29 is 4 * 6 + 5, the last column of the fifth row, under index 5.
    EXPECT_EQ(stones()[5]->x(), stones()[29]->x());

    s.reply(kBoard);
    EXPECT_EQ(mc::controller::Controller::kWelcome, view()->message()->text()->text());
    // 2900 ms stops just short of the 3 s opening, and the 200 ms further down cross it, so the
    // two checks bracket the moment.
    s.step(2900);
    EXPECT_FALSE(stones()[3]->clickable());
    EXPECT_FALSE(stones()[3]->startAnimation()->isPlaying());
    s.step(200);
    EXPECT_TRUE(stones()[3]->clickable());
    EXPECT_TRUE(stones()[3]->startAnimation()->isPlaying()) << "the intro 3 s after the level";
    // Index 11 is stone 12, and the board is level 1, hence the request 12/1.
    stones()[11]->tap();
    EXPECT_EQ("12/1", s.requests.back());
}

TEST_F(Nilomar, StonesShowTheirContentAndWonAmountsLightTheirPairs) {
    toBoard();
    // The fourth field of a record is the win and the fifth the amount shown: here stone 5 shows
    // 1500 as 1.5K but wins 0.
    pick(5,
         "subGame=BONUS|bonLevel=1|gameState=BonusGameSelectionPending|bonCurrWin=0|"
         "bonSelItm=1,5,BONUS,0,1500|bonWin=0|baseWin=20|denom=0.01");
    EXPECT_EQ("1.5K", stones()[4]->textField()->text());
    EXPECT_EQ(0xFFFFFFu, stones()[4]->textField()->color()) << "a win of 0 lights nothing";
    // The reply repeats the record of stone 5 and adds stone 9 with a win of 1500. Both carry the
    // amount 1500, so the win lights the two of them.
    pick(9,
         "subGame=BONUS|bonLevel=1|gameState=BonusGameSelectionPending|bonCurrWin=1500|"
         "bonSelItm=1,5,BONUS,0,1500;1,9,BONUS,1500,1500|bonWin=1500|baseWin=20|denom=0.01");
    EXPECT_EQ(0xFF9900u, stones()[4]->textField()->color()) << "the one opened earlier";
    EXPECT_EQ(0xFF9900u, stones()[8]->textField()->color()) << "and the one just revealed";
    EXPECT_TRUE(stones()[8]->isMatched());
    EXPECT_EQ("20", view()->score()->baseWinText());
    EXPECT_EQ("1.500", view()->score()->bonusWinText());
    EXPECT_EQ("100.000", view()->score()->creditsText()) << "100000 hundredths at 0.01";

    // No bonSelItm here: the stone's text comes from bonValue, and it counts as matched without a
    // partner.
    pick(10,
         "subGame=MULTIPLIER|bonLevel=1|bonValue=3|gameState=BonusGameSelectionPending|"
         "bonCurrWin=0|denom=0");
    EXPECT_EQ("X3", stones()[9]->textField()->text());
    EXPECT_TRUE(stones()[9]->isMatched());
    EXPECT_EQ("", view()->score()->creditsText()) << "a denomination of 0 shows no count";

    pick(11,
         "subGame=COLLECT|bonLevel=1|gameState=BonusGameSelectionPending|"
         "bonSelItm=1,11,COLLECT,0,200");
    EXPECT_EQ("200", stones()[10]->textField()->text());
    EXPECT_EQ(0xFF0000u, stones()[10]->textField()->color());
    EXPECT_TRUE(stones()[10]->collect());
    EXPECT_TRUE(stones()[11]->clickable()) << "one collect does not end the picking";
}

TEST_F(Nilomar, TheCollectStateEndsWithTheBonusWinOnce) {
    toBoard();
    // Counted after the board has opened, so the request sent on showing is left out of the sums
    // below.
    const std::size_t before = s.requests.size();
    pick(3,
         "subGame=COLLECT|bonLevel=1|gameState=BonusGameCollectPending|bonWin=1234567|"
         "tWin=1234567");
    EXPECT_EQ(before + 2, s.requests.size()) << "the pick and the collect confirmation";
    s.reply("subGame=COLLECT|bonLevel=1|gameState=BonusGameCollectPending|bonWin=1234567");
    EXPECT_EQ(before + 2, s.requests.size()) << "a second collect reply ends nothing twice";
    EXPECT_EQ("Congratulations!\nYou have won 1.234.567 credits.",
              view()->message()->text()->text());
    for (const auto& stone : stones())
        EXPECT_FALSE(stone->clickable());
    // Together with the 2500 ms inside pick(), 5100 ms have passed since the collect reply.
    s.step(2600);
    EXPECT_EQ(1, s.ended);
    EXPECT_FALSE(view()->stage());
    // A long further wait, so that a timer still pending would show up as a second end.
    s.step(6000);
    EXPECT_EQ(1, s.ended);
}

// One resume case: the state put into the reply, the exact list of requests expected, the number
// of ends and the closing text. An empty message skips the text check.
struct Resume {
    const char* state;
    std::vector<std::string> requests;
    int ended;
    const char* message;
};
class NilomarResumed : public Nilomar, public ::testing::WithParamInterface<Resume> {};

TEST_P(NilomarResumed, EachStateSendsItsRequestsAndItsEndOnce) {
    const Resume& r = GetParam();
    // The resume reply comes before show(), so the view is built from a model that already knows
    // its state.
    s.reply(std::string("subGame=BONUS|bonLevel=1|bonWin=1234567|gameState=") + r.state,
            "GameResumed");
    s.show();
    s.step(6000);
    EXPECT_EQ(r.requests, s.requests);
    EXPECT_EQ(r.ended, s.ended);
    if (r.message[0]) {
        EXPECT_EQ(r.message, view()->message()->text()->text());
    }
}

// Only the collect state ends the game, and a board still open for picking sends nothing. The
// resumed text keeps its amount ungrouped, 1234567, unlike the 1.234.567 after a live collect.
INSTANTIATE_TEST_SUITE_P(
    States, NilomarResumed,
    ::testing::Values(Resume{"BonusGameAdvancePending", {"0/0"}, 0, ""},
                      Resume{"BonusGameCollectPending",
                             {"0/0"},
                             1,
                             "Congratulations! You have collected 1234567 credits."},
                      Resume{"BonusGameSelectionPending", {}, 0, ""}));

TEST_F(Nilomar, AResumedBoardReshowsItsPicksAndLightsTheWonOnes) {
    s.reply(
        "subGame=BONUS|bonLevel=1|gameState=BonusGameSelectionPending|"
        "bonSelItm=1,5,BONUS,0,200;1,12,BONUS,200,200;1,20,MULTIPLIER,4,4;"
        "1,21,COLLECT,0,300",
        "GameResumed");
    s.show();
    // The clock has not moved since show(): a resumed board must stand complete at once, without
    // the welcome's wait.
    EXPECT_EQ("200", stones()[4]->textField()->text());
    EXPECT_EQ("200", stones()[11]->textField()->text());
    EXPECT_EQ(0xFF9900u, stones()[4]->textField()->color());
    EXPECT_EQ(0xFF9900u, stones()[11]->textField()->color());
    EXPECT_FALSE(stones()[11]->isMatched()) << "no pair sound on a resume";
    EXPECT_EQ("X4", stones()[19]->textField()->text()) << "the multiplier its record carries";
    EXPECT_EQ("300", stones()[20]->textField()->text());
    EXPECT_EQ(0xFF0000u, stones()[20]->textField()->color());
    // Counted from the COLLECT record alone, as no stone was tapped.
    EXPECT_EQ(1, s.adapter->model()->collectCounter);
    // Stones without a record stay open for picking; those with one are closed.
    EXPECT_TRUE(stones()[0]->clickable());
    EXPECT_FALSE(stones()[4]->clickable());
}

}  // namespace
