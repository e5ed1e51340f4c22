#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/display/Fonts.hpp"
#include "platform/display/FrameLoop.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/TextField.hpp"
#include "support/LayerGl.hpp"

namespace platform::display {
namespace {

using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;

struct GlScene : support::LayerGl {
    void TearDown() override { Fonts::clear(); }
};

TEST_F(GlScene, TintedQuadCoversExactlyItsRectangle) {
    REQUIRE_GPU(gpu);
    auto q = layer->stage().addChild(std::make_shared<Quad>(20, 10, 0xFF0000));
    q->setX(8);
    q->setY(4);
    q->setAlpha(0.5f);
    auto px = draw();
    EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(px, 8, 4), {128, 0, 0, 255}))
        << OffscreenGpu::at(px, 8, 4);
    EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(px, 27, 13), {128, 0, 0, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 28, 4), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 8, 14), (Rgba{0, 0, 0, 255}));
}

TEST_F(GlScene, ImageShowsItsTextureUprightAndTintIsMultiplied) {
    REQUIRE_GPU(gpu);
    // Top row red and green, bottom row blue and white.
    gpu::Pixels p(2, 2);
    const Rgba colours[4] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int i = 0; i < 4; ++i) {
        auto* q = p.at(i % 2, i / 2);
        q[0] = std::uint8_t(colours[i].r);
        q[1] = std::uint8_t(colours[i].g);
        q[2] = std::uint8_t(colours[i].b);
        q[3] = 255;
    }
    auto image =
        layer->stage().addChild(std::make_shared<Image>(Texture::fromPixels(gpu.painter(), p)));
    image->setSmoothing(false);
    image->setScale(16);  // 32x32
    auto px = draw();
    EXPECT_EQ(OffscreenGpu::at(px, 4, 4), colours[0]);
    EXPECT_EQ(OffscreenGpu::at(px, 28, 4), colours[1]);
    EXPECT_EQ(OffscreenGpu::at(px, 4, 28), colours[2]);
    EXPECT_EQ(OffscreenGpu::at(px, 28, 28), colours[3]);

    image->setColor(0x00FF00);
    px = draw();
    EXPECT_EQ(OffscreenGpu::at(px, 28, 28), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 4, 4), (Rgba{0, 0, 0, 255}));
}

// Plain quads alone, textured ones alone and the two in one draw take different shaders; a
// picture of its own on each of two tiles moves the second tile into the first one's draw, and
// a quad that lies under an earlier picture keeps its place below it.
TEST_F(GlScene, PlainTexturedAndMixedBatchesAndReorderedTilesKeepTheirLook) {
    REQUIRE_GPU(gpu);
    auto atlas = Texture::fromPixels(gpu.painter(), OffscreenGpu::solid(8, 8, {255, 0, 0, 255}));
    auto arrow = Texture::fromPixels(gpu.painter(), OffscreenGpu::solid(4, 4, {0, 0, 255, 255}));
    auto& stage = layer->stage();
    auto place = [&](std::shared_ptr<DisplayObject> o, float x, float y) {
        o->setX(x);
        o->setY(y);
        stage.addChild(std::move(o));
    };
    // Row 1: a plain batch on its own (another blend mode), over black.
    auto plain = std::make_shared<Quad>(8, 8, 0x00FF00);
    plain->setBlendMode(BlendMode::None);
    place(plain, 0, 0);
    // Row 2: two tiles, each the atlas with a plain stripe and the arrow on top.
    for (float x : {0.f, 20.f}) {
        place(std::make_shared<Image>(atlas), x, 20);
        place(std::make_shared<Quad>(8, 2, 0xFFFF00), x, 23);
        place(std::make_shared<Image>(arrow), x + 4, 24);
    }
    // Row 2 again: an atlas quad that must stay above the second arrow.
    place(std::make_shared<Image>(atlas), 26, 26);
    gpu.painter().resetDrawCalls();
    auto px = draw();
    EXPECT_EQ(OffscreenGpu::at(px, 2, 2), (Rgba{0, 255, 0, 255}));
    for (int x : {0, 20}) {
        EXPECT_EQ(OffscreenGpu::at(px, x + 1, 21), (Rgba{255, 0, 0, 255})) << x;
        EXPECT_EQ(OffscreenGpu::at(px, x + 1, 23), (Rgba{255, 255, 0, 255})) << x;
        EXPECT_EQ(OffscreenGpu::at(px, x + 5, 25), (Rgba{0, 0, 255, 255})) << x;
    }
    EXPECT_EQ(OffscreenGpu::at(px, 27, 27), (Rgba{255, 0, 0, 255})) << "above the arrow";
    // The plain quad, the tiles in the atlas's draw, the arrows, the last atlas quad.
    EXPECT_EQ(gpu.painter().drawCalls(), 4u);
}

