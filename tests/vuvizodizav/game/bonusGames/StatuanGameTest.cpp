// The lucky-shells game on its own bonus layer: its pyramid, what each reply shows and sends,
// its end and its resume, on the manual clock.
#include <gtest/gtest.h>

#include "PickGameStage.hpp"
#include "platform/display/MovieClip.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gameSignal/GameSignal.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Game.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanController.hpp"
#include "vuvizodizav/slots/bonus/BonusStatuan.hpp"

namespace {

namespace sm = vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile;
using vuvizodizav::game::bonusGames::slotGames::gameSignal::GameSignal;
using vuvizodizav::slots::bonus::BonusStatuan;

// A reply that waits for a pick on level 1 and offers its whole row, ids 1 to 7. Tests that need
// the lowest level open start from it.
const char* kLevel1 =
    "subGame=SelectionBonus|bonLevel=1|gameState=BonusGameSelectionPending|"
    "bonObject=1;2;3;4;5;6;7|denom=0.01|baseWin=20|bonWin=0";

// Drives the view through a staged adapter: replies go in as text, time moves in steps of
// milliseconds, and sent requests are read back from s.requests as "id/level". A pick of shell 3
// on level 1 reads "3/1", while "0/0" is what start, advance and collect send.
class Statuan : public ::testing::Test {
  protected:
    std::shared_ptr<sm::Game> view() {
        return std::static_pointer_cast<sm::Game>(s.adapter->game());
    }
    // The level number is the index itself, so level 1 sits at index 1 and index 0 is not used
    // here.
    std::shared_ptr<sm::views::Level> level(int n) {
        return view()->levels()->levels()[std::size_t(n)];
    }
    // Ids run on from row to row, seven to a level. Id 10 gives (10 - 1) / 7 + 1 = level 2 and (10
    // - 1) % 7 = index 2, the third shell of that row.
    std::shared_ptr<sm::views::StatuanLevelObject> shell(int id) {
        return level((id - 1) / 7 + 1)->shells()[std::size_t((id - 1) % 7)];
    }
    // Walks the 42 ids of the six rows in rising order, so the result can be compared directly
    // with a written list.
    std::vector<int> clickable() {
        std::vector<int> ids;
        for (int id = 1; id <= 42; ++id)
            if (shell(id)->clickable())
                ids.push_back(id);
        return ids;
    }
    std::string message() { return view()->levels()->message()->text()->text(); }
    // Shown with a resumed reply, as the host starts a game left inside its bonus.
    void resume(const std::string& response) {
        // The reply is handled before the game joins the stage, so the view first appears with the
        // resumed state already in place. This is the reverse of show() followed by a reply.
        s.layer->start();
        s.adapter->setDisplayFramework(s.layer);
        s.reply(response, "GameResumed");
        s.layer->stage().addChild(s.adapter->game());
    }
    pick_test::PickGameStage<BonusStatuan> s;
};

TEST_F(Statuan, SixRowsOfSevenShellsWithTheFirstLevelLowestAndOpenedTwoSecondsAfterItsReply) {
    EXPECT_TRUE(s.requests.empty()) << "nothing before the view is shown";
    s.show();
    EXPECT_EQ((std::vector<std::string>{"0/0"}), s.requests);
    EXPECT_TRUE(view()->levels()->message()->visible()) << "the welcome before any reply";
    EXPECT_EQ(sm::StatuanController::kWelcome, message());
    for (int n = 1; n <= 6; ++n)
        ASSERT_EQ(7u, level(n)->shells().size());
    EXPECT_EQ(10, shell(10)->id());
    EXPECT_LT(shell(1)->x(), shell(7)->x()) << "left to right";
    EXPECT_GT(level(1)->y(), level(2)->y()) << "level 1 the lowest";
    // Higher levels have a smaller y, so the distance between two neighbouring rows equals one
    // row's height when there is neither gap nor overlap.
    EXPECT_NEAR(level(2)->y() - level(3)->y(), level(2)->height(), 0.5) << "the rows touch";
    const auto stack = view()->levels()->stack();
    EXPECT_NEAR(0.85f * 640, stack->height(), 1);
    EXPECT_FLOAT_EQ(1136.f / 2, stack->x());

    s.reply(kLevel1);
    EXPECT_EQ(sm::StatuanController::kWelcome, message());
    // The two steps bracket the 2 s mark: nothing is clickable at 1980 ms, the whole row is at
    // 2020 ms.
    s.step(1980);
    EXPECT_TRUE(clickable().empty());
    s.step(40);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7}), clickable());
    EXPECT_FLOAT_EQ(1, level(1)->row()->scaleX()) << "not enlarged yet";
    // Now at 3020 ms, just after the enlarging began, so the scale is only known to be above 1. At
    // 4120 ms it has reached its final 1.35.
    s.step(1000);
    EXPECT_GT(level(1)->row()->scaleX(), 1.f) << "enlarged from 3 s";
    s.step(1100);
    EXPECT_FLOAT_EQ(1.35f, level(1)->row()->scaleX());
    EXPECT_FALSE(view()->levels()->message()->visible()) << "the welcome faded out";
}

