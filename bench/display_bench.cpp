// A lobby-like screen: 2,000 images from one atlas and 20 bitmap-font text fields of 20 glyphs
// at 1136x640. Prints draw calls per frame, heap allocations per frame of the unchanged scene
// and the CPU time to build the scene and to draw one frame on the recording and GL backends;
// the 2,000 images drawn through a layer against the same quads drawn by hand in one GL ES call,
// frames alternated, with the ratio; and the allocations of an unchanged frame of the whole
// main loop (events, network, timers, the frame pass, the frame loop).
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "FrameFigures.hpp"
#include "SideBySide.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/FrameLoop.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/runtime/Application.hpp"
#include "support/AllocationCounter.hpp"

namespace {

using namespace platform;
using benchsupport::measure;
using benchsupport::RawQuads;
using benchsupport::report;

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

// The 2,000 images of the scene.
void buildImages(display::Layer& layer, const display::TextureAtlas& atlas) {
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
}

// Builds the scene on the layer's stage.
void buildScene(display::Layer& layer, const display::TextureAtlas& atlas) {
    buildImages(layer, atlas);
    auto& stage = layer.stage();
    for (int i = 0; i < 20; ++i) {
        auto t = stage.addChild(std::make_shared<display::TextField>(
            400, 30, "CREDITS 1234567 WIN!", "mini", 12, 0xFFFFFF));
        t->setX(float(20 + (i % 2) * 500));
        t->setY(float(20 + (i / 2) * 60));
    }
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
// Mesa rasterises on threads of its own: the CPU column counts the whole process.
BENCHMARK(BM_DrawFrameGl)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

using benchsupport::processSeconds;

// The vertices a layer sends for the 2,000 images, as the recording backend keeps them.
std::vector<gpu::Vertex> recordedVertices() {
    gpu::RecordingPainter recorder;
    auto atlas = makeAtlas(recorder);
    display::Layer layer(recorder, {0, 0, kWidth, kHeight});
    buildImages(layer, *atlas);
    layer.render();
    std::vector<gpu::Vertex> out;
    for (const auto& call : recorder.calls())
        for (const auto& quad : recorder.quads(call))
            out.insert(out.end(), std::begin(quad.v), std::end(quad.v));
    return out;
}

// Frames alternate between the two sides (and which goes first), each timed to a finished GPU.
void BM_QuadsLayerVersusRawGl(benchmark::State& state) {
    gpu::GpuContext context;
    try {
        context.configureBackBuffer(kWidth, kHeight, false);
    } catch (const gpu::GpuContextError& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto& painter = context.painter();
    auto atlas = makeAtlas(painter);
    display::Layer layer(painter, {0, 0, kWidth, kHeight});
    buildImages(layer, *atlas);
    GLint atlasTexture = 0;
    {
        // The atlas's GL texture: the one the layer's single draw call binds.
        layer.render();
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &atlasTexture);
    }
    RawQuads raw(recordedVertices(), GLuint(atlasTexture), kWidth, kHeight);
    using Clock = std::chrono::steady_clock;
    double layerCpu = 0, rawCpu = 0;
    double* cpu = nullptr;
    auto timed = [&cpu](auto&& draw) {
        const double startCpu = processSeconds();
        const auto start = Clock::now();
        draw();
        glFinish();
        if (cpu)
            *cpu += processSeconds() - startCpu;
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    auto layerFrame = [&] {
        context.clear(false);
        layer.render();
    };
    auto rawFrame = [&] {
        context.clear(false);
        raw.draw();
    };
    for (int i = 0; i < 5; ++i) {
        timed(layerFrame);
        timed(rawFrame);
    }
    painter.resetDrawCalls();
    double layerSeconds = 0, rawSeconds = 0;
    std::int64_t n = 0;
    auto layerTimed = [&] {
        cpu = &layerCpu;
        layerSeconds += timed(layerFrame);
    };
    auto rawTimed = [&] {
        cpu = &rawCpu;
        rawSeconds += timed(rawFrame);
    };
    for (auto _ : state) {
        if (n++ % 2 == 0) {
            layerTimed();
            rawTimed();
        } else {
            rawTimed();
            layerTimed();
        }
    }
    state.counters["layer_us"] = 1e6 * layerSeconds / double(n);
    state.counters["raw_us"] = 1e6 * rawSeconds / double(n);
    state.counters["ratio"] = rawSeconds > 0 ? layerSeconds / rawSeconds : 0;
    // Of every thread of the process, the GL driver's too.
    state.counters["layer_cpu_us"] = 1e6 * layerCpu / double(n);
    state.counters["raw_cpu_us"] = 1e6 * rawCpu / double(n);
    state.counters["ratio_cpu"] = rawCpu > 0 ? layerCpu / rawCpu : 0;
    state.counters["layer_draw_calls"] = double(painter.drawCalls()) / double(n);
}
BENCHMARK(BM_QuadsLayerVersusRawGl)->Unit(benchmark::kMicrosecond)->MinTime(3);

// An unchanged frame of the whole main loop on a manual clock: one iteration of the loop with a
// frame due, its frame loop drawing the scene only when it changed.
void BM_UnchangedLoopFrame(benchmark::State& state) {
    display::Fonts::registerMiniFont();
    auto clock = std::make_shared<core::ManualClock>(0);
    core::Timebase::install(clock);
    auto& scheduler = core::Timebase::scheduler();
    gpu::RecordingPainter painter;
    painter.setRecording(false);
    auto atlas = makeAtlas(painter);
    display::Layer layer(painter, {0, 0, kWidth, kHeight});
    buildScene(layer, *atlas);
    layer.start();
    std::uint64_t presents = 0;
    display::FrameLoop loop({[](const std::optional<gpu::Rect>&) {}, [&] { ++presents; },
                             [] { return false; }, [] { return true; }});
    loop.add(layer);
    // Registered as the lobby registers its own: through a weak reference.
    auto owner = std::make_shared<display::FrameLoop*>(&loop);
    auto frameId = scheduler.addFrameCallback([weak = std::weak_ptr<display::FrameLoop*>(owner)] {
        if (auto l = weak.lock())
            (*l)->frame();
    });
    runtime::Application application;
    auto turn = [&] {
        clock->set(scheduler.nextDeadline());
        application.runOnce();
    };
    turn();
    turn();
    for (auto _ : state)
        turn();
    constexpr int kFrames = 100;
    const std::uint64_t presentsBefore = presents;
    long allocations = 0;
    {
        support::AllocationScope scope;
        for (int i = 0; i < kFrames; ++i)
            turn();
        allocations = scope.count();
    }
    state.counters["presents"] = double(presents - presentsBefore);
    state.counters["allocs_per_frame"] =
        support::allocationCountingAvailable ? double(allocations) / kFrames : -1;
    scheduler.removeFrameCallback(frameId);
    core::Timebase::install(std::make_shared<core::ManualClock>(0));
}
BENCHMARK(BM_UnchangedLoopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Prints the layer-to-raw ratio and the loop's allocations at the end.
class FigureReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (auto it = run.counters.find("ratio"); it != run.counters.end())
                ratio = it->second.value;
            if (run.benchmark_name() == "BM_UnchangedLoopFrame")
                if (auto it = run.counters.find("allocs_per_frame"); it != run.counters.end())
                    loopAllocations = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double ratio = -1;
    double loopAllocations = -2;
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.ratio >= 0)
        std::printf("2,000 quads through a layer / raw GL ES in one call: %.3fx\n", reporter.ratio);
    if (reporter.loopAllocations > -2)
        std::printf("allocations per unchanged frame of the main loop: %.2f\n",
                    reporter.loopAllocations);
    benchmark::Shutdown();
    return 0;
}
