/*
 * Checks that the three value objects hand back what their constructors were given, and what a
 * currency holds when built without arguments. The tests build their own objects, so they share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "vuvizodizav/vo/CurrencyVO.hpp"
#include "vuvizodizav/vo/NewLevelVO.hpp"
#include "vuvizodizav/vo/PromoCodeNotificationVO.hpp"

using namespace vuvizodizav::vo;

TEST(CurrencyVO, Defaults) {
    CurrencyVO currency;
    EXPECT_EQ(currency.code(), "EUR");
    EXPECT_EQ(currency.sign(), "€");
    EXPECT_EQ(currency.string(), "euro");
    EXPECT_EQ(currency.currXcred(), 100);
    EXPECT_EQ(currency.culture(), "de-DE");

    CurrencyVO dollars("USD", "$", "dollar", 1, "en-US");
    EXPECT_EQ(dollars.sign(), "$");
    EXPECT_EQ(dollars.currXcred(), 1);
}

TEST(NewLevelVO, ArgumentsFillFieldsInOrder) {
    NewLevelVO level("Bonus\ncredits", "1.000", "Max bet", "500", "Jubilee", "x2", "7", true,
                     false);
    EXPECT_EQ(level.bonusCreditsTitle, "Bonus\ncredits");
    EXPECT_EQ(level.bonusCreditsAmount, "1.000");
    EXPECT_EQ(level.maxBetLevelBonusTitle, "Max bet");
    EXPECT_EQ(level.maxBetLevelBonusAmount, "500");
    EXPECT_EQ(level.jubileeMultiplierTitle, "Jubilee");
    EXPECT_EQ(level.jubileeMultiplierAmount, "x2");
    EXPECT_EQ(level.level, "7");
    EXPECT_TRUE(level.newPlayerLevel);
    EXPECT_FALSE(level.newGameLevel);
    // The text field keeps "1.000" with its dot, while amountWon() gives the whole number 1000
    // when the tenth argument is left out.
    EXPECT_EQ(level.amountWon(), 1000);
    EXPECT_FALSE(level.levelText.has_value());

    NewLevelVO promo("", "", "", "", "", "", "", false, false, 0);
    // Here the tenth argument is passed as 0 and the amount text is empty; amountWon() must then
    // give 0.
    EXPECT_EQ(promo.amountWon(), 0);
}

TEST(PromoCodeNotificationVO, KeepsTextsAsGiven) {
    PromoCodeNotificationVO notice("1.250", "", "promoCodeInfoValid", "promoCode");
    EXPECT_EQ(notice.amountWon, "1.250");
    EXPECT_EQ(notice.promoAnimationURL, "");
    EXPECT_EQ(notice.infoText, "promoCodeInfoValid");
    EXPECT_EQ(notice.notificationType, "promoCode");
}
