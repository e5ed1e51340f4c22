// Filters drawn for real: a colour matrix shifts a picture's colours by what it says, a glow
// rings a picture's edge in its colour and leaves the inside alone, and a filter taken off
// gives back the plain pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/Filters.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Quad.hpp"
#include "support/LayerGl.hpp"

namespace platform::display {
namespace {

using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;

struct FilterGl : support::LayerGl {
    std::shared_ptr<Image> picture(Rgba colour, float x, float y, int size = 16) {
        auto img = layer->stage().addChild(std::make_shared<Image>(
            Texture::fromPixels(gpu.painter(), OffscreenGpu::solid(size, size, colour))));
        img->setX(x);
        img->setY(y);
        return img;
    }
    static void save(const char* name, const gpu::Pixels& px) {
        gpu::writePng((std::filesystem::path(ML_ASSETS_DIR).parent_path() / name).string(), px);
    }
};

TEST_F(FilterGl, BrightnessRaisesEachChannelByItsAmountAndComesOffCleanly) {
    REQUIRE_GPU(gpu);
    auto bright = std::make_shared<ColorMatrixFilter>();
    bright->adjustBrightness(0.08f);  // 0.08 of 255: 20 a channel
    auto opaque = picture({100, 50, 200, 255}, 0, 0);
    auto faded = picture({100, 50, 200, 255}, 20, 0);
    faded->setAlpha(0.5f);
    // Half transparent in its pixels: brightened as a colour, then laid on at its alpha.
    auto seeThrough = picture({100, 50, 200, 128}, 40, 0);
    auto plain = layer->stage().addChild(std::make_shared<Quad>(16, 16, 0x203040));
    plain->setY(20);
    const auto before = draw();
    for (auto o :
         std::initializer_list<std::shared_ptr<DisplayObject>>{opaque, faded, seeThrough, plain})
        o->addFilter(bright);
    const auto lit = draw();
    save("filter-brightness.png", lit);
    struct Case {
        const char* what;
        int x, y;
        Rgba plain, brightened;
    };
    const Case cases[] = {
        {"opaque picture", 8, 8, {100, 50, 200, 255}, {120, 70, 220, 255}},
        {"faded picture", 28, 8, {50, 25, 100, 255}, {60, 35, 110, 255}},
        {"see-through pixels", 48, 8, {50, 25, 100, 255}, {60, 35, 110, 255}},
        {"plain quad", 8, 28, {32, 48, 64, 255}, {52, 68, 84, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(before, c.x, c.y), c.plain))
            << c.what << ": " << OffscreenGpu::at(before, c.x, c.y);
        EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(lit, c.x, c.y), c.brightened))
            << c.what << ": " << OffscreenGpu::at(lit, c.x, c.y);
    }
    EXPECT_EQ(OffscreenGpu::at(lit, 60, 60), (Rgba{0, 0, 0, 255})) << "nothing around them";

    for (auto o :
         std::initializer_list<std::shared_ptr<DisplayObject>>{opaque, faded, seeThrough, plain})
        o->removeFilter(bright.get());
    EXPECT_EQ(draw().rgba, before.rgba);
}

TEST_F(FilterGl, AGlowRingsThePictureInItsColourUnderIt) {
    REQUIRE_GPU(gpu);
    auto img = picture({200, 200, 200, 255}, 22, 22, 20);
    const auto before = draw();
    img->addFilter(std::make_shared<GlowFilter>(0x00FFCC, 1.3f, 1.3f, 0.5f));
    const auto glowing = draw();
    save("filter-glow.png", glowing);

    // Inside, the picture as it was: the glow lies under it.
    for (int y = 22; y < 42; y += 3)
        for (int x = 22; x < 42; x += 3)
            ASSERT_EQ(OffscreenGpu::at(glowing, x, y), (Rgba{200, 200, 200, 255})) << x << "," << y;
    // Just outside each edge, the glow's green-blue, fading outwards.
    const struct {
        int x, y, dx, dy;
    } edges[] = {{21, 32, -1, 0}, {42, 32, 1, 0}, {32, 21, 0, -1}, {32, 42, 0, 1}};
    for (const auto& e : edges) {
        const Rgba near = OffscreenGpu::at(glowing, e.x, e.y);
        const Rgba far = OffscreenGpu::at(glowing, e.x + 4 * e.dx, e.y + 4 * e.dy);
        EXPECT_GT(near.g, 60) << e.x << "," << e.y << " " << near;
        EXPECT_LT(near.r, 10) << near;
        EXPECT_NEAR(near.b, near.g * 0xCC / 0xFF, 6) << near;
        EXPECT_LT(far.g, near.g) << far;
    }
    EXPECT_EQ(OffscreenGpu::at(glowing, 2, 2), (Rgba{0, 0, 0, 255})) << "it fades away";

    // Moved and drawn again, it glows at its new place from the texture it has.
    img->setX(10);
    const auto moved = draw();
    EXPECT_GT(OffscreenGpu::at(moved, 9, 32).g, 60);
    EXPECT_EQ(OffscreenGpu::at(moved, 43, 32), (Rgba{0, 0, 0, 255}));

    img->setX(22);
    img->removeFilters();
    EXPECT_EQ(draw().rgba, before.rgba);
}

// Nested in a turned, scaled parent, the glow follows the picture's shape on screen.
TEST_F(FilterGl, AGlowFollowsItsObjectsSizeOnScreen) {
    REQUIRE_GPU(gpu);
    auto holder = layer->stage().addChild(std::make_shared<Sprite>());
    holder->setX(32);
    holder->setY(32);
    holder->setScale(2);
    auto img = holder->addChild(std::make_shared<Image>(
        Texture::fromPixels(gpu.painter(), OffscreenGpu::solid(10, 10, {255, 255, 255, 255}))));
    img->setX(-5);
    img->setY(-5);
    img->addFilter(std::make_shared<GlowFilter>(0xFF0000, 1.3f, 1.3f, 0.5f));
    const auto px = draw();
    save("filter-glow-scaled.png", px);
    EXPECT_EQ(OffscreenGpu::at(px, 32, 32), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 41, 32), (Rgba{255, 255, 255, 255})) << "twice its size";
    EXPECT_GT(OffscreenGpu::at(px, 43, 32).r, 60) << OffscreenGpu::at(px, 43, 32);
    EXPECT_LT(OffscreenGpu::at(px, 43, 32).g, 10);
}

}  // namespace
}  // namespace platform::display