TEST_F(GlScene, ClippedContainerDrawsOnlyInsideItsClip) {
    REQUIRE_GPU(gpu);
    auto c = layer->stage().addChild(std::make_shared<Sprite>());
    c->setX(10);
    c->setClipRect(Rect{0, 0, 16, 8});
    c->addChild(std::make_shared<Quad>(64, 64, 0xFFFFFF));
    auto px = draw();
    EXPECT_EQ(OffscreenGpu::at(px, 10, 0), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 25, 7), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 26, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 10, 8), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 9, 0), (Rgba{0, 0, 0, 255}));
}

TEST_F(GlScene, BlendModesAddAndReplace) {
    REQUIRE_GPU(gpu);
    layer->stage().addChild(std::make_shared<Quad>(64, 64, 0x400000));
    auto add = layer->stage().addChild(std::make_shared<Quad>(8, 8, 0x400000));
    add->setBlendMode(BlendMode::Add);
    auto none = layer->stage().addChild(std::make_shared<Quad>(8, 8, 0x00FF00));
    none->setX(16);
    none->setAlpha(0.5f);
    none->setBlendMode(BlendMode::None);
    auto px = draw();
    EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(px, 2, 2), {128, 0, 0, 255}));
    // No blending: the premultiplied half-green replaces the red below, alpha included.
    EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(px, 18, 2), {0, 128, 0, 128}))
        << OffscreenGpu::at(px, 18, 2);
}

TEST_F(GlScene, BitmapFontTextLightsPixelsOnlyInItsBox) {
    REQUIRE_GPU(gpu);
    Fonts::registerMiniFont();
    auto t =
        layer->stage().addChild(std::make_shared<TextField>(60, 20, "HI", "mini", 10, 0xFFFFFF));
    t->setX(2);
    t->setY(30);
    auto px = draw();
    int lit = 0, stray = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool on = OffscreenGpu::at(px, x, y).r > 128;
            bool inBox = x >= 2 && x < 62 && y >= 30 && y < 50;
            if (on && inBox)
                ++lit;
            if (on && !inBox)
                ++stray;
        }
    EXPECT_GT(lit, 20);
    EXPECT_EQ(stray, 0);
}

TEST_F(GlScene, MovieClipShowsTheFrameOfTheClock) {
    REQUIRE_GPU(gpu);
    auto red = Texture::fromPixels(gpu.painter(), OffscreenGpu::solid(8, 8, {255, 0, 0, 255}));
    auto blue = Texture::fromPixels(gpu.painter(), OffscreenGpu::solid(8, 8, {0, 0, 255, 255}));
    auto clip = layer->stage().addChild(
        std::make_shared<MovieClip>(std::vector<std::shared_ptr<Texture>>{red, blue}, 10));
    layer->juggler().add(clip);
    EXPECT_EQ(OffscreenGpu::at(draw(), 4, 4), (Rgba{255, 0, 0, 255}));
    time.advance(100);
    EXPECT_EQ(OffscreenGpu::at(draw(), 4, 4), (Rgba{0, 0, 255, 255}));
}

