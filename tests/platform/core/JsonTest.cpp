/*
 * Checks that Json::parse limits nesting depth and reports failure through a discarded value plus
 * an error text, without throwing. Inputs are mostly generated, so the depth is exact.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Json.hpp"

namespace platform::core {
namespace {

// Repeats the opening text and then the closing one: three levels give [[[]]].
std::string nested(std::size_t levels, const char* open = "[", const char* close = "]") {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i)
        text += open;
    for (std::size_t i = 0; i < levels; ++i)
        text += close;
    return text;
}

TEST(Json, ReadsAValueAtTheDepthLimitAndRefusesOneLevelMore) {
    std::string error;
    // Exactly the limit is still accepted; the text below with one more level is refused, and its
    // message names 256.
    nlohmann::json atLimit = Json::parse(nested(Json::MAX_DEPTH), &error);
    EXPECT_FALSE(atLimit.is_discarded()) << error;

    nlohmann::json past = Json::parse(nested(Json::MAX_DEPTH + 1), &error);
    EXPECT_TRUE(past.is_discarded());
    EXPECT_NE(error.find("deeper than 256 levels"), std::string::npos) << error;
}

// The lobby configuration that crashed the client on every start: seventy thousand nested
// lists under "files", 140 KB in all.
TEST(Json, RefusesTheDeeplyNestedConfigurationCleanly) {
    // 70000 brackets each way make 140000 bytes, and the object around them adds one more level.
    const std::string text = R"({"version":"9","files":)" + nested(70000) + "}";
    ASSERT_GT(text.size(), 140000u);
    std::string error;
    nlohmann::json value = Json::parse(text, &error);
    EXPECT_TRUE(value.is_discarded());
    EXPECT_NE(error.find("deeper than"), std::string::npos) << error;
    // Objects count as levels the same way.
    EXPECT_TRUE(Json::parse(nested(300, R"({"a":)", "}")).is_discarded());
}

TEST(Json, ReportsSyntaxErrorsAndHonoursAGivenLimit) {
    struct Case {
        const char* text;
        bool ok;
    };
    for (Case c : {Case{R"({"a":[1,2,{"b":null}]})", true}, Case{"", false}, Case{"{", false},
                   Case{"[1,]", false}, Case{"{} {}", false}, Case{"\"\\ud800\"", false}}) {
        SCOPED_TRACE(c.text);
        std::string error;
        nlohmann::json value = Json::parse(c.text, &error);
        EXPECT_EQ(!value.is_discarded(), c.ok);
        // The error text has to stay empty on success and be filled on failure, so either sign can
        // be relied on.
        EXPECT_EQ(error.empty(), c.ok) << error;
    }
    EXPECT_EQ(Json::parse(R"({"a":[1,{"b":2}]})")["a"][1]["b"], 2);
    // Only containers count as levels: the number inside [[1]] adds none, so a limit of 2 admits
    // it and refuses [[[1]]]. A null error pointer is allowed.
    EXPECT_FALSE(Json::parse("[[1]]", nullptr, 2).is_discarded());
    EXPECT_TRUE(Json::parse("[[[1]]]", nullptr, 2).is_discarded());
}

}  // namespace
}  // namespace platform::core