TEST_F(Statuan, OnlyTheOfferedShellsTakeTouchesAndAnAnimationEnablesNothing) {
    s.show();
    s.reply("subGame=SelectionBonus|bonLevel=1|gameState=BonusGameSelectionPending|bonObject=3;5");
    s.step(2100);
    EXPECT_EQ((std::vector<int>{3, 5}), clickable());
    // The tap sends its request and closes the other offered shell too, before a reply arrives, so
    // a second pick cannot follow the first.
    shell(3)->tap();
    EXPECT_EQ("3/1", s.requests.back());
    EXPECT_TRUE(clickable().empty());
    s.reply(
        "subGame=BONUS|bonLevel=1|gameState=BonusGameSelectionPending|bonCurrWin=2500|"
        "bonObject=|bonSelItm=1,3,BONUS,2500,2500|bonWin=2500");
    // Long enough for the opening animation to finish. The reply offers no ids, so a row that
    // became clickable again could only come from the animation.
    s.step(4000);
    EXPECT_EQ("2.5K", shell(3)->textField()->text());
    EXPECT_EQ(0xFFFFFFu, shell(3)->textField()->color());
    EXPECT_TRUE(clickable().empty()) << "the end of the opening enables nothing";
    GameSignal::dispatch(GameSignal::ENABLE_ID_CLICK, nullptr, std::string("3"));
    EXPECT_FALSE(shell(3)->clickable()) << "never once picked";
    // Shell 10 belongs to level 2 and was never offered by a reply; the signal alone enables it.
    // That shows the refusal for shell 3 comes from its having been picked.
    GameSignal::dispatch(GameSignal::ENABLE_ID_CLICK, nullptr, std::string("10"));
    EXPECT_EQ(std::vector<int>{10}, clickable());
}

TEST_F(Statuan, AnAdvanceShowsGreenAsksForTheNextLevelAtOnceAndThatLevelOpens) {
    s.show();
    s.reply(kLevel1);
    s.step(3100);
    shell(4)->tap();
    // Drops the requests of the start and the pick, so the check below sees just what the advance
    // reply causes.
    s.requests.clear();
    s.reply(
        "subGame=ADVANCE|bonLevel=2|gameState=BonusGameAdvancePending|bonCurrWin=2500|"
        "bonSelItm=1,4,ADVANCE,2500,2500|bonWin=2500|denom=0.01");
    EXPECT_EQ((std::vector<std::string>{"0/0"}), s.requests) << "the advance at once";
    s.step(2500);
    EXPECT_EQ("2.5K", shell(4)->textField()->text());
    EXPECT_EQ(0x00FF00u, shell(4)->textField()->color());
    // The reply to the advance repeats the pick of shell 4 in its record and offers the seven ids
    // of level 2, which open after the same 2 s as level 1 did.
    s.reply(
        "subGame=SelectionBonus|bonLevel=2|gameState=BonusGameSelectionPending|"
        "bonObject=8;9;10;11;12;13;14|bonSelItm=1,4,ADVANCE,2500,2500|bonWin=2500");
    s.step(2100);
    EXPECT_EQ((std::vector<int>{8, 9, 10, 11, 12, 13, 14}), clickable());
    s.step(2100);
    EXPECT_FLOAT_EQ(1.35f, level(2)->row()->scaleX());
    EXPECT_FLOAT_EQ(1, level(1)->row()->scaleX()) << "level 1 shrank back";
    // The stack has six rows, so child index 5 is the last one, drawn over its neighbours while
    // enlarged.
    EXPECT_EQ(level(2), view()->levels()->stack()->getChildAt(5)) << "to the front";
}

