/*
 * Runs frame animations tick by tick on manual time and records which frame is visible after each
 * tick. From those sequences the tests check repeats, the stop on the last frame, restarts and the
 * single-image case. The rest covers construction, cloning and a few free helper functions for
 * names, maps and numbers.
 */
#include "vuvizodizav/utils/Animation.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/utils/Bitmap.hpp"
#include "vuvizodizav/utils/Functions.hpp"

namespace {

using vuvizodizav::utils::Animation;

namespace outer {
// Nested in a namespace so that its full type name has qualifiers to strip.
struct Inner {
    virtual ~Inner() = default;
};
}  // namespace outer

std::vector<std::shared_ptr<platform::gpu::Pixels>> frames(int n) {
    std::vector<std::shared_ptr<platform::gpu::Pixels>> out;
    for (int i = 0; i < n; ++i)
        out.push_back(std::make_shared<platform::gpu::Pixels>(2, 2));
    return out;
}

// Gives the index of the visible frame, or -1 when none is. A second visible frame fails the test,
// and the later index is then returned.
int visibleFrame(const Animation& a) {
    int shown = -1;
    for (std::size_t i = 0; i < a.frames().size(); ++i) {
        if (a.frames()[i]->visible()) {
            EXPECT_EQ(shown, -1) << "two frames shown";
            shown = int(i);
        }
    }
    return shown;
}

class AnimationTest : public ::testing::Test {
  protected:
    // The frames shown until the run completes (or a limit of ticks).
    std::vector<int> run(Animation& a, int limit = 20) {
        // The frame on show before the first tick counts as well. Two rounds of four frames
        // therefore give eight entries after seven ticks, and the run must end in the very tick
        // that reaches the last frame. The limit keeps an endless animation from hanging the test.
        std::vector<int> shown{visibleFrame(a)};
        for (int i = 0; i < limit && a.playing(); ++i) {
            time.advance(period);
            shown.push_back(visibleFrame(a));
        }
        return shown;
    }
    support::ManualTime time;
    const std::int64_t period = 42;  // 1000 / 24, rounded
    int completes = 0;
};

TEST_F(AnimationTest, PlaysEachFrameForEachRepeatAndStopsOnTheLast) {
    auto a = std::make_shared<Animation>("spin", std::vector<std::string>{}, frames(4));
    auto listening =
        a->addEventListener("complete", [this](platform::core::Event&) { ++completes; });
    a->playAnimation(2);
    EXPECT_EQ(run(*a), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(completes, 1);
    // Three more periods would move the picture on if the timer were still running.
    time.advance(period * 3);
    EXPECT_EQ(visibleFrame(*a), 3);
}

TEST_F(AnimationTest, ReplayingARunningAnimationKeepsOneTimer) {
    auto a = std::make_shared<Animation>("spin", std::vector<std::string>{}, frames(4));
    a->playAnimation(0);  // until stopped
    // Two ticks bring the endless run to frame 2. The replay has to start again at 0, and a
    // leftover first timer would advance twice per period and skip frames.
    time.advance(period * 2);
    a->playAnimation(1);
    EXPECT_EQ(run(*a), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(AnimationTest, OneImageDoesNothing) {
    auto a = std::make_shared<Animation>("still", std::vector<std::string>{}, frames(1));
    auto listening =
        a->addEventListener("complete", [this](platform::core::Event&) { ++completes; });
    a->playAnimation();
    EXPECT_FALSE(a->playing());
    // The largest value means that nothing is scheduled, so no timer was started at all.
    EXPECT_EQ(time.scheduler().nextDeadline(), INT64_MAX);
    EXPECT_EQ(completes, 0);
}

TEST_F(AnimationTest, NeedsAddressesOrImagesAndClonesShareThePixels) {
    // A try block is used because the message is checked too, not just the type of the exception.
    try {
        Animation none("none");
        FAIL() << "made without images";
    } catch (const platform::core::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Image URLs or images themselves are not passed as argument");
    }
    Animation a("spin", {}, frames(3), 12, 5);
    auto copy = a.clone();
    EXPECT_EQ(copy->animationName(), "spin");
    EXPECT_EQ(copy->frameRate(), 12);
    EXPECT_EQ(copy->repeatCount(), 5);
    ASSERT_EQ(copy->frames().size(), 3u);
    // The pixels are the same object, but each frame is a bitmap of its own, so showing a frame in
    // the copy doesn't show it in the original.
    EXPECT_EQ(copy->frames()[1]->bitmapData(), a.frames()[1]->bitmapData());
    EXPECT_NE(copy->frames()[1], a.frames()[1]);
}

TEST(FunctionsTest, ClassNameCountKeysAndZeroFill) {
    using namespace vuvizodizav::utils;
    EXPECT_EQ(className(outer::Inner{}), "Inner");
    EXPECT_EQ(className(Animation("a", {}, frames(1))), "Animation");
    // Text is taken as a name itself, and only the part after the last "::" is kept.
    EXPECT_EQ(className("Plain"), "Plain");
    EXPECT_EQ(className("a::b::C"), "C");
    EXPECT_EQ(countKeys(std::map<std::string, int>{}), 0u);
    EXPECT_EQ(countKeys(std::map<std::string, int>{{"a", 1}, {"b", 2}}), 2u);
    EXPECT_EQ(zeroFill(7, 3), "007");
    // The width is a minimum: longer numbers are not cut, and zero keeps its digit even at width
    // 0.
    EXPECT_EQ(zeroFill(1234, 3), "1234");
    EXPECT_EQ(zeroFill(0, 0), "0");
}

}  // namespace
