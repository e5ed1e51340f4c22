/*
 * Checks tweens, timelines, delayed calls, throws and ease curves against a clock that the tests
 * move by hand. A property description such as X or Value names what to write, tw::to starts a
 * tween on a shared target, and each time.advance lets the engine run the frames that fall due and
 * write the values. Callbacks are attached to the returned tween before the clock first moves, so
 * none is missed. Values in mid-flight are compared with a tolerance, because a frame need not
 * fall on the exact moment, while end values are mostly compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Throw.hpp"
#include "platform/tween/Timeline.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "support/ManualTime.hpp"

namespace {

namespace tw = platform::tween;

struct Sprite {
    double x = 0;
    double y = 0;
    double alpha = 1;
    bool visible = true;
};

// A model whose setter has an effect: it announces every value.
struct Credits {
    double value() const { return value_; }
    void setValue(double v) {
        value_ = v;
        announced.push_back(v);
    }
    double value_ = 0;
    std::vector<double> announced;
};

// Plain members are written directly through a member pointer, while Value below goes through a
// getter and a setter, so each write of it is recorded.
const auto X = tw::field("x", &Sprite::x);
const auto Y = tw::field("y", &Sprite::y);
// The lambda is the switch that the fade rule flips, so that a tween of alpha can also change
// visible.
const auto Alpha =
    tw::field("alpha", &Sprite::alpha).fades([](Sprite& s, bool v) { s.visible = v; });
const auto Value = tw::property("credits", &Credits::value, &Credits::setValue);

class TweenTest : public ::testing::Test {
  protected:
    // Counts in milliseconds, while tween durations are in seconds. Each test gets its own clock
    // and its own sprite.
    support::ManualTime time{1000};
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
};

TEST_F(TweenTest, ToRunsOnTheClockWithCallbacksInOrder) {
    auto credits = std::make_shared<Credits>();
    std::vector<std::string> log;
    tw::to(credits, 1.0, {Value.to(100)})
        ->onStart([&] { log.push_back("start"); })
        .onUpdate([&] { log.push_back("update"); })
        .onComplete([&] { log.push_back("complete"); });
    // Half of the one-second tween, so the value is near 50.
    time.advance(500);
    EXPECT_NEAR(credits->value(), 50, 2);
    // 1100 ms in total, past the end. The last write has to be the target itself and not the value
    // of the last frame before it.
    time.advance(600);
    EXPECT_EQ(credits->value(), 100);
    EXPECT_EQ(credits->announced.back(), 100);
    EXPECT_GT(credits->announced.size(), 10u);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "start");
    EXPECT_EQ(log.back(), "complete");
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), 1);
    EXPECT_FALSE(tw::TweenEngine::shared().isTweening(credits.get()));
}

// Members of every numeric type are written as themselves, each at its own place: neighbours
// keep their values.
TEST_F(TweenTest, FieldsOfOtherNumericTypesLandOnTheirValues) {
    // The fields before and after stand guard around the tweened ones: a write of the wrong width,
    // such as a double stored into the float, would spill into a neighbour.
    struct Meter {
        int before = 7;
        float scale = 0;
        int count = 0;
        std::uint8_t level = 0;
        double after = 9;
    };
    auto meter = std::make_shared<Meter>();
    tw::to(meter, 1.0,
           {tw::field("scale", &Meter::scale).to(2), tw::field("count", &Meter::count).to(10),
            tw::field("level", &Meter::level).to(200)});
    time.advance(500);
    EXPECT_NEAR(meter->scale, 1.0f, 0.05f);
    EXPECT_NEAR(meter->count, 5, 1);
    // 200 fits a std::uint8_t, whose largest value is 255, and half of it is 100.
    EXPECT_NEAR(meter->level, 100, 4);
    time.advance(600);
    EXPECT_EQ(meter->scale, 2.0f);
    EXPECT_EQ(meter->count, 10);
    EXPECT_EQ(meter->level, 200);
    EXPECT_EQ(meter->before, 7);
    EXPECT_EQ(meter->after, 9);
}

TEST_F(TweenTest, FromAndFromToAndDelay) {
    sprite->x = 10;
    // The current value 10 becomes the end of the tween and 0 its start.
    tw::to(sprite, 1.0, {X.from(0)});
    EXPECT_EQ(sprite->x, 0);  // a from tween shows its start value at once
    // With the delay set, the start value 5 is not shown while the tween waits, so y keeps its 0.
    tw::to(sprite, 1.0, {Y.fromTo(5, 6)})->delay(0.5);
    time.advance(400);
    EXPECT_EQ(sprite->y, 0);  // still waiting
    // 1600 ms in total, past the 0.5 s delay plus the 1 s duration.
    time.advance(1200);
    EXPECT_EQ(sprite->x, 10);
    EXPECT_EQ(sprite->y, 6);
}

TEST_F(TweenTest, NewTweenOfAPropertyReplacesTheRunningOneOnlyForThatProperty) {
    bool firstCompleted = false;
    tw::to(sprite, 1.0, {X.to(100), Y.to(100)})->onComplete([&] { firstCompleted = true; });
    time.advance(500);
    // Takes x away from the first tween halfway through. That tween still has y, so it runs to its
    // end and reports completion.
    tw::to(sprite, 1.0, {X.to(-100)});
    time.advance(2000);
    EXPECT_EQ(sprite->x, -100);
    EXPECT_EQ(sprite->y, 100);  // the first tween went on for y
    EXPECT_TRUE(firstCompleted);

    bool replacedCompleted = false;
    tw::to(sprite, 1.0, {X.to(0)})->onComplete([&] { replacedCompleted = true; });
    time.advance(500);
    const double reached = sprite->x;
    tw::to(sprite, 1.0, {X.to(reached)});  // takes x over at once, from where it is
    time.advance(2000);
    // Its only property was taken over, so it ends without completing. Had it gone on, it would
    // also have pulled x away from the reached value towards 0.
    EXPECT_FALSE(replacedCompleted);
    EXPECT_NEAR(sprite->x, reached, 1e-9);
}

TEST_F(TweenTest, KillAndFinishByTarget) {
    std::vector<std::string> log;
    tw::to(sprite, 1.0, {X.to(100)})->onComplete([&] { log.push_back("x done"); });
    tw::to(sprite, 2.0, {Y.to(50)})->onUpdate([&] { log.push_back("y update"); });
    time.advance(100);
    log.clear();
    // Jumps both tweens to their end values and runs their callbacks within this call; the clock
    // does not move.
    tw::finishTweensOf(sprite.get());
    EXPECT_EQ(sprite->x, 100);
    EXPECT_EQ(sprite->y, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"x done", "y update"}));

    tw::to(sprite, 1.0, {X.to(0)})->onComplete([&] { log.push_back("killed done"); });
    time.advance(500);
    // Unlike finishing, killing leaves x where it stands and runs no completion callback, so the
    // last log line stays the one from before.
    tw::killTweensOf(sprite.get());
    const double stopped = sprite->x;
    time.advance(1000);
    EXPECT_EQ(sprite->x, stopped);
    EXPECT_EQ(log.back(), "y update");
}

TEST_F(TweenTest, RepeatWithYoyoComesBackAndEndsAtTheStart) {
    int completions = 0;
    // One repeat means two plays of one second each, the second running backwards. Completion is
    // reported once, after both.
    tw::to(sprite, 1.0, {X.to(10)})->repeat(1).yoyo().onComplete([&] { ++completions; });
    time.advance(1000);
    EXPECT_NEAR(sprite->x, 10, 1e-9);
    // 1500 ms: halfway back, so x is near 5. The next step reaches 2100 ms, past the end at 2000.
    time.advance(500);
    EXPECT_NEAR(sprite->x, 5, 0.3);
    time.advance(600);
    EXPECT_EQ(sprite->x, 0);
    EXPECT_EQ(completions, 1);

    auto endless = tw::to(sprite, 0.5, {Y.to(1)});
    // A repeat count of -1 never ends by itself; after ten seconds the tween is still active.
    endless->repeat(-1);
    time.advance(10'000);
    EXPECT_TRUE(endless->active());
    // For an endless tween, finishing means the end of a forward play, so y becomes 1.
    endless->finish();
    EXPECT_EQ(sprite->y, 1);
}

// Every millisecond across many turns of durations whose reciprocal is inexact: each frame
// lands in the right cycle (a plain repeat jumps back to the start at each turn), facing the
// right way.
TEST_F(TweenTest, RepeatFindsTheCycleAtEveryMillisecond) {
    // One frame per millisecond, so every single step below is rendered.
    time.scheduler().setFrameRate(1000);
    for (const bool yoyo : {false, true}) {
        for (const int durationMs : {3, 7, 49}) {
            auto dot = std::make_shared<Sprite>();
            // The end value equals the duration in milliseconds, so x reads directly as the
            // milliseconds elapsed in the cycle.
            auto t = tw::to(dot, durationMs / 1000.0, {X.to(durationMs)});
            t->repeat(-1).yoyo(yoyo);
            const std::int64_t start = time.now();
            // Five full cycles and three frames more: 18 steps for the 3 ms case.
            for (int step = 0; step < 5 * durationMs + 3; ++step) {
                time.advance(1);
                const std::int64_t elapsed = time.now() - start;
                // Odd cycles run backwards under yoyo. With 7 ms and 10 elapsed, the cycle is 1
                // and the position in it 3, so x should be 7 - 3 = 4, or 3 for a plain repeat.
                const bool back = yoyo && (elapsed / durationMs) % 2 == 1;
                const double along = static_cast<double>(elapsed % durationMs);
                ASSERT_NEAR(dot->x, back ? durationMs - along : along, 1e-9)
                    << durationMs << " ms, yoyo " << yoyo << ", at " << elapsed;
            }
            t->kill();
        }
    }
}

// A stepped blink holds each look for a while, so frames between steps leave the target as it
// was; it still reaches both ends.
TEST_F(TweenTest, SteppedYoyoHoldsEachLookForAStep) {
    auto credits = std::make_shared<Credits>();
    credits->setValue(1);
    // From 1 down to 0.2 in four steps, so neighbouring looks differ by 0.2.
    auto blink = tw::to(credits, 0.5, {Value.to(0.2)});
    blink->repeat(-1).yoyo().ease(&tw::ease::steps<4>);
    // 63 frames of 16 ms are 1008 ms, just over one trip there and back at half a second each way.
    for (int frame = 0; frame < 63; ++frame) {
        time.advance(16);
    }
    std::vector<double> looks;
    // Frames that repeat a look are folded into one entry, so only the sequence of different looks
    // is compared.
    for (double v : credits->announced) {
        if (looks.empty() || std::abs(looks.back() - v) > 1e-9) {
            looks.push_back(v);
        }
    }
    const std::vector<double> expected = {1, 0.8, 0.6, 0.4, 0.2, 0.4, 0.6, 0.8, 1};
    ASSERT_EQ(looks.size(), expected.size());
    for (std::size_t i = 0; i < looks.size(); ++i) {
        EXPECT_NEAR(looks[i], expected[i], 1e-9) << i;
    }
    // Both ends are held for a while, not only for the frame of a turn.
    const double held = std::count_if(credits->announced.begin(), credits->announced.end(),
                                      [](double v) { return std::abs(v - 0.2) < 1e-9; });
    // The lowest look starts at 0.875 of the way there and lasts until 0.125 of the way back: a
    // quarter of 0.5 s, or 125 ms, which is over seven frames of 16 ms.
    EXPECT_GE(held, 6) << "the lowest look lasts about an eighth of a second";
    // The curve goes to the nearest quarter: 0.12 * 4 = 0.48 gives 0, 0.13 * 4 = 0.52 gives one
    // step, and 0.9 * 4 = 3.6 gives all four.
    EXPECT_EQ(tw::ease::steps<4>(0.12), 0);
    EXPECT_EQ(tw::ease::steps<4>(0.13), 0.25);
    EXPECT_EQ(tw::ease::steps<4>(0.9), 1);
}

TEST_F(TweenTest, SeekRendersThatTime) {
    auto t = tw::to(sprite, 2.0, {X.to(100)});
    t->seek(1.5);
    EXPECT_NEAR(sprite->x, 75, 1e-9);
    // Seeking works backwards too, and the tween goes on from there: 0.5 s plus the 1000 ms below
    // is 1.5 of 2 seconds, or 75.
    t->seek(0.5);
    EXPECT_NEAR(sprite->x, 25, 1e-9);
    time.advance(1000);
    EXPECT_NEAR(sprite->x, 75, 2);
}

TEST_F(TweenTest, FadeRuleHidesAtTheEndOfAFadeOutAndShowsAtTheStartOfAFadeIn) {
    tw::to(sprite, 0.5, {Alpha.to(0)});
    // Halfway through the fade out the sprite must still be visible; hiding waits for the end.
    time.advance(250);
    EXPECT_TRUE(sprite->visible);
    time.advance(300);
    EXPECT_FALSE(sprite->visible);

    tw::to(sprite, 0.5, {Alpha.to(1)});
    // 20 of 500 ms is at most 0.04 of the fade, so visible has to come back with the first frames
    // and not at the end.
    time.advance(20);
    EXPECT_TRUE(sprite->visible);
    EXPECT_LT(sprite->alpha, 0.1);
}

TEST_F(TweenTest, NothingRunsOnceTheTargetIsGone) {
    int calls = 0;
    auto credits = std::make_shared<Credits>();
    tw::to(credits, 1.0, {Value.to(10)})->onComplete([&] { ++calls; }).onUpdate([&] { ++calls; });
    // Drops the only strong reference. The tween does not keep its target alive, so it ends with
    // neither update nor completion.
    credits.reset();
    time.advance(2000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tw::TweenEngine::shared().activeCount(), 0u);
    // Nothing pending: the engine asks for no frames.
    EXPECT_EQ(time.scheduler().nextDeadline(), INT64_MAX);
}

TEST_F(TweenTest, TimelineRunsTogetherAndInSequence) {
    std::vector<std::string> log;
    // Creating a tween does not start it; the timeline plays it.
    auto a = tw::Tween::create(sprite, 1.0, {X.to(10)});
    a->onComplete([&] { log.push_back("a"); });
    auto b = tw::Tween::create(sprite, 1.0, {Y.to(10)});
    b->delay(0.5).onStart([&] { log.push_back("b start"); }).onComplete([&] {
        log.push_back("b");
    });
    auto c = tw::Tween::create(sprite, 0.5, {X.to(0)});
    c->onStart([&] { log.push_back("c start"); }).onComplete([&] { log.push_back("c"); });
    auto timeline = tw::Timeline::create();
    // Inserted tweens begin together at 0 and an appended one follows the latest end so far. Tween
    // a ends at 1.0, b at 0.5 + 1.0 = 1.5, and c runs from 1.5 to 2.0. Both a and c drive x, but
    // never at the same time.
    timeline->insert(a).insert(b).append(c);
    timeline->onStart([&] { log.push_back("timeline start"); }).onComplete([&] {
        log.push_back("timeline complete");
    });
    EXPECT_DOUBLE_EQ(timeline->totalSeconds(), 2.0);
    timeline->play();

    // Tween a is already running but has no start callback, and b waits until 500 ms, so only the
    // timeline has spoken.
    time.advance(400);
    EXPECT_EQ(log, (std::vector<std::string>{"timeline start"}));
    // One big step covers the rest; the callbacks must still come in the order of their times,
    // with the timeline's completion last.
    time.advance(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"timeline start", "b start", "a", "b", "c start", "c",
                                             "timeline complete"}));
    EXPECT_EQ(sprite->x, 0);
    EXPECT_EQ(sprite->y, 10);
}

void record(std::vector<std::string>* log, std::string text) {
    log->push_back(text);
}
void other(std::vector<std::string>* log) {
    log->push_back("other");
}

struct Owner {
    std::vector<std::string>* log;
    void say(const std::string& s) { log->push_back(s); }
};

TEST_F(TweenTest, DelayedCallsInSecondsAndFramesWithArguments) {
    std::vector<std::string> log;
    time.scheduler().setFrameRate(10);  // a frame every 100 ms
    // Due at the third frame, 300 ms. It is scheduled first but runs second, since the other call
    // is due at 150 ms.
    tw::delayedCall(tw::Delay::frames(3), &record, &log, std::string("third frame"));
    tw::delayedCall(tw::Delay::seconds(0.15), &record, &log, std::string("150 ms"));
    time.advance(250);
    EXPECT_EQ(log, (std::vector<std::string>{"150 ms"}));
    time.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"150 ms", "third frame"}));
}

TEST_F(TweenTest, CancellingDelayedCalls) {
    std::vector<std::string> log;
    // A lambda has no name to cancel by, so the handle is kept for the kill below.
    auto one = tw::delayedCall(tw::Delay::seconds(1), [&] { log.push_back("one"); });
    tw::delayedCall(tw::Delay::seconds(1), &record, &log, std::string("a"));
    tw::delayedCall(tw::Delay::seconds(1), &record, &log, std::string("b"));
    tw::delayedCall(tw::Delay::seconds(1), &other, &log);
    auto owner = std::make_shared<Owner>(Owner{&log});
    tw::delayedCall(tw::Delay::seconds(1), owner, &Owner::say, std::string("owner"));
    tw::delayedCall(tw::Delay::seconds(1), owner, &Owner::say, std::string("dropped"));

    one->kill();
    // Matches by function alone: both calls to record go, whatever their arguments, and the call
    // to other stays.
    tw::cancelDelayedCallsTo(&record);
    // Matches the pair of object and method, again without regard to arguments, so both calls on
    // owner go.
    tw::cancelDelayedCallsTo(owner.get(), &Owner::say);
    time.advance(1100);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));

    // Cancelling every delayed call leaves tweens running.
    log.clear();
    tw::delayedCall(tw::Delay::seconds(1), &other, &log);
    tw::delayedCall(tw::Delay::seconds(1), owner, &Owner::say, std::string("owner"));
    tw::to(sprite, 1.0, {X.to(5)});
    tw::cancelAllDelayedCalls();
    time.advance(1100);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sprite->x, 5);

    // A call on an object that is gone is dropped.
    tw::delayedCall(tw::Delay::seconds(1), owner, &Owner::say, std::string("late"));
    // The pending call holds no strong reference, so this destroys the owner before the call is
    // due.
    owner.reset();
    time.advance(1100);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, ThrowLandsInsideItsBounds) {
    struct Case {
        double position, velocity, min, max;
    };
    // Fast throws past either bound, a gentle one, a start outside the bounds at rest, and a slow
    // drift towards the nearer bound. Even the one at rest must take some time to come back
    // inside.
    for (const Case& c :
         {Case{0, 5000, -500, 500}, Case{0, -5000, -500, 500}, Case{0, 300, -500, 500},
          Case{700, 0, -500, 500}, Case{-40, -10, 0, 1000}}) {
        const auto landing = tw::predictThrow(c.position, c.velocity, c.min, c.max);
        EXPECT_GE(landing.position, c.min) << c.position << " " << c.velocity;
        EXPECT_LE(landing.position, c.max) << c.position << " " << c.velocity;
        EXPECT_GT(landing.seconds, 0);
    }
    // Unclamped: constant deceleration, so the glide covers velocity * time / 2.
    const auto free = tw::predictThrow(0, 600, -1000, 1000);
    // The speed falls evenly from 600 to 0, so its average is 300. The bounds of 1000 either way
    // are wide enough not to cut the glide short.
    EXPECT_NEAR(free.position, 600 * free.seconds / 2, 1e-9);
    EXPECT_EQ(tw::predictThrow(0, 5000, -500, 500).position, 500);

    sprite->x = 0;
    tw::throwProperty(sprite, X, 4000, -200, 200);
    time.advance(3000);
    EXPECT_EQ(sprite->x, 200);
}

TEST(Ease, EndpointsAndShapes) {
    for (auto e : {&tw::ease::linear,       &tw::ease::quadIn,    &tw::ease::quadOut,
                   &tw::ease::quadInOut,    &tw::ease::cubicIn,   &tw::ease::cubicOut,
                   &tw::ease::cubicInOut,   &tw::ease::quintIn,   &tw::ease::quintOut,
                   &tw::ease::quintInOut,   &tw::ease::expoIn,    &tw::ease::expoOut,
                   &tw::ease::expoInOut,    &tw::ease::backIn,    &tw::ease::backOut,
                   &tw::ease::backInOut,    &tw::ease::elasticIn, &tw::ease::elasticOut,
                   &tw::ease::elasticInOut, &tw::ease::bounceOut}) {
        EXPECT_NEAR(e(0), 0, 1e-3);
        EXPECT_NEAR(e(1), 1, 1e-3);
        // A zero tolerance still passes for a finite value, but a NaN or an infinity makes the
        // difference NaN, which fails.
        EXPECT_NEAR(e(0.5) + e(0.5), e(0.5) * 2, 0);  // finite
    }
    EXPECT_NEAR(tw::ease::quadOut(0.5), 0.75, 1e-12);
    // The first half is 4 * t cubed: 4 * 0.015625 = 0.0625.
    EXPECT_NEAR(tw::ease::cubicInOut(0.25), 0.0625, 1e-12);
    // Back overshoots by about 10% with the usual 1.70158.
    double peak = 0;
    for (int i = 0; i <= 1000; ++i) {
        peak = std::max(peak, tw::ease::backOut(i / 1000.0));
    }
    EXPECT_NEAR(peak, 1.1, 0.01);
    // Elastic out with period 0.3 first crosses 1 at 0.075 of the way.
    EXPECT_NEAR(tw::ease::elasticOut(0.075), 1.0, 1e-12);
    // A further quarter period past the crossing, where the curve is above its end value.
    EXPECT_GT(tw::ease::elasticOut(0.15), 1.0);
    // Bounce touches 1 at the end of its first fall and never passes it.
    EXPECT_NEAR(tw::ease::bounceOut(1 / 2.75), 1.0, 1e-12);
    for (int i = 0; i <= 1000; ++i) {
        // The slack covers rounding only.
        EXPECT_LE(tw::ease::bounceOut(i / 1000.0), 1.0 + 1e-12);
    }
}

}  // namespace