TEST_F(Statuan, AMultiplierRefreshesTheScoreAtOnceAndTheScoreCountsCredits) {
    s.show();
    s.reply(
        "subGame=SelectionBonus|bonLevel=1|gameState=BonusGameSelectionPending|bonObject=1|"
        "denom=0.5|baseWin=300|bonWin=8600",
        "PlayGame", "100000");
    const auto score = view()->levels()->score();
    // The balance is taken in hundredths and divided by the denomination: 100000 / 100 / 0.5 =
    // 2000 credits, shown with a dot between thousands. The wins are already credits and are only
    // grouped.
    EXPECT_EQ("2.000", score->credits()->text());
    EXPECT_EQ("300\n8.600", score->wins()->text());
    s.step(2100);
    shell(1)->tap();
    s.reply(
        "subGame=MULTIPLIER|bonLevel=1|gameState=BonusGameSelectionPending|bonValue=2|"
        "bonSelItm=1,1,MULTIPLIER,0,x2|denom=0|baseWin=300|bonWin=17200",
        "PlayGame", "100000");
    // No time has passed since the reply. The score does not wait for the shell, whose "x2" is
    // checked after 1.5 s.
    EXPECT_EQ("300\n17.200", score->wins()->text()) << "at once";
    EXPECT_EQ("", score->credits()->text()) << "no count at a denomination of 0";
    s.step(1500);
    EXPECT_EQ("x2", shell(1)->textField()->text());
}

TEST_F(Statuan, ACollectEndsTheBonusOnceWithItsWinInTheEndMessage) {
    s.show();
    s.reply(kLevel1);
    s.step(3100);
    shell(2)->tap();
    s.requests.clear();
    const std::string collect =
        "subGame=COLLECT|bonLevel=1|gameState=BonusGameCollectPending|bonCurrWin=0|"
        "bonSelItm=1,2,COLLECT,0,0|bonWin=9876123";
    s.reply(collect);
    EXPECT_EQ((std::vector<std::string>{"0/0"}), s.requests) << "the collect at once";
    // Together with the next step this brackets 2 s after the reply: the end message is absent at
    // 1900 ms and present at 2100 ms.
    s.step(1900);
    EXPECT_NE("Congratulations! You have collected\n9.876.123 credits.", message());
    s.step(200);
    EXPECT_EQ("Congratulations! You have collected\n9.876.123 credits.", message());
    EXPECT_EQ("COLLECT\n0", shell(2)->textField()->text());
    EXPECT_EQ(0xFF0000u, shell(2)->textField()->color());
    // A repeat of the same reply, 2.1 s after the first. It must neither send another collect nor
    // restart the countdown: the end comes between 4900 and 5100 ms, counted from the first reply.
    s.reply(collect);
    s.step(2800);
    EXPECT_EQ(0, s.ended);
    s.step(200);
    EXPECT_EQ(1, s.ended) << "5 s after the reply";
    EXPECT_EQ(1u, s.requests.size()) << "a second collect reply sends nothing";
    // Passes the moment 5 s after the repeated reply, where a second countdown would have ended
    // the bonus again.
    s.step(6000);
    EXPECT_EQ(1, s.ended) << "and ends nothing twice";
}

