/*
 * Exercises a locale-aware number formatter in both directions: a value to text with grouping and
 * a limit on fraction digits, and text back to a value. Two tables drive the main tests, and each
 * row builds its own formatter, so no digit setting carries over to the next row. The remaining
 * tests cover the default digit count, non-finite values, text without digits, a round trip and
 * rejected arguments.
 */
#include "platform/core/NumberFormatter.hpp"

#include "platform/core/Errors.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::core::NumberFormatter;

// digits is an upper limit, not a fixed width: with 2, the value 123.456 prints as "123,46" but 1
// prints as plain "1".
struct FormatCase {
    const char* locale;
    int digits;
    double value;
    const char* expected;
};

TEST(NumberFormatterTest, FormatsByLocaleGroupingAndFractionDigits) {
    // Ties round away from zero on both sides: 1234567.5 goes up to 1.234.568 and -1234.5 goes
    // down to -1.235, where rounding to even would have given -1.234.
    const FormatCase cases[] = {
        {"de_DE", 2, 99999, "99.999"},
        {"de_DE", 2, 123.456, "123,46"},
        {"de_DE", 2, 1, "1"},
        {"de_DE", 2, 1.5, "1,5"},  // trailing zeros dropped
        {"de_DE", 0, 1234567, "1.234.567"},
        {"de_DE", 0, 1234567.5, "1.234.568"},
        {"de_DE", 0, 999.5, "1.000"},  // carry into a new group
        {"de_DE", 2, 1.005, "1,01"},   // rounds the decimal text, not the binary value
        {"de_DE", 2, 0.999, "1"},
        {"de_DE", 0, -1234.5, "-1.235"},
        {"de_DE", 0, -0.4, "0"},  // no "-0"
        {"de_DE", 0, 0, "0"},
        {"de_DE", 0, 1e15, "1.000.000.000.000.000"},
        {"en-US", 0, 1234567, "1,234,567"},
        {"en-US", 3, 12.3456, "12.346"},
        {"en-US", 2, 100, "100"},
        {"en_US", 0, 12050, "12,050"},
    };
    for (const auto& c : cases) {
        NumberFormatter f(c.locale);
        f.setFractionalDigits(c.digits);
        EXPECT_EQ(f.formatNumber(c.value), c.expected)
            << c.locale << " " << c.digits << " " << c.value;
    }
}

TEST(NumberFormatterTest, DefaultsToTwoFractionDigits) {
    NumberFormatter f("de_DE");
    EXPECT_EQ(f.fractionalDigits(), 2);
    EXPECT_EQ(f.formatNumber(2.0 / 3.0), "0,67");
}

TEST(NumberFormatterTest, NonFiniteValuesHaveFixedTexts) {
    NumberFormatter f("de_DE");
    EXPECT_EQ(f.formatNumber(std::nan("")), "NaN");
    EXPECT_EQ(f.formatNumber(INFINITY), "Infinity");
    EXPECT_EQ(f.formatNumber(-INFINITY), "-Infinity");
}

struct ParseCase {
    const char* locale;
    const char* text;
    double expected;
};

TEST(NumberFormatterTest, ParsesTheFirstNumberInTheText) {
    // Text before the number is skipped and text after it is ignored, so a suffix does not scale
    // the result: "123,46K" is 123.46, not 123460.
    const ParseCase cases[] = {
        {"de_DE", "1.234.567", 1234567},
        {"de_DE", "123,46K", 123.46},
        {"de_DE", "1M", 1},
        {"de_DE", "  -1.234,5 credits", -1234.5},
        {"de_DE", "12,", 12},    // a separator with no digit after it ends the number
        {"de_DE", "1..000", 1},  // grouping only between digits
        {"en-US", "1,234.5", 1234.5},
        {"en-US", "$ 99.99", 99.99},
    };
    for (const auto& c : cases) {
        NumberFormatter f(c.locale);
        EXPECT_DOUBLE_EQ(f.parseNumber(c.text), c.expected) << c.locale << " " << c.text;
    }
}

TEST(NumberFormatterTest, ParseGivesNaNWithoutDigits) {
    NumberFormatter f("de_DE");
    EXPECT_TRUE(std::isnan(f.parseNumber("")));
    EXPECT_TRUE(std::isnan(f.parseNumber("Sorry")));
    // A sign and a decimal separator alone do not make a number, so this is NaN and not 0.
    EXPECT_TRUE(std::isnan(f.parseNumber("-,")));
}

TEST(NumberFormatterTest, FormatThenParseRoundTrips) {
    for (const char* locale : {"de_DE", "en-US"}) {
        NumberFormatter f(locale);
        // None of these values has more than the two default fraction digits, so formatting drops
        // nothing; a value such as 7.255 would not come back equal.
        for (double v : {0.0, 7.25, 1234567.89, -98765.4}) {
            EXPECT_DOUBLE_EQ(f.parseNumber(f.formatNumber(v)), v) << locale << " " << v;
        }
    }
}

TEST(NumberFormatterTest, RejectsUnknownLocaleAndBadDigits) {
    EXPECT_THROW(NumberFormatter("fr_FR"), platform::core::ArgumentError);
    NumberFormatter f("en-US");
    EXPECT_THROW(f.setFractionalDigits(-1), platform::core::ArgumentError);
    EXPECT_THROW(f.setFractionalDigits(16), platform::core::ArgumentError);
}

}  // namespace