TEST_F(GlScene, RenderTextureKeepsWhatWasDrawnUpright) {
    REQUIRE_GPU(gpu);
    auto rt = RenderTexture::create(gpu.painter(), 16, 16);
    Quad top(16, 4, 0xFFFF00);
    rt->draw(top);
    auto image = layer->stage().addChild(std::make_shared<Image>(rt));
    image->setScale(2);
    auto px = draw();
    EXPECT_EQ(OffscreenGpu::at(px, 4, 2), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 4, 20), (Rgba{0, 0, 0, 255}));  // transparent part

    rt->clear();
    EXPECT_EQ(OffscreenGpu::at(draw(), 4, 2), (Rgba{0, 0, 0, 255}));
}

TEST_F(GlScene, LayerViewportScalesItsStageAndScreenshotIsWritten) {
    REQUIRE_GPU(gpu);
    // A 16x16 stage in the right half of the back buffer: each unit is two pixels.
    layer->setViewport({32, 0, 32, 32});
    layer->stage().setStageSize(16, 16);
    auto q = layer->stage().addChild(std::make_shared<Quad>(4, 4, 0x00FFFF));
    q->setX(2);
    auto px = draw();
    EXPECT_EQ(OffscreenGpu::at(px, 36, 0), (Rgba{0, 255, 255, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 43, 7), (Rgba{0, 255, 255, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 44, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 4, 0), (Rgba{0, 0, 0, 255}));

    // Kept in the working folder (the build's tests folder under ctest) to be looked at.
    auto path = std::filesystem::current_path() / "display-screenshot.png";
    gpu.context().screenshot(path.string());
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto back = gpu::decodePng(bytes);
    EXPECT_EQ(back.width, 64);
    EXPECT_EQ(OffscreenGpu::at(back, 36, 0), (Rgba{0, 255, 255, 255}));
}

// A frame that redraws only the changed area leaves the back buffer as a whole redraw would,
// over two layers, rotated and half-transparent objects, and an object moving away and back.
TEST_F(GlScene, RedrawingTheChangedAreaEqualsRedrawingEverything) {
    REQUIRE_GPU(gpu);
    ASSERT_TRUE(gpu.context().preservesBackBuffer());
    Layer top(gpu.painter(), Rect{0, 0, 64, 64});
    top.start();
    auto& ctx = gpu.context();
    ctx.setClearColor(0x102030);
    FrameLoop loop({[&ctx](const std::optional<Rect>& px) { ctx.clear(false, px); }, [] {},
                    [] { return false; }, [] { return true; }});
    loop.add(*layer);
    loop.add(top);
    auto texture =
        Texture::fromPixels(gpu.painter(), OffscreenGpu::solid(8, 8, {200, 100, 50, 255}));
    auto under = layer->stage().addChild(std::make_shared<Image>(texture));
    under->setScale(3);
    auto mover = layer->stage().addChild(std::make_shared<Quad>(10, 6, 0x00FF00));
    mover->setRotation(0.3f);
    auto veil = top.stage().addChild(std::make_shared<Quad>(30, 30, 0x0000FF));
    veil->setAlpha(0.5f);
    veil->setX(20);
    loop.frame();

    const std::vector<std::function<void()>> steps = {
        [&] { mover->setX(17.5f); },
        [&] { mover->setY(40); },
        [&] { veil->setAlpha(0.25f); },
        [&] {
            mover->setX(0);
            mover->setY(0);
        },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i]();
        time.advance(16);
        ASSERT_TRUE(loop.frame());
        ASSERT_TRUE(loop.lastArea().has_value()) << "a change the quads can place";
        EXPECT_LT(loop.lastArea()->width * loop.lastArea()->height, 64.f * 64.f);
        const gpu::Pixels partial = ctx.readBackBuffer();
        loop.requestFrame();
        ASSERT_TRUE(loop.frame());
        EXPECT_FALSE(loop.lastArea().has_value());
        EXPECT_TRUE(partial.rgba == ctx.readBackBuffer().rgba);
    }
}

}  // namespace
}  // namespace platform::display
