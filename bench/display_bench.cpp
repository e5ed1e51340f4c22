// A lobby-like screen: 2,000 images from one atlas and 20 bitmap-font text fields of 20 glyphs
// at 1136x640. Prints draw calls per frame, heap allocations per frame of the unchanged scene
// and the CPU time to build the scene and to draw one frame on the recording and GL backends.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cstdio>
#include <memory>

#include "platform/display/Fonts.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/AllocationCounter.hpp"

namespace {

using namespace platform;

constexpr int kWidth = 1136;
constexpr int kHeight = 640;

std::shared_ptr<display::TextureAtlas> makeAtlas(gpu::Painter& painter) {
    gpu::Pixels sheet(512, 512);
    for (std::size_t i = 0; i < sheet.rgba.size(); ++i)
        sheet.rgba[i] = std::uint8_t(i * 7);
    auto atlas = std::make_shared<display::TextureAtlas>(
        display::Texture::fromPixels(painter, std::move(sheet)));
    for (int i = 0; i < 64; ++i)
        atlas->addRegion("tile" + std::to_string(i),
                         {float(i % 8) * 64, float(i / 8) * 64, 64, 64});
    return atlas;
}

// Builds the scene on the layer's stage.
void buildScene(display::Layer& layer, const display::TextureAtlas& atlas) {
    auto& stage = layer.stage();
    auto textures = atlas.getTextures("tile");
    auto grid = stage.addChild(std::make_shared<display::Sprite>());
    for (int i = 0; i < 2000; ++i) {
        auto img = grid->addChild(
            std::make_shared<display::Image>(textures[std::size_t(i) % textures.size()]));
        img->setX(float((i * 37) % kWidth));
        img->setY(float((i * 53) % kHeight));
        img->setScale(0.5f);
        img->setRotation(float(i % 10) * 0.05f);
    }
    for (int i = 0; i < 20; ++i) {
        auto t = stage.addChild(std::make_shared<display::TextField>(
            400, 30, "CREDITS 1234567 WIN!", "mini", 12, 0xFFFFFF));
        t->setX(float(20 + (i % 2) * 500));
        t->setY(float(20 + (i / 2) * 60));
    }
}

struct Figures {
    std::uint64_t drawCalls = 0;
    double allocationsPerFrame = 0;
};

template <class DrawFrame>
Figures measure(gpu::Painter& painter, DrawFrame drawFrame) {
    drawFrame();
    drawFrame();
    painter.resetDrawCalls();
    drawFrame();
    Figures f;
    f.drawCalls = painter.drawCalls();
    constexpr int kFrames = 10;
    support::AllocationScope scope;
    for (int i = 0; i < kFrames; ++i)
        drawFrame();
    f.allocationsPerFrame = double(scope.count()) / kFrames;
    return f;
}

void report(benchmark::State& state, const Figures& f) {
    state.counters["draw_calls"] = double(f.drawCalls);
    // -1: not counted in this build.
    state.counters["allocs_per_frame"] =
        support::allocationCountingAvailable ? f.allocationsPerFrame : -1;
}

void BM_BuildScene(benchmark::State& state) {
    display::Fonts::registerMiniFont();
    gpu::RecordingPainter painter;
    auto atlas = makeAtlas(painter);
    for (auto _ : state) {
        display::Layer layer(painter, {0, 0, kWidth, kHeight});
        buildScene(layer, *atlas);
        benchmark::DoNotOptimize(layer.stage().numChildren());
    }
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond);

void BM_DrawFrameRecording(benchmark::State& state) {
    display::Fonts::registerMiniFont();
    gpu::RecordingPainter painter;
    painter.setRecording(false);  // count only, as a frame on a backend without output
    auto atlas = makeAtlas(painter);
    display::Layer layer(painter, {0, 0, kWidth, kHeight});
    buildScene(layer, *atlas);
    layer.start();
    auto frame = [&] { layer.nextFrame(); };
    for (auto _ : state)
        frame();
    report(state, measure(painter, frame));
}
BENCHMARK(BM_DrawFrameRecording)->Unit(benchmark::kMicrosecond);

void BM_DrawFrameGl(benchmark::State& state) {
    display::Fonts::registerMiniFont();
    gpu::GpuContext context;
    try {
        context.configureBackBuffer(kWidth, kHeight);
    } catch (const gpu::GpuContextError& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto& painter = context.painter();
    auto atlas = makeAtlas(painter);
    display::Layer layer(painter, {0, 0, kWidth, kHeight});
    buildScene(layer, *atlas);
    layer.start();
    // Clear and draw, then wait for the GPU (llvmpipe draws on the CPU too).
    auto frame = [&] {
        context.clear();
        layer.nextFrame();
        glFinish();
    };
    for (auto _ : state)
        frame();
    report(state, measure(painter, frame));
    display::Fonts::clear();
}
BENCHMARK(BM_DrawFrameGl)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
