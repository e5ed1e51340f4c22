/*
 * Renders the reels into an offscreen target and judges the picture by reading pixels back. Both
 * tests skip without a GPU context, build a rig on it, save and apply a known window of symbols,
 * then draw a frame and write it out as a PNG. Sample points come from projecting the live tile
 * meshes through the view, so they follow the layout instead of fixed coordinates. The first test
 * compares rest with a spin; the second lays one win line over the resting reels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "kx7/zorvek/winLines3D/WinLines3D.hpp"
#include "platform/gpu/GlPainter.hpp"
#include "platform/gpu/Pixels.hpp"
#include "support/OffscreenGpu.hpp"
#include "support/ReelsRig.hpp"

namespace {

using support::OffscreenGpu;
using support::ReelsRig;
using Rgba = OffscreenGpu::Rgba;

// Read row by row, five reels to a row. The tests count the visible tiles of a reel from 1, so row
// r on reel k is entry (r - 1) * 5 + k: row 2 on reel 3 is 5 + 3 = 8, an S.
const std::vector<std::string> kWindow = {"A", "K", "B", "V", "S",  //
                                          "K", "B", "V", "S", "W",  //
                                          "B", "V", "S", "W", "K"};
const std::vector<std::string> kExtra(10, "A");

// The sample sheet's symbol colours, which fill the middle of every frame.
Rgba colourOf(const std::string& id) {
    if (id == "A")
        return {220, 40, 40, 255};
    if (id == "K")
        return {230, 200, 30, 255};
    if (id == "B")
        return {40, 90, 230, 255};
    if (id == "V")
        return {40, 180, 70, 255};
    if (id == "W")
        return {200, 40, 200, 255};
    return {40, 200, 210, 255};
}

// The middle of a tile in the scene.
glm::vec3 tileMiddle(ReelsRig& rig, int reel, int tile) {
    auto mesh = rig.reel(reel)->tileAt(tile)->meshes()[0];
    // The bounds are in the mesh's own space; w = 1 lets the scene transform's translation apply
    // as well as its rotation and scale.
    const auto b = mesh->bounds();
    return glm::vec3(mesh->sceneTransform() * glm::vec4((b.min + b.max) / 2.f, 1));
}

// Where the middle of a tile lands in the view, in pixels from the top left.
glm::vec2 tileCentre(ReelsRig& rig, int reel, int tile, int width, int height) {
    // Dividing by w gives -1 to 1 across the view. Image rows run downwards, so y is flipped: at
    // 1136 by 640, (0, 0) lands on (568, 320) and y = 1 on row 0.
    glm::vec4 clip = rig.view->viewProjection() * glm::vec4(tileMiddle(rig, reel, tile), 1);
    glm::vec2 ndc(clip.x / clip.w, clip.y / clip.w);
    return {(ndc.x + 1) / 2 * float(width), (1 - ndc.y) / 2 * float(height)};
}

void save(const platform::gpu::Pixels& pixels, const std::filesystem::path& file) {
    auto png = platform::gpu::encodePng(pixels);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

struct GpuReels {
    static constexpr int kW = 1136, kH = 640;
    OffscreenGpu gpu{kW, kH};
    // gpu keeps ownership of the context, so the shared pointer gets a deleter that does nothing.
    // gpu must be declared first because this initializer reads it. The proxy is null when no
    // context came up, so gpu.ok() has to be checked before frame() is called.
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy =
        gpu.ok() ? std::make_shared<platform::scene3d::GpuContextProxy>(
                       std::shared_ptr<platform::gpu::GpuContext>(
                           &gpu.context(), [](platform::gpu::GpuContext*) {}))
                 : nullptr;

    platform::gpu::Pixels frame(ReelsRig& rig) {
        proxy->setClearColor(0x000000);
        proxy->clear();
        rig.reels->render();
        return gpu.painter().readTarget();
    }
};

TEST(ReelsOnGpu, AtRestEveryVisibleTileShowsItsSymbolAndAMidSpinFrameShowsTheBlur) {
    GpuReels g;
    if (!g.gpu.ok())
        GTEST_SKIP() << g.gpu.error();
    ReelsRig rig(g.proxy);
    rig.setUp();
    rig.facade->saveNextStopValues(kWindow, kExtra);
    rig.facade->applyNextStopValuesImmediately();
    platform::gpu::Pixels rest = g.frame(rig);
    const auto shot = std::filesystem::path(ML_ASSETS_DIR).parent_path() / "reels-at-rest.png";
    save(rest, shot);
    for (int row = 1; row <= 3; ++row)
        for (int k = 0; k < 5; ++k) {
            glm::vec2 p = tileCentre(rig, k, row, GpuReels::kW, GpuReels::kH);
            // These checks are fatal so that the pixel read below stays inside the image.
            ASSERT_GT(p.x, 0);
            ASSERT_LT(p.x, GpuReels::kW);
            ASSERT_GT(p.y, 0);
            ASSERT_LT(p.y, GpuReels::kH);
            const std::string& id = kWindow[std::size_t((row - 1) * 5 + k)];
            Rgba seen = OffscreenGpu::at(rest, int(p.x), int(p.y));
            EXPECT_TRUE(OffscreenGpu::near(seen, colourOf(id), 12))
                << "row " << row << " reel " << k << " " << id << ": " << seen << " (" << shot
                << ")";
        }

    // The middle row's places at rest; while spinning the hidden tiles stand turned away.
    std::vector<glm::vec2> middle;
    for (int k = 0; k < 5; ++k)
        middle.push_back(tileCentre(rig, k, 2, GpuReels::kW, GpuReels::kH));
    rig.facade->startSpinning();
    rig.run(1500);
    platform::gpu::Pixels spinning = g.frame(rig);
    for (int k = 0; k < 5; ++k) {
        glm::vec2 p = middle[std::size_t(k)];
        Rgba seen = OffscreenGpu::at(spinning, int(p.x), int(p.y));
        // The same spot must now differ from the resting symbol: K, B, V, S, W from left to right.
        // The wider tolerance of 40 makes this stricter, as a shade merely close to the symbol's
        // colour fails too.
        EXPECT_FALSE(OffscreenGpu::near(seen, colourOf(kWindow[std::size_t(5 + k)]), 40)) << k;
        // The blur's grey-blue stripes.
        EXPECT_GE(seen.b, seen.r) << seen;
        EXPECT_GT(seen.r, 20) << seen;
        // Down the reel's middle only the blur shows: its blue stands 30 above its red, the
        // background's up to 64 above (shine over the blur only narrows the gap).
        const int top = std::max(0, int(tileCentre(rig, k, 1, GpuReels::kW, GpuReels::kH).y));
        // Clamped to the image, since a tile's middle may project past its edge.
        const int bottom =
            std::min(spinning.height - 1, int(tileCentre(rig, k, 3, GpuReels::kW, GpuReels::kH).y));
        int background = 0;
        for (int y = top; y <= bottom; ++y) {
            Rgba px = OffscreenGpu::at(spinning, int(p.x), y);
            // 38 lies between the blur's gap of 30 and the background's 64. A blue of 90 over a
            // red of 60 adds 0; 110 over 50 adds 1.
            background += int(px.b) - int(px.r) > 38;
        }
        EXPECT_EQ(0, background) << "reel " << k << ": the background shows through the blur";
    }
}

// The sample game's win lines over its reels at rest, set up as the game does: line 4 (rows 1, 2,
// 3, 2, 1) frames its tiles and leaves the other rows alone.
TEST(ReelsOnGpu, AWonLineLiesOverTheTilesOfItsRows) {
    namespace wl = kx7::zorvek::winLines3D;
    GpuReels g;
    if (!g.gpu.ok())
        GTEST_SKIP() << g.gpu.error();
    ReelsRig rig(g.proxy);
    rig.setUp();
    rig.facade->saveNextStopValues(kWindow, kExtra);
    rig.facade->applyNextStopValuesImmediately();

    const auto game = ReelsRig::game();
    auto sheet = std::make_shared<platform::scene3d::TextureImage>();
    sheet->name = "winLine";
    sheet->mimeType = "image/png";
    sheet->bytes =
        ReelsRig::readFile(game / "Binary/game/slotGame/spriteSheet/FestolinP/winLine.txt");
    auto tableBytes = ReelsRig::readFile(game / "Text/FestolinP/winLineJSON.json");
    const auto table = nlohmann::json::parse(tableBytes.begin(), tableBytes.end());
    const auto& r = rig.configuration.reels;
    std::vector<std::string> lines;
    for (const auto& line : rig.configuration.lines)
        lines.push_back(line.p);
    auto root = std::make_shared<wl::WinLines3D>(g.proxy, rig.view);
    // The grid, scales and spacing come from the same configuration as the reels, so frames and
    // tiles share one layout; separate numbers here would let them drift apart.
    auto manager =
        root->setupWinLines(std::make_shared<wl::api::vo::WinLine3DConfigVO>(
                                std::to_string(r.rows), std::to_string(r.numReels), "0", "0",
                                r.scaleX, r.scaleY, 0, std::to_string(r.numItemsOnReel), "false",
                                "true", sheet, table, lines, "", r.reelSpacing),
                            std::make_shared<wl::api::vo::WinLine3DGeometryVO>(
                                ReelsRig::geometry("winLine3dSymbol.glb")),
                            nullptr);
    // The digits of 12321 give one row per reel, the same path as rows below; the two must be
    // changed together.
    manager->showOneWinLine(4, "12321", 0);
    platform::gpu::Pixels out = g.frame(rig);
    const auto shot = std::filesystem::path(ML_ASSETS_DIR).parent_path() / "reels-won-line.png";
    save(out, shot);

    // K's fill of (230, 200, 30) passes this test too, so gold proves a frame only where no symbol
    // fill lies. A's (220, 40, 40) fails on green.
    auto gold = [](const Rgba& c) { return c.r > 200 && c.g > 140 && c.b < 120; };
    auto pixel = [&](const glm::vec3& p) {
        glm::vec2 at = *rig.view->project(p);
        return OffscreenGpu::at(out, int(at.x), int(at.y));
    };
    const int rows[] = {1, 2, 3, 2, 1};
    // A frame's sides stand just inside the reel's edges, 48 scene units from its middle.
    for (int k = 0; k < 5; ++k)
        for (int row = 1; row <= 3; ++row) {
            const glm::vec3 middle = tileMiddle(rig, k, row);
            // Tiles off the line are checked as well: with rows[0] = 1, reel 0 must be gold at row
            // 1 and not at rows 2 and 3.
            const bool on = row == rows[k];
            for (float side : {-44.f, 44.f}) {
                const Rgba seen = pixel(middle + glm::vec3(side, 0, 0));
                EXPECT_EQ(on, gold(seen)) << "reel " << k << " row " << row << " side " << side
                                          << ": " << seen << " (" << shot << ")";
            }
            // The symbol itself stays in view inside the frame.
            const std::string& id = kWindow[std::size_t((row - 1) * 5 + k)];
            EXPECT_TRUE(OffscreenGpu::near(pixel(middle), colourOf(id), 12))
                << "reel " << k << " row " << row;
        }
    // Between neighbouring frames a connector carries the line across the gap.
    for (int k = 0; k < 4; ++k) {
        glm::vec2 a = *rig.view->project(tileMiddle(rig, k, rows[k]));
        glm::vec2 b = *rig.view->project(tileMiddle(rig, k + 1, rows[k + 1]));
        int found = 0;
        // Trimming 40 pixels from each end keeps the scan away from the two tile middles; the 10
        // added above and below give room when both lie at nearly the same height. Middles at x =
        // 300 and 420 would leave columns 340 to 379.
        for (int x = int(std::min(a.x, b.x)) + 40; x < int(std::max(a.x, b.x)) - 40; ++x)
            for (int y = int(std::min(a.y, b.y)) - 10; y <= int(std::max(a.y, b.y)) + 10; ++y)
                found += gold(OffscreenGpu::at(out, x, y));
        EXPECT_GT(found, 20) << "between reels " << k << " and " << k + 1;
    }
    // The checks above are non-fatal, so a failed one still reaches this teardown, which runs
    // while the rig and the GPU are alive.
    root->destroy();
}

}  // namespace
