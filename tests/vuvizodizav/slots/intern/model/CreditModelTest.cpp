/*
 * Exercises CreditModel on its own: the bet and its bounds, lowering the bet, the denominations,
 * the win classes and the conversion between balance units and bet units. The setters feed one
 * shared state that the later calls compute from, which is why the cases set balance and bet
 * credits before asking for a result. Counters on two update signals show which calls announce a
 * change.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Errors.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"

namespace {

using vuvizodizav::slots::intern::model::credits::CreditModel;
using vuvizodizav::slots::intern::model::credits::WinningVO;

TEST(CreditModel, BetStaysWithinTheBoundsAndAnnouncesEveryAssignment) {
    CreditModel m;
    int announced = 0;
    m.updatedBetPerLine().add([&] { ++announced; });
    m.setMinBet(2);
    m.setBet(1);
    EXPECT_EQ(2, m.bet());
    // Converting 1e12 straight to a 32-bit integer is undefined in C++, so the value has to be
    // limited first.
    m.setBet(1e12);  // no maximum: saturates
    EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), m.bet());
    m.setMaxBet(10);
    m.setMaxBet(0);  // ignored
    EXPECT_EQ(10, m.maxBet());
    m.setBet(12.7);
    EXPECT_EQ(10, m.bet());
    EXPECT_TRUE(m.betMaxed());
    // The fraction is cut off, not rounded.
    m.setBet(7.9);
    EXPECT_EQ(7, m.bet());
    // NaN is no usable bet and gives the minimum, 2.
    m.setBet(std::nan(""));
    EXPECT_EQ(2, m.bet());
    // Five calls of setBet make five announcements, also where the value was limited; setting a
    // bound announces nothing.
    EXPECT_EQ(5, announced);
}

TEST(CreditModel, LoweringTheBetFollowsTheBalance) {
    // For betPerLine, betCredits / bet gives the lines played: 50 / 5 = 10, so a bet of 4 costs
    // 40. With 20 in the balance and 10 lines, 20 / 10 = 2. For totalBet the bet is the whole
    // stake, so the balance itself is the limit.
    struct Case {
        const char* type;
        double credits;
        int bet, minBet;
        double betCredits;
        int wantBet;
        double wantBetCredits;
    } cases[] = {
        {"betPerLine", 1000, 5, 1, 50, 4, 40},   // affordable: one step
        {"betPerLine", 20, 10, 1, 100, 2, 20},   // jump to what 10 lines afford
        {"betPerLine", 1, 10, 2, 100, 2, 20},    // balance below min: to min
        {"totalBet", 1000, 30, 10, 30, 20, 20},  // down by min
        {"totalBet", 5, 30, 1, 30, 5, 5},        // jump to the balance
        {"betPerLine", 1000, 1, 1, 10, 1, 10},   // at min: nothing
        {"other", 1000, 5, 1, 50, 5, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " bet " + std::to_string(c.bet));
        CreditModel m;
        m.setMinBet(c.minBet);
        m.setBet(c.bet);
        m.setBetCredits(c.betCredits);
        m.setCredits(c.credits);
        // Set first so that the last check shows it being cleared, also in the rows where the bet
        // stays.
        m.setBetMaxed(true);
        m.decreaseBetPerLine(c.type);
        EXPECT_EQ(c.wantBet, m.bet());
        EXPECT_EQ(c.wantBetCredits, m.betCredits());
        EXPECT_FALSE(m.betMaxed());
    }
}

TEST(CreditModel, DenominationsKeepOrderAndStepBackWhenTheBalanceIsShort) {
    CreditModel m;
    int announced = 0;
    m.updatedCreditValue().add([&] { ++announced; });
    for (double d : {0.05, 0.01, 0.05, 0.1})
        m.addDenomination(d);
    // The second 0.05 is dropped, and the rest keep the order of adding, not of size.
    EXPECT_EQ((std::vector<double>{0.05, 0.01, 0.1}), m.denominationsCollection());
    EXPECT_EQ(0.01, m.minDenomination());
    // An unknown value gives 0 and is not announced.
    EXPECT_EQ(0, m.setDenominationByValue(0.5));
    EXPECT_EQ(0, announced);
    EXPECT_EQ(0.01, m.setDenominationByValue(0.01));
    m.setCredits(100);
    m.setWonCredits(0);
    m.setBetCredits(1);
    // 1 bet unit at 0.1 is 10 balance units: affordable.
    EXPECT_EQ(0.1, m.increaseDenomination());
    EXPECT_EQ(0.1, m.increaseDenomination());  // stays at the last
    m.setCredits(5);
    // At 0.1 the bet of 1 costs 10, more than the 5 in the balance; the entry before it, 0.01,
    // costs 1.
    EXPECT_EQ(0.01, m.increaseDenomination());  // short at the last: one step down
    // Decreasing means one entry back in the list, so here the value goes up from 0.01 to 0.05.
    // The next call is already at the first entry and stays there.
    EXPECT_EQ(0.05, m.decreaseDenomination());
    EXPECT_EQ(0.05, m.decreaseDenomination());
    EXPECT_EQ(7, announced);
}

TEST(CreditModel, WinClassesAreFoundInListOrder) {
    CreditModel m;
    // With no classes at all both lookups give nothing; once the list is filled, an unknown rhythm
    // throws instead.
    EXPECT_FALSE(m.getWinningVOForValue(10));
    EXPECT_FALSE(m.getWinningVoByRhythm("big"));
    m.addWinnings({0, 100, "small", 1});
    m.addWinnings({101, 500, "big", 3, 5});
    m.addWinnings({0, 1000, "huge", 4, 0, WinningVO::WIN_TYPE_TOTAL_WIN});
    m.setBetCredits(10);
    // The win is taken as a percentage of the bet credits: 10 of 10 is 100, the upper end of
    // small, and 10.1 is 101, the lower end of big. Both ends belong to the class.
    EXPECT_EQ("small", m.getWinningVOForValue(10)->rhythm());
    EXPECT_EQ("big", m.getWinningVOForValue(10.1)->rhythm());
    // 100.5 % falls between the line classes: the first total-win class that holds it.
    EXPECT_EQ("huge", m.getWinningVOForValue(10.05)->rhythm());
    // Passing true asks for the total-win classes alone, though small also holds 100 %.
    EXPECT_EQ("huge", m.getWinningVOForValue(10, true)->rhythm());
    EXPECT_FALSE(m.getWinningVOForValue(200));
    // The class big gives its fifth number, 5; huge has 0 there and falls back to its fourth, 4.
    EXPECT_EQ(5, m.getWinningVoByRhythm("big")->duration1());
    EXPECT_EQ(4, m.getWinningVoByRhythm("huge")->duration1());
    try {
        m.getWinningVoByRhythm("bonus");
        ADD_FAILURE();
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ("winning is missing for : bonus", e.what());
    }
}

TEST(CreditModel, BalanceInBetUnitsUsesTheCurrencysMultiplier) {
    CreditModel m;
    // The first denomination added becomes the current one without a call of
    // setDenominationByValue.
    m.addDenomination(0.05);
    m.setCredits(1000);
    // 1000 / (0.05 x 100) = 200; with 50 units, 1000 / 2.5 = 400.
    EXPECT_EQ(200, m.creditsWithDenomination());  // default 100 units per currency unit
    m.setCurrency({"$", "USD", "dollar", 50, "en-US"});
    EXPECT_EQ(400, m.creditsWithDenomination());
    m.setBetCredits(25);
    // 25 x 0.05 x 100 = 125: the 50 set above changes the balance in bet units but not this
    // amount.
    EXPECT_DOUBLE_EQ(125, m.betCreditsWithDenomination());
    m.setWonCredits(0);
    EXPECT_FALSE(m.insufficientBalance());
    // Money in whole balance units: 3 x 0.05 x 100 is 15, not 15.000000000000002.
    m.setBetCredits(3);
    EXPECT_EQ(15, m.betCreditsWithDenomination());
    // A balance equal to the bet is enough.
    m.setCredits(15);
    EXPECT_FALSE(m.insufficientBalance());
    m.setCredits(14);
    EXPECT_TRUE(m.insufficientBalance());
    m.setCredits(1000);
    // 1000 / (0.05 x 1) = 20000. Used as they are, 0 would make the divisor 0 and 0.5 would give
    // 40000.
    for (double odd : {0.0, 0.5, -100.0, CreditModel::NaN}) {
        m.setCurrency({"$", "USD", "dollar", odd, "en-US"});
        EXPECT_EQ(20000, m.creditsWithDenomination()) << odd << " counts as 1";
    }
}

}  // namespace
