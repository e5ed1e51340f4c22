/*
 * Drives the recognizers directly with scripted touches, without a display or a clock, since each
 * touch carries its own time. The swipe and tap tests build a list of steps, play it through
 * recognitions and compare how often the gesture fired. The last test puts two taps behind a
 * GestureInput and checks dispatch order, disabling and disposal. Coordinates are in pixels with y
 * growing downwards, so a positive dy is a downward stroke.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/gesture/GestureInput.hpp"
#include "platform/gesture/SwipeGesture.hpp"
#include "platform/gesture/TapGesture.hpp"

namespace {

using namespace platform::gesture;

constexpr double kThreshold = 30;  // a 180 dpi screen

struct Step {
    int id;
    TouchPhase phase;
    double x, y;
    std::int64_t ms;
};

// Plays the steps into the gesture and returns how many times it fired. A gesture may be passed in
// again, and then keeps whatever state the previous steps left.
int recognitions(Gesture& g, const std::vector<Step>& steps) {
    int count = 0;
    auto c = g.addEventListener(Gesture::kRecognized, [&](platform::core::Event&) { ++count; });
    for (const auto& s : steps) {
        g.touch(TouchPoint{s.id, s.phase, s.x, s.y, s.ms});
    }
    // The listener refers to the local count, so it must be gone before this function returns;
    // otherwise a reused gesture would write to a dead variable.
    c.disconnect();
    return count;
}

// One finger from (100, 100) to (100 + dx, 100 + dy), moving at ms, lifted at endMs.
std::vector<Step> stroke(double dx, double dy, std::int64_t ms, std::int64_t endMs) {
    return {{1, TouchPhase::Began, 100, 100, 0},
            {1, TouchPhase::Moved, 100 + dx, 100 + dy, ms},
            {1, TouchPhase::Ended, 100 + dx, 100 + dy, endMs}};
}

TEST(SwipeGesture, OneFingerDown) {
    const double rad35 = 35 * M_PI / 180;
    const double rad45 = 45 * M_PI / 180;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int expected;
    };
    // The accepted angle ends somewhere between 35 and 45 degrees. At 35 the downward part of the
    // 40 px is 32.8, at 45 it is 28.3. The flick covers 20 px in 40 ms, so speed makes up for the
    // missing distance, while 10 px in 150 ms is too short and too slow. A second finger rules out
    // a swipe meant for one, and moving on after a recognition doesn't fire again.
    const std::vector<Case> cases = {
        {"far enough, in time", stroke(0, 40, 100, 120), 1},
        {"too late", stroke(0, 40, 600, 620), 0},
        {"wrong direction", stroke(0, -40, 100, 120), 0},
        {"sideways", stroke(40, 0, 100, 120), 0},
        {"35 degrees off", stroke(40 * std::sin(rad35), 40 * std::cos(rad35), 100, 120), 1},
        {"45 degrees off", stroke(40 * std::sin(rad45), 40 * std::cos(rad45), 100, 120), 0},
        {"short fast flick", stroke(0, 20, 40, 50), 1},
        {"short slow drag", stroke(0, 10, 150, 200), 0},
        {"two fingers",
         {{1, TouchPhase::Began, 0, 0, 0},
          {2, TouchPhase::Began, 50, 0, 10},
          {1, TouchPhase::Moved, 0, 40, 50},
          {2, TouchPhase::Moved, 50, 40, 50},
          {1, TouchPhase::Ended, 0, 40, 60},
          {2, TouchPhase::Ended, 50, 40, 60}},
         0},
        {"once per sequence",
         {{1, TouchPhase::Began, 0, 0, 0},
          {1, TouchPhase::Moved, 0, 40, 50},
          {1, TouchPhase::Moved, 0, 80, 60},
          {1, TouchPhase::Ended, 0, 80, 70}},
         1},
    };
    for (const auto& c : cases) {
        // A new recognizer for each case keeps state from one sequence out of the next.
        SwipeGesture down(kSwipeDown, 1, kThreshold);
        EXPECT_EQ(recognitions(down, c.steps), c.expected) << c.what;
    }
}

TEST(SwipeGesture, TwoFingersNeedBothToTheEnd) {
    SwipeGesture up(kSwipeUp, 2, kThreshold);
    const std::vector<Step> both = {
        {1, TouchPhase::Began, 0, 200, 0},   {2, TouchPhase::Began, 60, 200, 30},
        {1, TouchPhase::Moved, 0, 160, 80},  {2, TouchPhase::Moved, 60, 160, 90},
        {1, TouchPhase::Ended, 0, 160, 100}, {2, TouchPhase::Ended, 60, 160, 100}};
    // The same recognizer plays three sequences in this test, so it also has to start afresh once
    // the fingers have lifted.
    EXPECT_EQ(recognitions(up, both), 1);
    EXPECT_EQ(up.direction(), kSwipeUp);

    // One finger lifts before the pair has moved far enough.
    const std::vector<Step> early = {
        {1, TouchPhase::Began, 0, 200, 0},   {2, TouchPhase::Began, 60, 200, 30},
        {1, TouchPhase::Moved, 0, 190, 50},  {1, TouchPhase::Ended, 0, 190, 60},
        {2, TouchPhase::Moved, 60, 120, 90}, {2, TouchPhase::Ended, 60, 120, 100}};
    // Finger 1 lifts after 10 px, and the 80 px that finger 2 then moves alone must not complete
    // the swipe.
    EXPECT_EQ(recognitions(up, early), 0);
    EXPECT_EQ(recognitions(up, stroke(0, -80, 50, 60)), 0);  // one finger only
}

TEST(SwipeGesture, ThresholdFollowsTheScreenDensity) {
    // 30 px at 180 dpi is a sixth of an inch.
    EXPECT_DOUBLE_EQ(swipeThresholdForDpi(180), 30);
}

TEST(TapGesture, QuickAndStill) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int expected;
    };
    // The threshold here is how far the finger may stray: 2 px each way passes, 40 px exceeds 30.
    // Holding for 900 ms is too long even without movement. A second finger cancels the tap
    // although both touches are short and still.
    const std::vector<Case> cases = {
        {"tap", stroke(2, 2, 50, 100), 1},
        {"moved away", stroke(0, 40, 50, 100), 0},
        {"held too long", stroke(0, 0, 50, 900), 0},
        {"two fingers",
         {{1, TouchPhase::Began, 0, 0, 0},
          {2, TouchPhase::Began, 9, 9, 10},
          {2, TouchPhase::Ended, 9, 9, 50},
          {1, TouchPhase::Ended, 0, 0, 60}},
         0},
    };
    for (const auto& c : cases) {
        TapGesture tap(kThreshold);
        EXPECT_EQ(recognitions(tap, c.steps), c.expected) << c.what;
    }
}

TEST(GestureInput, PriorityEnableAndDispose) {
    GestureInput input;
    std::vector<std::string> log;
    auto low = std::make_shared<TapGesture>(kThreshold);
    auto high = std::make_shared<TapGesture>(kThreshold);
    low->addEventListener(Gesture::kRecognized,
                          [&](platform::core::Event&) { log.push_back("low"); });
    high->addEventListener(Gesture::kRecognized,
                           [&](platform::core::Event&) { log.push_back("high"); });
    // The lower priority is added first, so the expected order "high", "low" can't come from the
    // order of insertion.
    input.add(low, -1);
    input.add(high, 5);
    auto tap = [&] {
        for (const auto& s : stroke(0, 0, 10, 20)) {
            input.touch(TouchPoint{s.id, s.phase, s.x, s.y, s.ms});
        }
    };
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"high", "low"}));

    log.clear();
    // Disabling silences the gesture but leaves it registered: enabling it again below works
    // without another add.
    high->setEnabled(false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"low"}));

    log.clear();
    high->setEnabled(true);
    // Disposing takes the gesture out of the input and drops its listeners. The test's own pointer
    // keeps the object alive, so it can still be queried at the end.
    low->dispose();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"high"}));
    EXPECT_EQ(input.size(), 1u);
    EXPECT_FALSE(low->hasEventListener(Gesture::kRecognized));
}

}  // namespace
