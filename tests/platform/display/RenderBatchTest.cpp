/*
 * Renders small display trees into a painter that records draw calls and their quads, then checks
 * what was recorded. A scene builds a stage, a frame is drawn, and the test reads how quads were
 * grouped into calls, with which blend, clip and vertex values. The Flatten tests draw a
 * container, change its children and draw again, to see which changes show. The allocation tests
 * first draw some frames outside the count, then require zero heap allocations over three
 * unchanged frames. Expected numbers depend on the order in which objects are added, since that is
 * the order they are drawn.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/display/Filters.hpp"
#include "platform/display/FrameLoop.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/AllocationCounter.hpp"
#include "support/ManualTime.hpp"

namespace platform::display {
namespace {

// The layer is built on the painter, so the painter must be declared before it; members are
// destroyed in reverse, so the painter also outlives the layer. The manual clock comes first and
// goes last for the same reason.
struct Scene {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    Layer layer{painter, {0, 0, 200, 100}};

    // Makes a new GPU texture on every call. Two images share a GPU texture here when both are
    // built on the same returned pointer, or on regions cut from it.
    std::shared_ptr<Texture> texture(int w = 16, int h = 16) {
        return Texture::fromPixels(painter, gpu::Pixels(w, h));
    }
    // Clears the records first, so counts and calls are those of one frame. The result is the
    // scene's own painter and not a copy: a reference taken from it must be read before the next
    // frame is drawn.
    const gpu::RecordingPainter& frame() {
        painter.clear();
        layer.render();
        return painter;
    }
};

TEST(Batching, QuadsShareADrawCallUntilTextureBlendOrClipChanges) {
    Scene s;
    auto atlas = s.texture(64, 64);
    auto a = Texture::fromTexture(atlas, {0, 0, 16, 16});
    auto b = Texture::fromTexture(atlas, {16, 0, 16, 16});
    auto& stage = s.layer.stage();
    stage.addChild(std::make_shared<Image>(a));
    stage.addChild(std::make_shared<Image>(b));  // same GPU texture: same call
    EXPECT_EQ(s.frame().calls().size(), 1u);
    EXPECT_EQ(s.painter.calls()[0].quadCount, 2u);

    // A plain quad joins whatever texture is drawing; its corners say it draws no texture.
    stage.addChild(std::make_shared<Quad>(5, 5));
    // A new texture cannot share the atlas's call, so this image begins the second one.
    stage.addChild(std::make_shared<Image>(s.texture()));  // other texture
    auto added = stage.addChild(std::make_shared<Image>(a));
    added->setBlendMode(BlendMode::Add);
    // A turned picture that crosses the clip needs the scissor.
    auto clipped = stage.addChild(std::make_shared<Sprite>());
    clipped->setClipRect(Rect{0, 0, 10, 10});
    clipped->addChild(std::make_shared<Image>(a))->setRotation(0.5f);
    const auto& calls = s.frame().calls();
    // Call 0 holds the two atlas images and the plain quad, call 1 the other texture, call 2 the
    // additive image and call 3 the turned one under the scissor. Stop here if the count differs,
    // since the checks below index into the list.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].quadCount, 3u);
    // Index 2 is the plain quad: quads keep the order they were added in within a call.
    EXPECT_EQ(s.painter.quads(calls[0])[2].v[0].u, gpu::kNoTexture);
    EXPECT_EQ(calls[2].state.blend, gpu::BlendMode::Add);
    EXPECT_TRUE(calls[3].state.clipped);
    EXPECT_EQ(calls[3].state.clip, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(s.painter.drawCalls(), 4u);
}

// A quad joins an earlier batch of its texture when nothing drawn since lies under it, as the
// tiles of a page each with a picture of its own on top; where something does, the order holds.
TEST(Batching, AQuadJoinsAnEarlierBatchOnlyWhenNothingPendingSinceLiesUnderIt) {
    struct Item {
        // The letter picks a texture of 10 by 10 pixels, so an item covers x..x+10 and y..y+10,
        // and items with the same letter can share a call.
        char texture;  // 'A'..'E'
        float x, y;
        bool flat = false;  // inside a flattened container
    };
    struct Case {
        const char* name;
        std::vector<Item> items;
        const char* calls;  // a texture letter and its quad count per call
    };
    // Traced with 10 by 10 pictures: a second A at 20 covers 20..30, clear of the B at 0..10, so
    // it joins the first A. An A at (5, 5) covers part of that B and has to come after it, which
    // gives a third call. An A at 10 merely touches the B's edge; with no shared area it still
    // joins.
    const Case cases[] = {
        {"a picture on each tile",
         {{'A', 0, 0}, {'B', 0, 0}, {'A', 20, 0}, {'B', 20, 0}, {'A', 40, 0}, {'B', 40, 0}},
         "A3B3"},
        {"under the picture", {{'A', 0, 0}, {'B', 0, 0}, {'A', 5, 5}}, "A1B1A1"},
        {"edge to edge", {{'A', 0, 0}, {'B', 0, 0}, {'A', 10, 0}}, "A2B1"},
        {"flattened tiles",
         {{'A', 0, 0}, {'B', 0, 0}, {'A', 20, 0, true}, {'B', 20, 0, true}},
         "A2B2"},
        // The oldest batch is drawn once too many are waiting; nothing joins it afterwards.
        {"more textures than batches wait",
         {{'A', 0, 0}, {'B', 20, 0}, {'C', 40, 0}, {'D', 60, 0}, {'E', 80, 0}, {'A', 100, 0}},
         "A1B1C1D1E1A1"},
    };
    for (const Case& c : cases) {
        Scene s;
        // Holds the textures for the whole case, so the raw pointers used as keys in the next map
        // stay valid and distinct.
        std::map<char, std::shared_ptr<Texture>> textures;
        std::map<const gpu::TextureSource*, char> letters;
        for (char t = 'A'; t <= 'E'; ++t) {
            textures[t] = s.texture(10, 10);
            letters[textures[t]->source().get()] = t;
        }
        for (const Item& item : c.items) {
            auto image = std::make_shared<Image>(textures[item.texture]);
            image->setX(item.x);
            image->setY(item.y);
            // A flat item gets a container of its own, flattened separately, so the case checks
            // that kept batches are merged with others by the same overlap rule as single quads.
            if (item.flat) {
                auto box = s.layer.stage().addChild(std::make_shared<Sprite>());
                box->addChild(image);
                box->flatten();
            } else {
                s.layer.stage().addChild(image);
            }
        }
        s.frame();  // a flattened container takes its batch on its first frame
        // Spells the frame as text, one letter and count per call: three quads of A followed by
        // three of B read "A3B3". One comparison then covers order, textures and counts.
        std::string calls;
        for (const auto& call : s.frame().calls())
            calls += letters[call.state.texture] + std::to_string(call.quadCount);
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

// Upright quads are cut to the clip on the CPU, so clipped and unclipped drawing share a call;
// what lies outside is not drawn at all.
TEST(Batching, UprightQuadsAreCutToTheClipWithTheirTextureAndColours) {
    Scene s;
    auto atlas = s.texture(64, 64);
    auto& stage = s.layer.stage();
    stage.addChild(std::make_shared<Image>(Texture::fromTexture(atlas, {0, 0, 32, 32})));
    auto box = stage.addChild(std::make_shared<Sprite>());
    box->setClipRect(Rect{40, 0, 20, 10});
    auto picture =
        box->addChild(std::make_shared<Image>(Texture::fromTexture(atlas, {0, 0, 32, 32})));
    picture->setX(30);  // 30..62 across, 0..32 down: cut to 40..60 and 0..10
    auto plain = box->addChild(std::make_shared<Quad>(40, 20, 0xFF0000));
    plain->setX(50);
    plain->setY(-10);  // 50..90 across: cut to 50..60; colours follow the cut
    box->addChild(std::make_shared<Quad>(5, 5))->setX(100);  // outside: not drawn
    const auto& calls = s.frame().calls();
    // The unclipped image, the cut picture and the cut plain quad share one call; the fourth
    // object lies at 100..105, beyond the clip's right edge at 60, and adds no quad.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].state.clipped);
    ASSERT_EQ(calls[0].quadCount, 3u);
    // Corner 0 is the top left and corner 3 the bottom right, so these two are enough to describe
    // an upright quad.
    const auto& cut = s.painter.quads(calls[0])[1];
    EXPECT_FLOAT_EQ(cut.v[0].x, 40);
    EXPECT_FLOAT_EQ(cut.v[3].x, 60);
    EXPECT_FLOAT_EQ(cut.v[3].y, 10);
    // Texture coordinates of the picture's pixels 10..30 and 0..10 of 64.
    EXPECT_FLOAT_EQ(cut.v[0].u, 10.f / 64);
    EXPECT_FLOAT_EQ(cut.v[3].u, 30.f / 64);
    EXPECT_FLOAT_EQ(cut.v[3].v, 10.f / 64);
    const auto& red = s.painter.quads(calls[0])[2];
    EXPECT_FLOAT_EQ(red.v[0].x, 50);
    // The quad starts at -10, so its top is cut to the clip's edge at 0.
    EXPECT_FLOAT_EQ(red.v[0].y, 0);
    EXPECT_FLOAT_EQ(red.v[3].x, 60);
    EXPECT_EQ(red.v[0].u, gpu::kNoTexture);
    EXPECT_EQ(red.v[3].r, 255);
    EXPECT_EQ(red.v[3].g, 0);
}

// Three separate reasons to skip an object: hidden, fully transparent, or squeezed to no width.
// None may leave even an empty quad in the records.
TEST(Batching, HiddenTransparentAndZeroScaleObjectsDrawNothing) {
    Scene s;
    auto& stage = s.layer.stage();
    stage.addChild(std::make_shared<Quad>(5, 5))->setVisible(false);
    stage.addChild(std::make_shared<Quad>(5, 5))->setAlpha(0);
    stage.addChild(std::make_shared<Quad>(5, 5))->setScaleX(0);
    EXPECT_EQ(s.frame().totalQuads(), 0u);
}

TEST(Batching, VerticesCarryTransformTintAndPremultipliedAlpha) {
    Scene s;
    auto parent = s.layer.stage().addChild(std::make_shared<Sprite>());
    parent->setAlpha(0.5f);
    parent->setX(10);
    auto q = parent->addChild(std::make_shared<Quad>(20, 10, 0xFF8000));
    q->setScale(2);
    // The object a method is called on is evaluated before its arguments since C++17, so the frame
    // is drawn before calls() is read. at(0) throws if nothing was drawn, where [0] would be
    // undefined.
    const auto& quad = s.frame().quads(s.painter.calls().at(0))[0];
    // The quad is 20 by 10, doubled to 40 by 20 and moved by the parent's 10, so its far corner is
    // at (50, 20).
    EXPECT_FLOAT_EQ(quad.v[3].x, 10 + 40);
    EXPECT_FLOAT_EQ(quad.v[3].y, 20);
    // The parent's alpha reaches the child and is multiplied into the colour as well: green 0x80
    // is 128 and becomes 64, and alpha itself becomes 128 of 255.
    EXPECT_EQ(quad.v[0].r, 128);  // 255 * 0.5
    EXPECT_EQ(quad.v[0].g, 64);
    EXPECT_EQ(quad.v[0].b, 0);
    EXPECT_EQ(quad.v[0].a, 128);
}

TEST(Batching, ClipRectsNestByIntersectionAndEmptyClipsDrawNothing) {
    Scene s;
    auto outer = s.layer.stage().addChild(std::make_shared<Sprite>());
    outer->setClipRect(Rect{0, 0, 50, 50});
    outer->setX(10);
    auto inner = outer->addChild(std::make_shared<Sprite>());
    inner->setClipRect(Rect{25, 25, 100, 100});
    // Turned on purpose: an upright quad would be cut on the CPU and its call would carry no clip
    // to check.
    inner->addChild(std::make_shared<Quad>(200, 200))->setRotation(0.1f);
    const auto& calls = s.frame().calls();
    ASSERT_EQ(calls.size(), 1u);
    // Clips are given in the sprite's own units. The outer one covers 10..60 by 0..50 on the
    // stage, the inner one 35..135 by 25..125, and they share 35..60 by 25..50.
    EXPECT_EQ(calls[0].state.clip, (Rect{35, 25, 25, 25}));

    // Now the inner clip covers 70..80 across on the stage, past the outer clip's right edge at
    // 60, so nothing is left to draw.
    inner->setClipRect(Rect{60, 0, 10, 10});
    EXPECT_EQ(s.frame().totalQuads(), 0u);
}

TEST(Batching, BlendModeIsInheritedByChildren) {
    Scene s;
    auto holder = s.layer.stage().addChild(std::make_shared<Sprite>());
    holder->setBlendMode(BlendMode::None);
    holder->addChild(std::make_shared<Quad>(5, 5));
    s.layer.stage().addChild(std::make_shared<Quad>(5, 5));
    const auto& calls = s.frame().calls();
    // Neither quad has a texture, so the blend mode alone splits the calls. The child set no mode
    // and takes the holder's; the quad beside the holder gets Normal.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].state.blend, gpu::BlendMode::None);
    EXPECT_EQ(calls[1].state.blend, gpu::BlendMode::Normal);
}

TEST(Flatten, KeepsItsBatchUntilFlattenedAgain) {
    Scene s;
    auto tex = s.texture();
    auto c = s.layer.stage().addChild(std::make_shared<Sprite>());
    auto img = c->addChild(std::make_shared<Image>(tex));
    // Flattening does not build the batch at once; the next frame does, with the image still at 0.
    c->flatten();
    EXPECT_FLOAT_EQ(s.frame().quads(s.painter.calls()[0])[0].v[0].x, 0);

    img->setX(30);  // not shown while flattened
    c->addChild(std::make_shared<Image>(tex));
    EXPECT_EQ(s.frame().totalQuads(), 1u);
    EXPECT_FLOAT_EQ(s.painter.quads(s.painter.calls()[0])[0].v[0].x, 0);

    // The container's own transform and alpha still apply to the kept batch.
    c->setX(5);
    c->setAlpha(0.5f);
    const auto& q = s.frame().quads(s.painter.calls()[0])[0];
    EXPECT_FLOAT_EQ(q.v[0].x, 5);
    EXPECT_EQ(q.v[0].a, 128);

    // A second flatten takes the children as they are now: the image at 30 inside a container at 5
    // gives 35, and the child added since brings the count to two.
    c->flatten();
    EXPECT_EQ(s.frame().totalQuads(), 2u);
    EXPECT_FLOAT_EQ(s.painter.quads(s.painter.calls()[0])[0].v[0].x, 35);

    // Without flattening, later moves show again: the image is back at 0, so the container's 5
    // remains.
    c->unflatten();
    img->setX(0);
    EXPECT_FLOAT_EQ(s.frame().quads(s.painter.calls()[0])[0].v[0].x, 5);
}

TEST(Flatten, AFlattenedContainerInsideAnotherKeepsItsOwnBatch) {
    Scene s;
    auto outer = s.layer.stage().addChild(std::make_shared<Sprite>());
    auto inner = outer->addChild(std::make_shared<Sprite>());
    auto q = inner->addChild(std::make_shared<Quad>(5, 5));
    inner->flatten();
    // This frame makes the inner container take its batch with the quad at 0. Without it the batch
    // would first be taken after the move below, and the last check would find 20.
    s.frame();
    q->setX(20);
    outer->flatten();
    EXPECT_FLOAT_EQ(s.frame().quads(s.painter.calls()[0])[0].v[0].x, 0);
}

TEST(Flatten, KeptBatchHoldsItsTexturesAfterTheChildrenAreGone) {
    Scene s;
    auto c = s.layer.stage().addChild(std::make_shared<Sprite>());
    // The test keeps no pointer to this texture, so once the child is removed the kept batch has
    // to hold it. Reading the width below goes through the raw pointer recorded in the call.
    c->addChild(std::make_shared<Image>(s.texture()));
    c->flatten();
    s.frame();
    c->removeChildren(0, -1, true);
    const auto& calls = s.frame().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].state.texture->width(), 16);
}

TEST(Batching, AnUnchangedSceneDrawsWithoutAllocating) {
    Scene s;
    auto tex = s.texture(64, 64);
    auto& stage = s.layer.stage();
    for (int i = 0; i < 200; ++i) {
        auto img = stage.addChild(std::make_shared<Image>(Texture::fromTexture(tex, {0, 0, 8, 8})));
        img->setX(float(i));
        img->setRotation(0.1f * float(i));
    }
    auto clipped = stage.addChild(std::make_shared<Sprite>());
    clipped->setClipRect(Rect{0, 0, 50, 50});
    // Turned across its clip: it is drawn with the scissor, in a call of its own.
    clipped->addChild(std::make_shared<Quad>(100, 100))->setRotation(0.3f);
    auto flat = stage.addChild(std::make_shared<Sprite>());
    flat->addChild(std::make_shared<Image>(tex));
    flat->flatten();
    // Two frames outside the count: the flattened batch is taken here, and what these frames
    // allocate is not charged to the unchanged ones.
    s.frame();
    s.frame();

    long allocations = 0;
    {
        support::AllocationScope scope;
        for (int i = 0; i < 3; ++i) {
            s.time.advance(16);
            s.painter.clear();
            s.layer.nextFrame();
        }
        // Read while the scope is alive and before any EXPECT runs, as the checks themselves may
        // allocate.
        allocations = scope.count();
    }
    // The last frame's calls: the turned images, the scissored quad, and the flattened image. That
    // image overlaps the scissored quad drawn before it, so it may not join the first call
    // although it has the same texture. Checked before the skip, so it also runs where allocations
    // are not counted.
    EXPECT_EQ(s.painter.drawCalls(), 3u);
    if (!support::allocationCountingAvailable)
        GTEST_SKIP() << "allocations are not counted here";
    EXPECT_EQ(allocations, 0);
}

TEST(Batching, AnUnchangedFrameOfTheFrameLoopAllocatesNothing) {
    Scene s;
    auto& stage = s.layer.stage();
    for (int i = 0; i < 50; ++i)
        stage.addChild(std::make_shared<Image>(s.texture()))->setX(float(i));
    int presents = 0;
    FrameLoop loop({[](const std::optional<Rect>&) {}, [&] { ++presents; }, [] { return false; },
                    [] { return true; }});
    loop.add(s.layer);
    s.layer.start();
    loop.frame();
    long allocations = 0;
    {
        support::AllocationScope scope;
        for (int i = 0; i < 3; ++i) {
            s.time.advance(16);
            loop.frame();
        }
        allocations = scope.count();
    }
    // The first frame presents; the three after it find nothing changed and present nothing,
    // though the clock moves on.
    EXPECT_EQ(presents, 1);
    if (!support::allocationCountingAvailable)
        GTEST_SKIP() << "allocations are not counted here";
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace platform::display

namespace platform::display {
namespace {

// A glow kept from the frame before costs one quad: nothing is made for it.
TEST(Batching, AStillGlowDrawsWithoutAllocating) {
    Scene s;
    auto& stage = s.layer.stage();
    auto item = stage.addChild(std::make_shared<Image>(s.texture()));
    item->setX(20);
    item->addFilter(std::make_shared<GlowFilter>(0xFF0000, 1.3f, 1.3f, 0.5f));
    auto bright = std::make_shared<ColorMatrixFilter>();
    bright->adjustBrightness(0.08f);
    stage.addChild(std::make_shared<Quad>(4, 4))->addFilter(bright);
    // The filtered pictures are made in these frames, outside the count. The three frames below
    // find the same objects and filters and must reuse what was kept.
    s.frame();
    s.frame();
    long allocations = 0;
    {
        support::AllocationScope scope;
        for (int i = 0; i < 3; ++i) {
            s.time.advance(16);
            s.painter.clear();
            s.layer.nextFrame();
        }
        allocations = scope.count();
    }
    if (!support::allocationCountingAvailable)
        GTEST_SKIP() << "allocations are not counted here";
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace platform::display
