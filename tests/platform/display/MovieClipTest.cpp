/*
 * Checks that movie clips pick their frame from elapsed time, and that the juggler driving them
 * tolerates changes to its list while it runs. In the clip tests time flows from the manual clock
 * through the layer's frame to its juggler and on to the clip, so a step advances the clock first
 * and then runs one frame. The last frame is shown for its full time before a clip loops or
 * completes.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace platform::display {
namespace {

// Each frame gets a texture of its own, so a test can tell by pointer which one the clip shows.
// The painter is declared before the layer because the layer is built from it.
struct ClipScene {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    Layer layer{painter, {0, 0, 100, 100}};
    std::vector<std::shared_ptr<Texture>> frames;
    ClipScene(int n = 4) {
        for (int i = 0; i < n; ++i)
            frames.push_back(Texture::fromPixels(painter, gpu::Pixels(8, 8)));
        // Without this the steps would draw but never advance the juggler.
        layer.start();
    }
    // One frame of the layer after ms on the clock.
    void step(std::int64_t ms) {
        time.advance(ms);
        layer.nextFrame();
    }
};

TEST(MovieClipTiming, StepsOnTheJugglerClockAndLoops) {
    ClipScene s;
    auto clip = std::make_shared<MovieClip>(s.frames, 10);  // 100 ms a frame
    s.layer.juggler().add(clip);
    struct Step {
        std::int64_t ms;
        int frame;
    };
    // The steps add up to 0, 99, 100, 250, 300, 400 and 650 ms. At 400 the four frames wrap to 0,
    // and 650 is 250 ms into the second round, so frame 2, with frame 1 skipped in a single step.
    const Step steps[] = {{0, 0}, {99, 0}, {1, 1}, {150, 2}, {50, 3}, {100, 0}, {250, 2}};
    for (const auto& st : steps) {
        s.step(st.ms);
        EXPECT_EQ(clip->currentFrame(), st.frame) << "at " << s.time.now() << " ms";
        EXPECT_EQ(clip->texture(), s.frames[std::size_t(st.frame)]);
    }
}

TEST(MovieClipTiming, NonLoopingClipStopsOnItsLastFrameAndCompletesOnce) {
    ClipScene s(3);
    auto clip = std::make_shared<MovieClip>(s.frames, 6);
    clip->setLoop(false);
    int completions = 0;
    clip->addEventListener(DisplayEvents::COMPLETE, [&](core::Event&) { ++completions; });
    s.layer.juggler().add(clip);

    s.step(333);  // 2 frames of 1/6 s have passed (333 ms < 2/6 s)
    EXPECT_EQ(clip->currentFrame(), 1);
    // 499 ms in all: past the second boundary at 333.3 ms, but 1 ms short of the end of the third
    // frame.
    s.step(166);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(completions, 0);
    s.step(1);  // 500 ms: the last frame's time is over
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    s.step(1000);
    EXPECT_EQ(completions, 1);

    // Playing again starts over.
    clip->play();
    s.step(1);
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST(MovieClipTiming, PauseStopFpsAndCurrentFrame) {
    ClipScene s;
    auto clip = std::make_shared<MovieClip>(s.frames, 10);
    s.layer.juggler().add(clip);
    s.step(150);
    clip->pause();
    s.step(500);
    EXPECT_EQ(clip->currentFrame(), 1);
    // Unlike pause(), which holds frame 1, stop() also goes back to the first frame.
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_FALSE(clip->isPlaying());
    clip->play();
    clip->setFps(20);  // 50 ms a frame from now on
    // Counted from the start of frame 0, 120 ms at 50 ms a frame falls in frame 2, which runs from
    // 100 to 150 ms.
    s.step(120);
    EXPECT_EQ(clip->currentFrame(), 2);
    // Setting the frame starts its time afresh. If the 20 ms already spent in frame 2 carried
    // over, frame 3 would end after 30 ms, not 50.
    clip->setCurrentFrame(3);
    s.step(49);
    EXPECT_EQ(clip->currentFrame(), 3);
    s.step(1);
    EXPECT_EQ(clip->currentFrame(), 0);

    EXPECT_THROW(clip->setCurrentFrame(4), core::RangeError);
    EXPECT_THROW(clip->setFps(0), core::ArgumentError);
    EXPECT_THROW(MovieClip({}, 10), core::ArgumentError);
}

TEST(JugglerTest, AddIsIdempotentAndRemovalDuringAdvanceIsSafe) {
    struct Counter : Animatable {
        int ticks = 0;
        std::function<void()> onTick;
        void advanceTime(double) override {
            ++ticks;
            if (onTick)
                onTick();
        }
    };
    Juggler j;
    auto a = std::make_shared<Counter>();
    auto b = std::make_shared<Counter>();
    j.add(a);
    j.add(a);
    j.add(b);
    EXPECT_EQ(j.size(), 2u);

    // a was added first and so moves first; b, removed in that same pass, must not get its tick.
    a->onTick = [&] { j.remove(b.get()); };
    j.advanceTime(0.1);
    EXPECT_EQ(a->ticks, 1);
    EXPECT_EQ(b->ticks, 0);
    EXPECT_FALSE(j.contains(b.get()));

    auto c = std::make_shared<Counter>();
    // This runs on every later tick of a, so c is added again in the next advance and must still
    // tick only once there.
    a->onTick = [&] { j.add(c); };
    j.advanceTime(0.1);
    EXPECT_EQ(c->ticks, 0);  // added during the advance: moves next time
    j.advanceTime(0.1);
    EXPECT_EQ(c->ticks, 1);
    EXPECT_DOUBLE_EQ(j.elapsedTime(), 0.3);
}

TEST(JugglerTest, AStoppedLayerDoesNotCatchUpWhenRestarted) {
    ClipScene s;
    auto clip = std::make_shared<MovieClip>(s.frames, 10);
    s.layer.juggler().add(clip);
    s.step(100);
    EXPECT_EQ(clip->currentFrame(), 1);
    s.layer.stop();
    // If this second counted, the clip would reach 1200 ms and show frame 0 after the restart;
    // with 200 ms played it shows frame 2.
    s.step(1000);
    EXPECT_EQ(clip->currentFrame(), 1);
    s.layer.start();
    s.step(100);
    EXPECT_EQ(clip->currentFrame(), 2);
}

}  // namespace
}  // namespace platform::display
