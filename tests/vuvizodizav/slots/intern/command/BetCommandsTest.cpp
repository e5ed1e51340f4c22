/*
 * Checks how the bet, the number of lines and the denomination react to the player's requests and
 * to the balance. Each case builds a fresh RulesRig, sets the money and the lines, dispatches one
 * or more signals and reads the models and the event log. Nothing here moves the clock, so the
 * logged times are all 0s and the order of entries is what counts. Setup order matters:
 * denominations come before credits, and limits before the bet.
 */
#include <gtest/gtest.h>

#include "vuvizodizav/slots/intern/RulesRig.hpp"

namespace {

using namespace rules_test;
using cmd::CollectCreditsCommand;
using cmd::RequestMaxBetCommand;
using intern::command::credits::vo::RequestMaxBetVO;

// A game at denomination 0.01 with the default currency: one balance unit per bet unit.
void money(RulesRig& rig, double betUnits) {
    rig.denominations({0.01}, 0.01);
    rig.credits->setCredits(betUnits);
    rig.credits->setWonCredits(0);
}

// The new total must be strictly below the balance. With 10 lines, going from bet 4 to 5 costs 50:
// a balance of 51 allows it, 50 does not. In the total bet game 40 goes to 60, and 90 ends at the
// maximum of 100.
TEST(IncreaseBet, StepsOnlyWhileTheBalanceIsAboveTheNewTotal) {
    struct Row {
        const char* type;
        int lines, bet, minBet, maxBet;
        double balance;
        int wantBet;
        double wantTotal;
    } rows[] = {
        {"betPerLine", 10, 4, 1, 10, 51, 5, 50},
        {"betPerLine", 10, 4, 1, 10, 50, 4, 40},       // exactly the new total: refused
        {"betPerLine", 10, 10, 1, 10, 1000, 10, 100},  // at the maximum
        {"totalBet", 1, 40, 20, 100, 1000, 60, 60},
        // The model holds the bet at its maximum, and the total with it.
        {"totalBet", 1, 90, 20, 100, 1000, 100, 100},
    };
    for (const Row& r : rows) {
        RulesRig rig(r.type);
        money(rig, r.balance);
        rig.lines(r.lines);
        rig.credits->setMinBet(r.minBet);
        rig.credits->setMaxBet(r.maxBet);
        rig.credits->setBet(r.bet);
        // In a total bet game the bet is the whole stake, otherwise it is multiplied by the lines:
        // 4 on 10 lines is 40.
        rig.credits->setBetCredits(r.type == std::string("totalBet") ? r.bet : r.bet * r.lines);
        // The rig does not map IncreaseBet, so without this the dispatch would change nothing.
        rig.context->commandMap()
            .map<sig::betPerLine::IncreaseBet>()
            .toCommand<cmd::IncreaseBetCommand>();
        rig.dispatch<sig::betPerLine::IncreaseBet>();
        EXPECT_EQ(rig.credits->bet(), r.wantBet) << r.type << " " << r.bet << " " << r.balance;
        EXPECT_EQ(rig.credits->betCredits(), r.wantTotal) << r.type << " " << r.bet;
    }
}

// With 15 units and a smallest bet of 1, twenty lines are too many, so 15 lines are played at 1.
// In the total bet game 330 units with a minimum of 50 give 300, the largest multiple of 50 that
// fits. With 5000 units the maximum bet is the limit.
TEST(RequestMaxBet, TheLargestAffordableBetAndLineCount) {
    struct Row {
        const char* type;
        bool max;
        int lines, bet, minBet, maxBet;
        double balance;
        int wantBet;
        const char* wantLine;
        bool noCredits;
    } rows[] = {
        {"betPerLine", true, 20, 1, 1, 10, 15, 1, "15", false},
        {"totalBet", true, 20, 50, 50, 1000, 330, 300, "20", false},
        {"betPerLine", true, 20, 1, 1, 10, 5000, 10, "20", false},
        {"totalBet", true, 20, 50, 50, 1000, 5000, 1000, "20", false},
        // Below one bet unit: the smallest bet on one line, and the no-credits road.
        {"betPerLine", true, 20, 3, 1, 10, 0.5, 1, "1", true},
        {"betPerLine", true, 20, 3, 1, 10, -40, 1, "1", true},
        {"totalBet", true, 20, 500, 50, 1000, 10, 50, "1", true},
        {"betPerLine", false, 20, 5, 1, 10, 5000, 1, "1", false},
        {"totalBet", false, 20, 500, 50, 1000, 5000, 50, "7", false},
    };
    for (const Row& r : rows) {
        RulesRig rig(r.type);
        money(rig, r.balance);
        rig.lines(r.lines);
        rig.winLines->setWinLineById(r.max ? std::to_string(r.lines) : "7");
        rig.credits->setMinBet(r.minBet);
        rig.credits->setMaxBet(r.maxBet);
        rig.credits->setBet(r.bet);
        rig.context->commandMap()
            .map<sig::credits::RequestMaxBet>()
            .toCommand<RequestMaxBetCommand>();
        // Drops whatever the setup logged, so the counts and the last entry below belong to the
        // request.
        rig.events.clear();
        // The last two flags are opposites, so a row asks for either the maximum or the minimum
        // bet.
        rig.dispatch<sig::credits::RequestMaxBet>(
            std::make_shared<RequestMaxBetVO>(true, r.max, !r.max));
        const std::string why = std::string(r.type) + " " + std::to_string(r.balance);
        EXPECT_EQ(rig.credits->bet(), r.wantBet) << why;
        EXPECT_EQ(rig.winLines->actualWinLineId(), r.wantLine) << why;
        const bool noCredits = std::count(rig.events.begin(), rig.events.end(), "0s NoMoreCredits");
        EXPECT_EQ(noCredits, r.noCredits) << why;
        // The spin request comes last even in the rows that ran out of credits.
        EXPECT_EQ(rig.events.back(), "0s RequestSpin") << why;
        if (!r.max && r.type == std::string("totalBet")) {
            EXPECT_EQ(rig.credits->betCredits(), 50) << "the min bet's total, lines kept";
        }
    }
}

TEST(CheckCredits, LowersDenominationThenBetThenLines) {
    {
        // Bet 5 on 10 lines costs 50. At denomination 0.01 the balance is worth 30 units, still
        // too few, so the bet falls to 30 / 10 = 3. The total of 30 then fits exactly and the ten
        // lines stay.
        RulesRig rig;
        rig.denominations({0.01, 0.05}, 0.05);
        rig.credits->setCredits(30);
        rig.credits->setWonCredits(0);
        rig.credits->setMinBet(1);
        rig.lines(10);
        rig.credits->setBet(5);
        rig.credits->setBetCredits(50);
        rig.dispatch<sig::credits::CheckCredits>();
        EXPECT_EQ(rig.credits->denomination(), 0.01);
        EXPECT_EQ(rig.credits->bet(), 3);
        EXPECT_EQ(rig.credits->betCredits(), 30);
        EXPECT_TRUE(rig.slots->isAutoSet());
        EXPECT_EQ(rig.events, (std::vector<std::string>{"0s CheckCredits"}));
    }
    {
        // One denomination and a bet already at its minimum leave just the lines to lower. Even
        // one line costs 1 against a balance of 0.5, hence NoMoreCredits.
        RulesRig rig;
        rig.denominations({0.01}, 0.01);
        rig.credits->setCredits(0.5);
        rig.credits->setWonCredits(0);
        rig.credits->setMinBet(1);
        rig.lines(10);
        rig.credits->setBet(1);
        rig.credits->setBetCredits(10);
        rig.dispatch<sig::credits::CheckCredits>();
        EXPECT_EQ(rig.winLines->actualWinLineId(), "1");
        EXPECT_EQ(rig.credits->betCredits(), 1);
        EXPECT_EQ(rig.events, (std::vector<std::string>{"0s NoMoreCredits", "0s CheckCredits"}))
            << "its command runs before the listeners";
    }
    {
        RulesRig rig;
        money(rig, 1000);
        rig.lines(10);
        rig.credits->setBet(1);
        rig.credits->setBetCredits(10);
        rig.dispatch<sig::credits::CheckCredits>();
        EXPECT_FALSE(rig.slots->isAutoSet()) << "an affordable bet changes nothing";
    }
}

// The count-up's length goes by the number of digits in the win: up to three take 1 s, 1000 and
// 1234567 both take 2 s, and eight digits take 3 s.
TEST(Collect, CountsUpForTheWinsDigitsAndIsReadyAtOnce) {
    struct Row {
        double won, seconds;
    } rows[] = {{0, 1}, {999, 1}, {1000, 2}, {1234, 2}, {1234567, 2}, {12345678, 3}};
    for (const Row& r : rows)
        EXPECT_EQ(CollectCreditsCommand::countUpSeconds(r.won), r.seconds) << r.won;

    RulesRig rig;
    money(rig, 10);
    rig.replyBalance(4200);
    rig.credits->setWonCredits(1500);
    rig.dispatch<sig::credits::CollectCredits>();
    // The target is the balance from the reply, not the local 10 plus the win; 1500 has four
    // digits, so it takes 2 s. The clock has not moved, so ReadyToSpin below does not wait for the
    // count-up to finish.
    EXPECT_EQ(rig.countUps, (std::vector<std::pair<double, double>>{{2, 4200}}));
    EXPECT_EQ(rig.events, (std::vector<std::string>{"0s ReadyToSpin", "0s CheckCredits"}));

    rig.events.clear();
    // Set spinning before the count-up completes, so that ReadyToSpin must be missing from the
    // events that follow.
    rig.reels.manager().startSpinning();
    rig.dispatch<sig::credits::TweenCreditsComplete>();
    EXPECT_EQ(rig.events, (std::vector<std::string>{"0s CheckCredits", "0s TestAutoPlay",
                                                    "0s CheckCredits", "0s PlayCollectSound"}))
        << "reels spinning: not ready";
}

// Adding a line needs a balance strictly above the new total, and the count stays between the
// first and the last line.
TEST(WinLineCount, PlusNeedsTheBalanceAndBothEndsHold) {
    RulesRig rig;
    money(rig, 30);
    rig.lines(3);
    rig.credits->setBet(10);
    rig.winLines->setWinLineById("2");
    rig.dispatch<sig::winLine::IncreaseWinLine>();
    EXPECT_EQ(rig.winLines->actualWinLineId(), "2") << "30 is not above 10 x 3";
    EXPECT_TRUE(rig.winLines3D->calls.empty());

    rig.credits->setCredits(100);
    rig.dispatch<sig::winLine::IncreaseWinLine>();
    rig.dispatch<sig::winLine::IncreaseWinLine>();
    EXPECT_EQ(rig.winLines->actualWinLineId(), "3");
    EXPECT_TRUE(rig.winLines->linesMaxed());
    EXPECT_EQ(rig.credits->betCredits(), 30);
    EXPECT_EQ(rig.winLines3D->calls, (std::vector<std::string>{"show 3 11111 3", "show 3 11111 3"}))
        << "at the maximum the same line is previewed again";

    // One step more than there is room for: 3 goes to 2, then 1, and the third leaves it at 1,
    // with a total of 10 x 1.
    for (int i = 0; i < 3; ++i)
        rig.dispatch<sig::winLine::DecreaseWinLine>();
    EXPECT_EQ(rig.winLines->actualWinLineId(), "1");
    EXPECT_EQ(rig.credits->betCredits(), 10);
}

}  // namespace
