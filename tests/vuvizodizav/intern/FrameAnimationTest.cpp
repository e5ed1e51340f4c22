// The scene animation module driven by its text requests on the manual clock: the curtain's
// and the sand's three phases, the curtain's slowing, and the busy reports they balance.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Juggler.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/intern/movieClip/Animation.hpp"
#include "vuvizodizav/intern/movieClip/ClipAnimations.hpp"

namespace {

namespace display = platform::display;
using vuvizodizav::intern::movieClip::Animation;
using vuvizodizav::intern::movieClip::ClipAnimation;

// Holds the painter, atlas, juggler and manual time that the module runs on, so every step of an
// animation happens inside run() and no real time passes.
class FrameAnimation : public ::testing::Test {
  protected:
    // Each strip is 640 px wide, which gives 640 / 64 = 10 frames, and the two 64 px rows fill the
    // 128 px height. The region names are what the module looks its pictures up by, so they have
    // to match.
    FrameAnimation() {
        // The two pictures side by side, each a strip of ten 64 px frames.
        auto texture = display::Texture::fromPixels(painter, platform::gpu::Pixels(640, 128));
        atlas = std::make_shared<display::TextureAtlas>(texture);
        atlas->addRegion("curtain", {0, 0, 640, 64});
        atlas->addRegion("ArenoxSand", {0, 64, 640, 64});
    }
    // Frames of 40 ms: the tweens and delayed calls, and the clips on their clock.
    void run(int ms) {
        // Works in whole steps of 40 ms and rounds up: run(280) makes 7 steps, run(600) makes 15.
        // Both clocks move by the same amount in each step, so tweens and clips stay together.
        for (int t = 0; t < ms; t += 40) {
            time.advance(40);
            clock->advanceTime(0.04);
        }
    }
    std::shared_ptr<display::Sprite> named(const std::string& name) {
        auto s = std::make_shared<display::Sprite>();
        s->setName(name);
        return s;
    }
    // Busy reports less idle reports of both animations.
    void watch(Animation& a) {
        // The casts bring two different animation types to their common base, which the braced
        // list needs in order to have one element type.
        for (ClipAnimation* c : {static_cast<ClipAnimation*>(a.curtainAnimation().get()),
                                 static_cast<ClipAnimation*>(a.sandAnimation().get())})
            c->idleableSignal().add([this](bool idle) { busy += idle ? -1 : 1; });
    }

    support::ManualTime time{1000};
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<display::Juggler> clock = std::make_shared<display::Juggler>();
    // Goes up by one on a busy report and down by one on an idle report. Zero therefore means
    // balanced, and a negative value means idle reports without a start.
    int busy = 0;
};

TEST_F(FrameAnimation, PlaysLoopsSlowsAndStopsOnRequest) {
    auto module = std::make_shared<Animation>();
    EXPECT_FALSE(module->getAnimationById("curtain")) << "nothing before the containers";
    auto curtainBox = named("curtainAnimation"), sandBox = named("sandAnimation"),
         other = named("logo");
    // Containers are matched by their names. The third one has a name the module does not use, so
    // it must stay without children.
    module->setSpriteContainers({curtainBox, sandBox, other});
    EXPECT_EQ(0, other->numChildren());
    module->setClock(clock);
    module->setTextureAtlas(atlas);
    auto curtain = module->curtainAnimation();
    auto sand = module->sandAnimation();
    ASSERT_TRUE(curtain && sand);
    EXPECT_EQ(curtain, module->getAnimationById("curtain"));
    EXPECT_EQ(curtainBox.get(), curtain->parent());
    EXPECT_EQ(300, sand->y());
    ASSERT_TRUE(curtain->startClip() && curtain->loopClip() && curtain->stopClip());
    EXPECT_EQ(3, curtain->startClip()->numFrames());
    EXPECT_EQ(4, curtain->loopClip()->numFrames());
    EXPECT_FLOAT_EQ(0.8f, sand->startClip()->alpha());
    // Subscribed before the first request, so the count begins at 0 and misses no report.
    watch(*module);

    module->animationSignal().dispatch("playAnimation");
    run(280);
    EXPECT_EQ(0, busy) << "the start waits 300 ms";
    // The eighth step brings the total to 320 ms, the first step past the 300 ms delay.
    run(40);
    EXPECT_EQ(1, busy) << "the curtain's start clip runs";
    EXPECT_TRUE(curtain->startClip()->isPlaying());
    EXPECT_LT(sand->y(), 300) << "the sand rises";
    // At 920 ms after the request the curtain has handed over from its start clip to its loop,
    // while the sand is still rising and has not reported busy.
    run(600);
    EXPECT_EQ(1, busy) << "the sand starts only above y 30";
    EXPECT_FALSE(curtain->startClip()->visible());
    EXPECT_TRUE(curtain->loopClip()->visible() && curtain->loopClip()->isPlaying());
    run(1000);
    EXPECT_EQ(0, sand->y());
    EXPECT_EQ(2, busy) << "the sand started once on its way up";

    // Each stopped reel slows the curtain's loop: 16, 14, 12, 10, 8, then 16 again.
    std::vector<unsigned> rates;
    // The play request set 18, so the first step gives 16 and each further one takes off 2 until
    // 8. The sixth goes back to 16 and not to 18.
    for (int i = 0; i < 6; ++i) {
        module->animationSignal().dispatch("decreaseFps");
        rates.push_back(curtain->fps());
    }
    EXPECT_EQ((std::vector<unsigned>{16, 14, 12, 10, 8, 16}), rates);
    EXPECT_FLOAT_EQ(16, curtain->loopClip()->fps());
    // A request with an unknown text leaves the rate as it was.
    module->animationSignal().dispatch("somethingElse");
    EXPECT_EQ(16u, curtain->fps());

    // The clips change places during the dispatch itself; the clock has not moved when the next
    // two checks run.
    module->animationSignal().dispatch("stopAnimation");
    EXPECT_TRUE(curtain->stopClip()->visible());
    EXPECT_FALSE(curtain->loopClip()->visible());
    run(400);
    EXPECT_EQ(0, busy) << "each start answered by its stop";
    EXPECT_EQ(2, curtain->stopClip()->currentFrame()) << "resting on its last frame";
    EXPECT_TRUE(curtain->stopClip()->visible());
    run(1600);
    EXPECT_EQ(300, sand->y()) << "the sand sinks back";

    // A new play starts again at 18 frames per second.
    module->animationSignal().dispatch("decreaseFps");
    module->animationSignal().dispatch("playAnimation");
    EXPECT_EQ(18u, curtain->fps());
}

TEST_F(FrameAnimation, AStopBeforeAnyPlayRunsTheStopClipsAndReportsIdleOnce) {
    auto module = std::make_shared<Animation>();
    // No containers are set in this test, and the two animations exist all the same, with the
    // curtain first in the list.
    auto list = module->getClipAnimations();
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(module->curtainAnimation(), list[0]);
    module->setClock(clock);
    module->setTextureAtlas(atlas);
    watch(*module);
    // Calls stop() directly instead of sending the text request. With no start before it nothing
    // was counted up, so the two idle reports take the count from 0 to -2.
    module->stop();
    run(600);
    EXPECT_EQ(-2, busy) << "one idle report per animation, no busy one";
}

}  // namespace
