/*
 * Puts an info bar on a 1000 by 500 stage at a fixed local time and checks its texts, its position
 * and the clock after ten minutes of manual time.
 */
#include "vuvizodizav/ui/GameSettingsAndInfoBar.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Clock.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "support/ManualTime.hpp"

namespace {

using vuvizodizav::ui::GameSettingsAndInfoBar;

// Epoch milliseconds at which the local clock reads hour:minute on 1 January 2024.
std::int64_t localTime(int hour, int minute) {
    std::int64_t t = 1704067200000LL + (hour * 60 + minute) * 60000LL;
    // The offset is added, so it counts the minutes from local time to UTC. In a zone one hour
    // ahead it is -60, and 9:05 there becomes 8:05 UTC.
    return t + platform::core::timezoneOffsetMinutes(t) * 60000LL;
}

TEST(InfoBarTest, ClockReadsWithoutALeadingZeroAndTheBarSitsOnTheBottomEdge) {
    support::ManualTime time(localTime(9, 5));
    auto stage = std::make_shared<platform::display::Stage>(1000, 500);
    auto bar = std::make_shared<GameSettingsAndInfoBar>();
    bar->setGameName("Agavor 7");
    stage->addChild(bar);

    EXPECT_EQ(bar->time(), "9:05");
    EXPECT_EQ(bar->rightSideField()->text(), "Agavor 7, 9:05");
    EXPECT_EQ(bar->y(), 475);
    // Works out to 500 + 268.5 - 200 = 568.5.
    EXPECT_FLOAT_EQ(bar->rightSideField()->x(), 1000 / 2 + 500 * 0.537f - 200);

    bar->setCashAmount("12");
    bar->setWinAmount("3");
    // The bet was not set, so its label stays with an empty value.
    EXPECT_EQ(bar->gameInfoField()->text(), "CASH  12    |    BET      |    PAID  3");
    EXPECT_EQ(bar->gameInfoMarkup().find("<p><span class=\"label\">CASH</span>  "), 0u);

    time.advance(10 * 60000);
    EXPECT_EQ(bar->time(), "9:15");
}

}  // namespace
