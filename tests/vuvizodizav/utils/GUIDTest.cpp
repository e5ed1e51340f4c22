/*
 * Checks that created identifiers are upper-case hex in five dashed groups, and that two made in a
 * row differ even when clock and random source stand still.
 */
#include "vuvizodizav/utils/GUID.hpp"

#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Random.hpp"
#include "support/ManualTime.hpp"

using vuvizodizav::utils::GUID;

namespace {

// Replaces the process-wide random source for the life of the object. The destructor sets an empty
// source, so later tests do not draw the fixed number.
struct FixedRandom {
    explicit FixedRandom(double value) {
        platform::core::Random::setSource([value] { return value; });
    }
    ~FixedRandom() { platform::core::Random::setSource({}); }
};

}  // namespace

TEST(GUID, UpperCaseHexInGroupsOf8_4_4_4_12) {
    const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    for (int i = 0; i < 20; ++i) {
        auto guid = GUID::create();
        EXPECT_EQ(guid.size(), 36u);
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
    }
}

TEST(GUID, TwoInTheSameMillisecondDiffer) {
    support::ManualTime time(1700000000000);
    {
        // Same time and same random number: only the counter tells them apart.
        FixedRandom random(0.25);
        EXPECT_NE(GUID::create(), GUID::create());
    }
    EXPECT_NE(GUID::create(), GUID::create());
}
