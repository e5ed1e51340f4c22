/*
 * Checks the GPU context, the GL painter and the recording painter by their visible results. The
 * first test builds a bare context and skips when the back buffer cannot be configured. The next
 * two go through OffscreenGpu: they clear or draw, read the back buffer back and compare single
 * pixels. The last one opens no GPU context, since RecordingPainter answers from the calls it
 * kept.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/gpu/GpuContext.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/OffscreenGpu.hpp"

namespace platform::gpu {
namespace {

using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;

TEST(GpuContextTest, CreatedNoticeReachesWaitersBeforeAndAfterCreation) {
    GpuContext context;
    int early = 0, events = 0, late = 0;
    context.whenCreated([&] { ++early; });
    context.addEventListener(GpuContext::CONTEXT_CREATED, [&](core::Event&) { ++events; });
    EXPECT_THROW(context.painter(), GpuContextError);
    try {
        // The first configuration creates the context, so the early callback and the event both
        // fire here; until then painter() throws.
        context.configureBackBuffer(32, 16);
        support::OffscreenGpu::pinLoadedLibraries();
    } catch (const GpuContextError& e) {
        GTEST_SKIP() << e.what();
    }
    // Registered after creation, this callback must still run once, although the resize below
    // announces nothing.
    context.whenCreated([&] { ++late; });
    context.configureBackBuffer(40, 20);  // resizing creates nothing new
    EXPECT_EQ(early, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(context.backBufferWidth(), 40);
    EXPECT_THROW(context.configureBackBuffer(0, 20), GpuContextError);
}

TEST(GpuContextTest, ClearFillsTheBackBufferAndTheScreenshotMatchesIt) {
    OffscreenGpu gpu(16, 8);
    REQUIRE_GPU(gpu);
    gpu.context().setClearColor(0x336699);
    gpu.context().clear();
    auto px = gpu.context().readBackBuffer();
    ASSERT_EQ(px.width, 16);
    ASSERT_EQ(px.height, 8);
    // Pixel (15, 7) is the last of 16x8, so a clear that missed an edge would show; 0x336699
    // splits into 0x33, 0x66 and 0x99 with full alpha.
    EXPECT_EQ(OffscreenGpu::at(px, 15, 7), (Rgba{0x33, 0x66, 0x99, 255}));

    // The process id keeps test processes running side by side from writing and removing the same
    // file.
    auto path = std::filesystem::temp_directory_path() /
                ("gpu-context-" + std::to_string(::getpid()) + ".png");
    gpu.context().screenshot(path.string());
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
    EXPECT_THROW(gpu.context().screenshot("/nonexistent-folder/x.png"), std::runtime_error);
    gpu.context().present();
}

TEST(GlPainterTest, DrawsBatchesCountsCallsAndClipsWithTheScissor) {
    OffscreenGpu gpu(16, 16);
    REQUIRE_GPU(gpu);
    auto& p = gpu.painter();
    gpu.context().setClearColor(0);
    gpu.context().clear();
    p.resetDrawCalls();
    // Units are half the pixels: an 8x8 unit target over 16x16 pixels.
    p.setTarget(nullptr, {0, 0, 16, 16}, 8, 8);
    // Corners go left to right, then on to the next row; four vertices make one quad.
    auto quad = [](float x, float y, float w, float h) {
        std::vector<Vertex> v(4);
        v[0].x = x, v[0].y = y;
        v[1].x = x + w, v[1].y = y;
        v[2].x = x, v[2].y = y + h;
        v[3].x = x + w, v[3].y = y + h;
        return v;
    };
    DrawState state;
    state.clipped = true;
    // The clip is given in units: 2 units are 4 pixels, so of the full-width strip only columns 0
    // to 3 are painted.
    state.clip = {0, 0, 2, 8};
    p.draw(state, quad(0, 0, 8, 1));
    // A default state has no clip, so the scissor of the call before must not carry over. Units 6
    // to 8 cover pixels 12 to 15: (15, 15) turns white and (11, 11) keeps the clear colour.
    p.draw({}, quad(6, 6, 2, 2));
    EXPECT_EQ(p.drawCalls(), 2u);
    auto px = gpu.context().readBackBuffer();
    EXPECT_EQ(OffscreenGpu::at(px, 3, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 4, 1), (Rgba{0, 0, 0, 255}));  // clipped away
    EXPECT_EQ(OffscreenGpu::at(px, 15, 15), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(OffscreenGpu::at(px, 11, 11), (Rgba{0, 0, 0, 255}));
    EXPECT_THROW(p.createTexture(Pixels()), GlError);
}

TEST(RecordingPainterTest, KeepsCallsWithTheirTargetAndForgetsThemOnClear) {
    RecordingPainter p;
    auto target = p.createRenderTarget(4, 4);
    p.setTarget(target.get(), {0, 0, 4, 4}, 4, 4);
    std::vector<Vertex> v(8);
    // Vertex 4 is the first corner of the second quad, so this 3 must come back as corner 0 of
    // quad 1.
    v[4].x = 3;
    DrawState s;
    s.blend = BlendMode::Add;
    p.draw(s, v);
    ASSERT_EQ(p.calls().size(), 1u);
    EXPECT_EQ(p.calls()[0].target, target.get());
    EXPECT_EQ(p.calls()[0].quadCount, 2u);
    EXPECT_EQ(p.quads(p.calls()[0])[1].v[0].x, 3);
    p.clear();
    EXPECT_TRUE(p.calls().empty());
    EXPECT_EQ(p.drawCalls(), 0u);
    // With recording off a draw is still counted but not kept; the count is 1 because clear() had
    // reset it.
    p.setRecording(false);
    p.draw(s, v);
    EXPECT_EQ(p.drawCalls(), 1u);
    EXPECT_TRUE(p.calls().empty());
}

}  // namespace
}  // namespace platform::gpu
