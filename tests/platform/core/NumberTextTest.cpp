/*
 * Runs three text-to-number readers over one table so that each row shows where they differ: two
 * accept a numeric prefix, the third wants the whole text to be a number. An empty optional means
 * no number was found. A fourth reader, which reports failure as NaN, is checked after the loop.
 */
#include "platform/core/NumberText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using platform::core::leadingInteger;
using platform::core::leadingNumber;
using platform::core::numberOrNaN;
using platform::core::wholeNumber;

// One row a text: what the lenient prefix readers and the whole-text reader make of it.
TEST(NumberTextTest, EveryReaderOnOneTableOfTexts) {
    // The integer reader stops at the first character that is not a digit, so "-3.5e2" gives -3
    // where the double reader gives -350. Values out of range clamp to INT64_MAX or INT64_MIN for
    // integers and become infinite for doubles.
    struct Case {
        std::string text;
        std::optional<double> leading;
        std::optional<std::int64_t> integer;
        std::optional<double> whole;
    };
    constexpr auto none = std::nullopt;
    for (const Case& c : {
             Case{"0.05", 0.05, 0, 0.05},
             Case{" 12abc", 12, 12, none},
             Case{"-3.5e2x", -350, -3, none},
             Case{"-3.5e2", -350, -3, -350},
             Case{" +7 \t", 7, 7, 7},
             Case{".5", 0.5, none, 0.5},
             Case{"abc", none, none, none},
             Case{"", none, none, none},
             Case{"+", none, none, none},
             Case{"--5", none, none, none},
             Case{"inf", none, none, none},
             Case{"nan", none, none, none},
             Case{"0x10", 0, 0, none},
             Case{"1e999", HUGE_VAL, 1, HUGE_VAL},
             Case{"-1e999", -HUGE_VAL, -1, -HUGE_VAL},
             Case{"1e-999", 0, 1, 0},
             Case{"99999999999999999999", 1e20, INT64_MAX, 1e20},
             Case{"-99999999999999999999", -1e20, INT64_MIN, -1e20},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.leading, leadingNumber(c.text));
        EXPECT_EQ(c.integer, leadingInteger(c.text));
        EXPECT_EQ(c.whole, wholeNumber(c.text));
    }
    // Blank text counts as 0 here, not as a failure.
    EXPECT_EQ(numberOrNaN(" \t"), 0);
    EXPECT_EQ(numberOrNaN(" 2.5 "), 2.5);
    EXPECT_TRUE(std::isnan(numberOrNaN("2.5 EUR")));
}

}  // namespace
