/*
 * Checks that the random source can be replaced by a script, and that setting an empty function
 * brings back a default whose values lie in [0, 1).
 */
#include "platform/core/Random.hpp"

#include <gtest/gtest.h>

namespace {

using platform::core::Random;

TEST(RandomTest, InjectedSourceThenDefaultAgain) {
    double script[] = {0.25, 0.75};
    int i = 0;
    // The lambda refers to locals, so it must be uninstalled before the test returns.
    Random::setSource([&] { return script[i++ % 2]; });
    EXPECT_EQ(Random::next(), 0.25);
    EXPECT_EQ(Random::next(), 0.75);
    Random::setSource({});
    bool varied = false;
    const double first = Random::next();
    for (int k = 0; k < 1000; ++k) {
        const double v = Random::next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        varied = varied || v != first;
    }
    EXPECT_TRUE(varied);
    EXPECT_EQ(i, 2);  // the script is no longer asked
}

}  // namespace
