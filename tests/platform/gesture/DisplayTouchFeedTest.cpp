// Recognizers fed from a layer's touches: stage units become screen pixels, so a swipe's
// distance is measured against the density of the screen.
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/Layer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/gesture/DisplayTouchFeed.hpp"
#include "platform/gesture/SwipeGesture.hpp"
#include "platform/gesture/TapGesture.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace {

using platform::display::TouchPhase;
using namespace platform::gesture;

constexpr double kDpi = 180;  // a 30 px swipe

// One scripted touch. The time is absolute within the script, not a delay since the previous
// entry.
struct Move {
    int id;
    TouchPhase phase;
    float x, y;  // stage units
    std::int64_t ms;
};

// The viewport is twice the stage size: 2 screen pixels per stage unit.
struct TouchScreen {
    // The painter has to be declared before the layer, because members are initialised in
    // declaration order and the layer is constructed with it.
    support::ManualTime time;
    platform::gpu::RecordingPainter painter;
    platform::display::Layer layer{painter, {0, 0, 400, 200}};
    std::shared_ptr<platform::display::Quad> button =
        std::make_shared<platform::display::Quad>(20, 20);

    // The stage is 200 by 100 in a viewport of 400 by 200, which gives the factor of 2. The button
    // covers 10 to 30 on both axes, so (15, 15) hits it and (80, 80) doesn't.
    TouchScreen() {
        layer.stage().setStageSize(200, 100);
        button->setX(10);
        button->setY(10);
        layer.stage().addChild(button);
        layer.start();
    }
    void play(const std::vector<Move>& moves) {
        for (const auto& m : moves) {
            // Turns the absolute time into a step from the current one, so moves must be listed in
            // time order. The clock moves before the touch is injected, so the touch happens at
            // its scripted time.
            time.advance(m.ms - time.now());
            // The layer takes screen pixels, hence the factor of 2 on the stage units.
            layer.injectTouch(m.id, m.phase, m.x * 2, m.y * 2);
        }
    }
};

// The listener holds count by reference, so the counter has to outlive the last touch fed to the
// gesture. Ignoring the return value leaves the listener connected.
void countRecognized(Gesture& g, int& count) {
    g.addEventListener(Gesture::kRecognized, [&count](platform::core::Event&) { ++count; });
}

TEST(DisplayTouchFeed, SwipeOnTheStageIsMeasuredInScreenPixels) {
    // 20 stage units down: 40 px on this screen, too slow at the end to count by speed.
    const std::vector<Move> slowDrag = {{1, TouchPhase::BEGAN, 100, 20, 0},
                                        {1, TouchPhase::MOVED, 100, 40, 100},
                                        {1, TouchPhase::ENDED, 100, 40, 450}};
    struct Case {
        const char* what;
        bool scaled;
        int expected;
    };
    // The same drag runs with both scales. At 2 pixels per unit it covers 40 px and passes the
    // threshold of 30; at 1 it covers 20 and falls short. The finger rests for 350 ms before
    // lifting, so speed can't make up for the distance.
    for (const Case& c : {Case{"layer scale", true, 1}, Case{"stage units as pixels", false, 0}}) {
        TouchScreen screen;
        const double scale = c.scaled ? DisplayTouchFeed::pixelsPerUnit(screen.layer) : 1.0;
        DisplayTouchFeed feed(screen.layer.stage(), scale);
        auto down = std::make_shared<SwipeGesture>(kSwipeDown, 1, swipeThresholdForDpi(kDpi));
        feed.add(down);
        int count = 0;
        countRecognized(*down, count);
        screen.play(slowDrag);
        EXPECT_EQ(count, c.expected) << c.what;
    }
}

// Both fingers travel 20 units to the right, starting 20 ms apart. The reported offset is the 40
// px that each finger moved, not the sum of the two.
TEST(DisplayTouchFeed, TwoFingerSwipeReportsItsOffset) {
    TouchScreen screen;
    DisplayTouchFeed feed(screen.layer.stage(), DisplayTouchFeed::pixelsPerUnit(screen.layer));
    auto right = std::make_shared<SwipeGesture>(kSwipeRight, 2, swipeThresholdForDpi(kDpi));
    feed.add(right);
    int count = 0;
    countRecognized(*right, count);
    screen.play({{1, TouchPhase::BEGAN, 50, 50, 0},
                 {2, TouchPhase::BEGAN, 50, 70, 20},
                 {1, TouchPhase::MOVED, 70, 50, 80},
                 {2, TouchPhase::MOVED, 70, 70, 90},
                 {1, TouchPhase::ENDED, 70, 50, 100},
                 {2, TouchPhase::ENDED, 70, 70, 110}});
    EXPECT_EQ(count, 1);
    EXPECT_DOUBLE_EQ(right->offsetX(), 40);  // 20 units, in pixels
    EXPECT_DOUBLE_EQ(right->offsetY(), 0);
}

TEST(DisplayTouchFeed, TapOnAViewOnly) {
    struct Case {
        const char* what;
        float x, y;
        int onView, onStage;
    };
    // A tap on the button counts for the button's feed and for the stage's, as the stage also
    // receives touches on its children. A tap beside it reaches the stage alone.
    for (const Case& c : {Case{"on the view", 15, 15, 1, 1}, Case{"beside it", 80, 80, 0, 1}}) {
        TouchScreen screen;
        const double scale = DisplayTouchFeed::pixelsPerUnit(screen.layer);
        DisplayTouchFeed viewFeed(*screen.button, scale);
        DisplayTouchFeed stageFeed(screen.layer.stage(), scale);
        auto viewTap = std::make_shared<TapGesture>(10.0);
        auto stageTap = std::make_shared<TapGesture>(10.0);
        viewFeed.add(viewTap);
        stageFeed.add(stageTap);
        int onView = 0, onStage = 0;
        countRecognized(*viewTap, onView);
        countRecognized(*stageTap, onStage);
        // The hover before the press must neither count as a tap nor spoil the one that follows.
        // The finger lifts one unit further on, which is 2 px and within the allowed 10.
        screen.play({{1, TouchPhase::HOVER, c.x, c.y, 0},
                     {1, TouchPhase::BEGAN, c.x, c.y, 10},
                     {1, TouchPhase::ENDED, c.x + 1, c.y, 60}});
        EXPECT_EQ(onView, c.onView) << c.what;
        EXPECT_EQ(onStage, c.onStage) << c.what;
    }
}

// Feed and view may be destroyed in either order. The first half ends the feed while the button
// lives on, and a tap on the button must then no longer reach the gesture.
TEST(DisplayTouchFeed, EitherSideMayGoFirst) {
    TouchScreen screen;
    auto tap = std::make_shared<TapGesture>(10.0);
    int count = 0;
    countRecognized(*tap, count);
    {
        DisplayTouchFeed feed(*screen.button);
        feed.add(tap);
    }
    screen.play({{1, TouchPhase::BEGAN, 15, 15, 0}, {1, TouchPhase::ENDED, 15, 15, 50}});
    EXPECT_EQ(count, 0);

    auto feed = std::make_unique<DisplayTouchFeed>(*screen.button);
    // The stage and the screen struct each hold a reference to the button, so both are released
    // before the feed goes. This half has no expectation; it passes if destroying the feed doesn't
    // fail.
    screen.button->removeFromParent();
    screen.button.reset();
    feed.reset();  // its source is gone already
}

}  // namespace
