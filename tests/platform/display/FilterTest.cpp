// Filters on the recording painter: what the batches carry, when a glow's texture is drawn
// again, and which part of a kept back buffer a frame redraws.
#include <gtest/gtest.h>

#include "platform/display/Filters.hpp"
#include "platform/display/FrameLoop.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace platform::display {
namespace {

std::shared_ptr<ColorMatrixFilter> brightness(float v) {
    auto f = std::make_shared<ColorMatrixFilter>();
    f->adjustBrightness(v);
    return f;
}

// One layer into a recording back buffer that a present keeps.
struct Kept {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    Layer layer{painter, {0, 0, 200, 100}};
    FrameLoop loop{
        {[](const std::optional<Rect>&) {}, [] {}, [] { return false; }, [] { return true; }}};
    Kept() {
        loop.add(layer);
        layer.start();
    }
    bool frame() {
        time.advance(16);
        painter.clear();
        return loop.frame();
    }
    // The last frame redrew all of the back buffer.
    bool whole() const { return !loop.lastArea() || *loop.lastArea() == Rect{0, 0, 200, 100}; }
    // Draws into a glow's texture during the last frame.
    std::size_t offscreenCalls() const {
        std::size_t n = 0;
        for (const auto& c : painter.calls())
            n += c.target != nullptr;
        return n;
    }
};

TEST(ColorMatrixFilters, TheirMatrixRidesOnTheBatchesOfTheObjectAndWhatItHolds) {
    Kept k;
    auto& stage = k.layer.stage();
    auto box = stage.addChild(std::make_shared<Sprite>());
    auto inner = box->addChild(std::make_shared<Quad>(10, 10));
    auto beside = stage.addChild(std::make_shared<Quad>(10, 10));
    beside->setX(50);
    k.frame();
    ASSERT_EQ(k.painter.calls().size(), 1u) << "both quads in one call";

    box->addFilter(brightness(0.1f));
    inner->addFilter(brightness(0.05f));
    ASSERT_TRUE(k.frame());
    ASSERT_EQ(k.painter.calls().size(), 2u);
    const auto& first = k.painter.calls()[0].state;
    ASSERT_TRUE(first.colorMatrix);
    // The inner one's and then the outer one's: the offsets add up.
    EXPECT_FLOAT_EQ(first.colorMatrix->m[4], 0.15f);
    EXPECT_FLOAT_EQ(first.colorMatrix->m[19], 0.f) << "alpha untouched";
    EXPECT_FALSE(k.painter.calls()[1].state.colorMatrix);

    // A flattened container keeps its quads in its own colours; the filter applies around it.
    box->flatten();
    k.frame();
    ASSERT_TRUE(k.painter.calls()[0].state.colorMatrix);
    EXPECT_FLOAT_EQ(k.painter.calls()[0].state.colorMatrix->m[4], 0.15f);

    box->removeFilters();
    inner->removeFilter(inner->filters().front().get());
    box->unflatten();
    ASSERT_TRUE(k.frame()) << "taking filters off draws again";
    ASSERT_EQ(k.painter.calls().size(), 1u);
    EXPECT_FALSE(k.painter.calls()[0].state.colorMatrix);
}

TEST(ColorMatrixFilters, AddingOneTwiceOrAMissingOneChangesNothing) {
    Kept k;
    auto q = k.layer.stage().addChild(std::make_shared<Quad>(10, 10));
    auto f = brightness(0.1f);
    auto missing = brightness(0.1f);
    q->addFilter(f);
    q->addFilter(f);
    q->addFilter(nullptr);
    EXPECT_EQ(q->filters().size(), 1u);
    k.frame();
    EXPECT_FALSE(k.frame()) << "nothing changed";
    q->removeFilter(missing.get());
    EXPECT_FALSE(k.frame()) << "not on it: nothing to take off";
}

TEST(GlowFilters, TheTextureIsDrawnOnceAndRedrawnOnlyWhenTheObjectChanges) {
    Kept k;
    auto& stage = k.layer.stage();
    auto item = stage.addChild(std::make_shared<Sprite>());
    auto shape = item->addChild(std::make_shared<Quad>(20, 20, 0xFF0000));
    item->setX(40);
    item->setY(30);
    auto other = stage.addChild(std::make_shared<Quad>(5, 5));
    other->setX(150);
    k.frame();

    item->addFilter(std::make_shared<GlowFilter>(0x00FFCC, 1.3f, 1.3f, 0.5f));
    ASSERT_TRUE(k.frame());
    // The shape into the texture, two blur passes, then the glow and the shape on screen.
    EXPECT_EQ(k.offscreenCalls(), 3u);
    EXPECT_TRUE(k.whole()) << "a new glow redraws everything";
    const auto& onScreen = k.painter.calls()[3];
    ASSERT_EQ(onScreen.target, nullptr);
    const auto glowQuad = k.painter.quads(onScreen)[0];
    EXPECT_LT(glowQuad.v[0].x, 40.f) << "the glow reaches out past the shape";
    EXPECT_GT(glowQuad.v[3].x, 60.f);
    const auto* texture = onScreen.state.texture;

    // Something else moves: the glow is drawn from its texture as it is.
    other->setX(160);
    ASSERT_TRUE(k.frame());
    EXPECT_EQ(k.offscreenCalls(), 0u);
    ASSERT_TRUE(k.loop.lastArea());
    EXPECT_GT(k.loop.lastArea()->x, 140.f) << "only around the quad that moved";

    // The glowing item moves: same texture, new place; the redrawn area covers both places.
    item->setX(80);
    ASSERT_TRUE(k.frame());
    EXPECT_EQ(k.offscreenCalls(), 0u);
    EXPECT_EQ(k.painter.calls()[0].state.texture, texture);
    ASSERT_TRUE(k.loop.lastArea());
    EXPECT_LE(k.loop.lastArea()->x, glowQuad.v[0].x);
    EXPECT_GE(k.loop.lastArea()->right(), glowQuad.v[3].x + 40);

    // Its content changes: the shape is drawn again, and the whole frame with it.
    shape->setColor(0x00FF00);
    ASSERT_TRUE(k.frame());
    EXPECT_EQ(k.offscreenCalls(), 3u);
    EXPECT_TRUE(k.whole());
    // Scaled, the glow is drawn again at its new size.
    item->setScale(2);
    ASSERT_TRUE(k.frame());
    EXPECT_EQ(k.offscreenCalls(), 3u);

    item->removeFilters();
    ASSERT_TRUE(k.frame());
    EXPECT_EQ(k.offscreenCalls(), 0u);
    EXPECT_EQ(k.painter.calls().size(), 1u);
}

}  // namespace
}  // namespace platform::display
