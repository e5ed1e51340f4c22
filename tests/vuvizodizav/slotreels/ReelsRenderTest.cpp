#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/gpu/GlPainter.hpp"
#include "platform/gpu/Pixels.hpp"
#include "support/OffscreenGpu.hpp"
#include "support/ReelsRig.hpp"

namespace {

using support::OffscreenGpu;
using support::ReelsRig;
using Rgba = OffscreenGpu::Rgba;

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

// Where the middle of a tile lands in the view, in pixels from the top left.
glm::vec2 tileCentre(ReelsRig& rig, int reel, int tile, int width, int height) {
    auto t = rig.reel(reel)->tileAt(tile);
    glm::vec4 clip = rig.view->viewProjection() * t->sceneTransform() * glm::vec4(0, 0, -300, 1);
    glm::vec2 ndc(clip.x / clip.w, clip.y / clip.w);
    return {(ndc.x + 1) / 2 * float(width), (1 - ndc.y) / 2 * float(height)};
}

struct GpuReels {
    static constexpr int kW = 1136, kH = 640;
    OffscreenGpu gpu{kW, kH};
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
    {
        auto png = platform::gpu::encodePng(rest);
        std::ofstream(shot, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
    }
    for (int row = 1; row <= 3; ++row)
        for (int k = 0; k < 5; ++k) {
            glm::vec2 p = tileCentre(rig, k, row, GpuReels::kW, GpuReels::kH);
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
        EXPECT_FALSE(OffscreenGpu::near(seen, colourOf(kWindow[std::size_t(5 + k)]), 40)) << k;
        // The blur's grey-blue stripes.
        EXPECT_GE(seen.b, seen.r) << seen;
        EXPECT_GT(seen.r, 20) << seen;
    }
}

}  // namespace
