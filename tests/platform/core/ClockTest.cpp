/*
 * Checks the conversion of epoch milliseconds to local date fields and the zone offset, under time
 * zones set through TZ. Each zone lives in its own scope, so the former value is back before the
 * next one starts.
 */
#include "platform/core/Clock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using platform::core::timezoneOffsetMinutes;
using platform::core::toLocalDateTime;

namespace {

// Sets TZ for one test and restores the previous value.
class ScopedTz {
  public:
    explicit ScopedTz(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            // Copied, since setenv may invalidate the pointer that getenv returned. An empty
            // optional means TZ was not set, which differs from set but empty.
            old_ = old;
        }
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again; the destructor needs the same call after restoring
        // it.
        tzset();
    }
    ~ScopedTz() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

// 2021-03-04 05:06:07.089 UTC, a Thursday.
constexpr std::int64_t kInstant = 1614834367089;

TEST(ClockTest, LocalDateTimeAndOffsetFollowTheTimeZone) {
    {
        ScopedTz tz("UTC0");
        const auto t = toLocalDateTime(kInstant);
        EXPECT_EQ(t.year, 2021);
        EXPECT_EQ(t.month, 3);
        EXPECT_EQ(t.day, 4);
        EXPECT_EQ(t.hour, 5);
        EXPECT_EQ(t.minute, 6);
        EXPECT_EQ(t.second, 7);
        EXPECT_EQ(t.millisecond, 89);
        // Weekdays count from Sunday = 0, while months count from 1.
        EXPECT_EQ(t.weekday, 4);
        EXPECT_EQ(timezoneOffsetMinutes(kInstant), 0);
    }
    {
        // POSIX TZ strings give the hours to add to local time to reach UTC, hence the minus for
        // the east: 05:06 + 5:30 = 10:36.
        ScopedTz tz("XST-5:30");  // 5:30 east of UTC: local is ahead, the offset negative
        const auto t = toLocalDateTime(kInstant);
        EXPECT_EQ(t.hour, 10);
        EXPECT_EQ(t.minute, 36);
        EXPECT_EQ(timezoneOffsetMinutes(kInstant), -330);
    }
    {
        ScopedTz tz("YST8");  // west of UTC: the day before
        const auto t = toLocalDateTime(kInstant);
        // 05:06 minus 8 hours is 21:06 on Wednesday the 3rd.
        EXPECT_EQ(t.day, 3);
        EXPECT_EQ(t.hour, 21);
        EXPECT_EQ(t.weekday, 3);
        EXPECT_EQ(timezoneOffsetMinutes(kInstant), 480);
    }
}

TEST(ClockTest, MillisecondsBeforeTheEpochFloor) {
    ScopedTz tz("UTC0");
    // Division that truncates would give second 0 and millisecond -1; rounding down gives
    // 23:59:59.999.
    const auto t = toLocalDateTime(-1);
    EXPECT_EQ(t.year, 1969);
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.millisecond, 999);
}

TEST(ClockTest, SystemClockIsEpochMilliseconds) {
    platform::core::SystemClock clock;
    const auto now = clock.nowMs();
    // std::time counts whole seconds, so the two may differ by up to a second even without delay.
    EXPECT_NEAR(static_cast<double>(now), static_cast<double>(std::time(nullptr)) * 1000.0, 5000.0);
}

}  // namespace
