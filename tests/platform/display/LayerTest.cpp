/*
 * Checks how a layer builds its root, advances and draws frames and maps its viewport, and how SDL
 * mouse and finger events become touches on a stage. A recording painter and a manual clock stand
 * in for the GPU and real time, so draw calls and frame events can be counted exactly. In the
 * input tests, hand-built SDL events go through the touch input to a started layer, where a
 * listener on a stage-sized quad logs each phase and position for comparison.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/display/ClassicRoot.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TouchInput.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace platform::display {
namespace {

TEST(LayerTest, FirstStartMakesTheRootOnceAndFramesAreDrawnOnDemand) {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    int made = 0;
    Layer layer(painter, {10, 20, 200, 100}, [&] {
        ++made;
        return std::make_shared<Quad>(5, 5);
    });
    int created = 0, frames = 0;
    // Attached before the first start(), since the root is made there and a later listener would
    // miss the event.
    layer.addEventListener(Layer::ROOT_CREATED, [&](core::Event&) { ++created; });
    layer.stage().addEventListener(DisplayEvents::ENTER_FRAME, [&](core::Event&) { ++frames; });
    EXPECT_EQ(layer.root(), nullptr);

    layer.start();
    // Stopping keeps the root, so the second start() must neither call the factory again nor
    // announce another root.
    layer.stop();
    layer.start();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(created, 1);
    ASSERT_NE(layer.root(), nullptr);
    EXPECT_EQ(layer.root()->stage(), &layer.stage());
    // The root object names itself as root, not the stage that holds it.
    EXPECT_EQ(layer.root()->root(), layer.root().get());

    layer.nextFrame();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(painter.viewport(), (Rect{10, 20, 200, 100}));
    EXPECT_EQ(painter.drawCalls(), 1u);
    EXPECT_EQ(painter.targetClears(), 0);  // a layer never clears

    layer.stop();
    layer.nextFrame();  // a stopped layer still draws when asked, but does not advance
    EXPECT_EQ(frames, 1);
    // The count is cumulative: one call from the frame before stop() and one from this frame.
    EXPECT_EQ(painter.drawCalls(), 2u);

    layer.makeCurrent();
    EXPECT_EQ(Layer::current(), &layer);
}

TEST(LayerTest, ClassicRootCoversTheBackBufferInPixels) {
    gpu::RecordingPainter painter;
    ClassicRoot classic(painter, 640, 480);
    EXPECT_FLOAT_EQ(classic.stage().stageWidth(), 640);
    classic.resize(320, 200);
    EXPECT_EQ(classic.viewport(), (Rect{0, 0, 320, 200}));
    // The stage follows the viewport, keeping one unit to one pixel. A stage left at 640x480 in a
    // 320x200 viewport would map this point to {200, 120}.
    EXPECT_EQ(classic.toStage(100, 50), (Point{100, 50}));
}

// Records the phases a quad covering the stage sees.
struct InputScene {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    Layer layer{painter, {0, 0, 200, 100}};
    TouchInput input;
    std::vector<std::pair<int, TouchPhase>> seen;
    std::vector<Point> where;
    InputScene() {
        auto q = layer.stage().addChild(std::make_shared<Quad>(200, 100));
        // The quad is captured as a raw pointer, because a shared one held by its own listener
        // would keep the quad alive for ever.
        q->addEventListener(DisplayEvents::TOUCH, [this, q = q.get()](core::Event& e) {
            for (const auto& t : static_cast<TouchEvent&>(e).getTouches(q))
                if (t.phase != TouchPhase::STATIONARY) {
                    seen.emplace_back(t.id, t.phase);
                    where.push_back({t.globalX, t.globalY});
                }
        });
        layer.start();
        input.addLayer(layer);
        // The same size as the viewport and the stage, so mouse pixels equal stage units and a
        // finger at (0.5, 0.5) lands on (100, 50).
        input.setSurfaceSize(200, 100);
    }
};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the surface from 0 to 1, unlike the pixel positions
// of the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(TouchInputTest, MouseIsOneTouchAndHoversWithoutTheButton) {
    InputScene s;
    EXPECT_TRUE(s.input.handle(mouseMotion(5, 5)));
    s.input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    s.input.handle(mouseMotion(20, 10));
    s.input.handle(mouseButton(SDL_MOUSEBUTTONUP, 20, 10));
    // Mouse events SDL makes up from fingers are not counted again.
    EXPECT_FALSE(s.input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)));
    using P = std::pair<int, TouchPhase>;
    // The touch keeps id 0 from hover to release, and letting go where the last motion ended adds
    // no further MOVED.
    EXPECT_EQ(s.seen, (std::vector<P>{{0, TouchPhase::HOVER},
                                      {0, TouchPhase::BEGAN},
                                      {0, TouchPhase::MOVED},
                                      {0, TouchPhase::ENDED}}));
}

TEST(TouchInputTest, FingersAreTouchesOfTheirOwnPlacedOnTheSurface) {
    InputScene s;
    s.input.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    s.input.handle(finger(SDL_FINGERDOWN, 78, 0.25f, 0.5f));
    s.input.handle(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    s.input.handle(finger(SDL_FINGERMOTION, 77, 0.1f, 0.1f));  // ended: ignored
    ASSERT_EQ(s.seen.size(), 3u);
    // SDL's own ids (77, 78) are not expected in the touches; what counts is that the two fingers
    // differ and that the end carries the id of its beginning.
    EXPECT_NE(s.seen[0].first, s.seen[1].first);
    EXPECT_EQ(s.seen[2], (std::pair<int, TouchPhase>{s.seen[0].first, TouchPhase::ENDED}));
    EXPECT_EQ(s.where[0], (Point{100, 50}));

    s.input.removeLayer(s.layer);
    s.input.handle(finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f));
    EXPECT_EQ(s.seen.size(), 3u);
}

}  // namespace
}  // namespace platform::display