TEST_F(Statuan, AResumeInTheCollectStateCollectsOnceAndEndsOnce) {
    resume(
        "subGame=bonusGame|bonLevel=2|gameState=BonusGameCollectPending|bonWin=9876123|"
        "bonSelItm=1,4,ADVANCE,500,500;2,9,COLLECT,0,0");
    // Sent while the resumed reply is handled, before the clock moves.
    EXPECT_EQ((std::vector<std::string>{"0/0"}), s.requests);
    s.step(2100);
    // A resumed collect writes the win without grouping and on one line, unlike the message after
    // a live collect.
    EXPECT_EQ("Congratulations! You have collected 9876123 credits.", message());
    EXPECT_EQ("COLLECT\n0", shell(9)->textField()->text());
    s.step(3000);
    EXPECT_EQ(1, s.ended);
    s.step(6000);
    EXPECT_EQ(1, s.ended);
    EXPECT_EQ(1u, s.requests.size());
}

TEST_F(Statuan, AResumeWaitingForAnAdvanceSendsExactlyOne) {
    resume(
        "subGame=bonusGame|bonLevel=2|gameState=BonusGameAdvancePending|bonWin=500|"
        "bonSelItm=1,4,ADVANCE,500,500");
    // Well past the opening and ending times used elsewhere, so a repeated advance would show up
    // in the list.
    s.step(6000);
    EXPECT_EQ((std::vector<std::string>{"0/0"}), s.requests);
}

TEST_F(Statuan, AResumeInSelectionShowsThePicksAgainAndOpensTheRestOfItsLevel) {
    // Records are separated by semicolons and begin with level, shell id and kind. Shell 10 has 0
    // and 1500 as its last two fields and shows "1.5K", so its label comes from the last one.
    resume(
        "subGame=bonusGame|bonLevel=3|gameState=BonusGameSelectionPending|bonWin=3000|"
        "bonSelItm=1,3,MULTIPLIER,0,x3;2,10,BONUS,0,1500;2,12,ADVANCE,500,500;3,16,BONUS,0,"
        "1000|bonObject=15;17;18;19;20;21");
    EXPECT_TRUE(s.requests.empty());
    EXPECT_EQ("1.5K", shell(10)->textField()->text());
    EXPECT_TRUE(shell(10)->textField()->visible());
    // Checked without a time step: resumed picks appear dimmed and on their last frame at once,
    // with no opening animation played.
    EXPECT_FLOAT_EQ(0.4f, shell(10)->movieClip()->alpha());
    EXPECT_EQ(shell(10)->movieClip()->numFrames() - 1, shell(10)->movieClip()->currentFrame());
    EXPECT_EQ("X3", shell(3)->textField()->text()) << "the multiplier its record carries";
    EXPECT_EQ(0x00FF00u, shell(12)->textField()->color());
    EXPECT_EQ(sm::StatuanController::kWelcome, message());
    s.step(1100);
    EXPECT_GT(level(3)->row()->scaleX(), 1.f) << "enlarged at once";
    // 3100 ms after the resume. The offered ids leave out 16, which was already picked on this
    // level.
    s.step(2000);
    EXPECT_EQ((std::vector<int>{15, 17, 18, 19, 20, 21}), clickable()) << "after 3 s";
    GameSignal::dispatch(GameSignal::ENABLE_LEVEL_CLICK, nullptr, std::string("2"));
    EXPECT_EQ((std::vector<int>{15, 17, 18, 19, 20, 21}), clickable())
        << "a second level enabling changes nothing";
    shell(17)->tap();
    EXPECT_EQ("17/3", s.requests.back());
}

TEST_F(Statuan, LevelsOutsideTheBoardChangeNothing) {
    s.show();
    // The signal alone raises level 4, without a reply, which gives the checks below a known front
    // row.
    GameSignal::dispatch(GameSignal::SHOW_LEVEL, nullptr, std::string("4"));
    s.step(1100);
    // The nearest numbers on both sides of levels 1 to 6, and text without a number.
    for (const char* outside : {"0", "7", ""})
        GameSignal::dispatch(GameSignal::SHOW_LEVEL, nullptr, std::string(outside));
    // Time enough for level 4 to have shrunk back, had one of the signals been taken as a change
    // of level.
    s.step(1100);
    EXPECT_FLOAT_EQ(1.35f, level(4)->row()->scaleX());
    EXPECT_EQ(level(4), view()->levels()->stack()->getChildAt(5));
}

}  // namespace
