/*
 * Runs a table of addresses through navigateToUrl while a recorder collects those that are handed
 * on, then compares both the return values and the recorded list, order included.
 */
#include "platform/runtime/UrlNavigation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::runtime::UrlNavigation;

TEST(UrlNavigationTest, OnlyWebAddressesAreHandedOn) {
    std::vector<std::string> opened;
    UrlNavigation::setRecorder([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme may be in capitals but needs something after it, and a space or line break
    // anywhere refuses the address.
    const Case cases[] = {
        {"https://example.com/app?id=1", true},
        {"HTTP://example.com", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-e http://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"", false},
    };
    std::vector<std::string> want;
    for (const Case& c : cases) {
        EXPECT_EQ(UrlNavigation::navigateToUrl(c.url), c.opens) << c.url;
        if (c.opens) {
            want.emplace_back(c.url);
        }
    }
    EXPECT_EQ(opened, want);
    // The recorder refers to the local vector and must not outlive it.
    UrlNavigation::setRecorder(nullptr);
}

}  // namespace
