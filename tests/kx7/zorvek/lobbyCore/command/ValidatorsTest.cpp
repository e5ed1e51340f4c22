// The registration forms' e-mail and password checks.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "kx7/zorvek/lobbyCore/command/validator/EmailValidator.hpp"
#include "kx7/zorvek/lobbyCore/command/validator/PasswordValidator.hpp"

namespace {

using kx7::zorvek::lobbyCore::command::validator::EmailValidator;
using kx7::zorvek::lobbyCore::command::validator::PasswordValidator;

TEST(EmailValidatorTest, AcceptsExactlyWhatThePatternMatchesIgnoringCase) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"", false},
        {"player@example.com", true},
        {"PLAYER@EXAMPLE.COM", true},
        {"Mixed.Case@Example.Org", true},
        {"a.b_c%d+e-f@sub-1.mail.example.info", true},
        {"x@a.bc", true},
        {"x@a.b", false},                // last label too short
        {"x@a.abcde", false},            // last label too long
        {"x@a.c0m", false},              // digits in the last label
        {"x@example", false},            // no dot in the domain
        {"x@.com", false},               // empty label
        {"x@a..com", false},             // empty label between dots
        {"x@a_b.com", false},            // "_" is not a domain character
        {"@example.com", false},         // empty local part
        {"x@y@example.com", false},      // two at signs
        {"x y@example.com", false},      // space
        {"player@example.com ", false},  // whole-text match: trailing space
        {" player@example.com", false},
        {"player@example.com\n", false},
        {"jos\xC3\xA9@example.com", false},  // non-ASCII letter
        {"x@-.com", true},                   // the pattern allows a label of dashes
        {"..@a.com", true},                  // and a local part of dots
    };
    const std::regex pattern(EmailValidator::EMAIL_REGEX, std::regex::icase);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EmailValidator::check(c.text), c.valid);
        if (*c.text != '\0') {
            // The hand-written matcher and the pattern agree.
            EXPECT_EQ(std::regex_match(c.text, pattern), c.valid);
        }
    }
}

TEST(EmailValidatorTest, LongPastedTextIsJudgedWithoutRunningOutOfStack) {
    const std::string local(200000, 'a');
    EXPECT_TRUE(EmailValidator::check(local + "@example.com"));
    EXPECT_FALSE(EmailValidator::check(local + "@example.c"));
    std::string labels;
    for (int i = 0; i < 50000; ++i) {
        labels += "ab.";
    }
    EXPECT_TRUE(EmailValidator::check("x@" + labels + "com"));
}

TEST(PasswordValidatorTest, NeedsAtLeastSixCharacters) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"", false},
        {"12345", false},
        {"123456", true},
        {"a longer pass phrase", true},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", false},                         // 3 characters in 6 bytes
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true},  // 6 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PasswordValidator::check(c.text), c.valid);
    }
}

}  // namespace
