// One frame of the sample game's 5 spinning reels with 3 rows at 1136 x 640: the reels engine's
// tweens for one frame and the 3D view's draw, on the recording and GL backends, each beside a
// baseline of the same backend's empty frame (clear and present only), and the spinning frame
// beside a raw GL ES replay of it. Prints the draw calls per frame.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "RawMeshReplay.hpp"
#include "SideBySide.hpp"

#include "platform/gpu/Pixels.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/OffscreenGpu.hpp"
#include "support/ReelsRig.hpp"

namespace {

using namespace platform;

const std::vector<std::string> kWindow = {"A", "K", "B", "V", "S", "K", "B", "V",
                                          "S", "W", "B", "V", "S", "W", "K"};

// The reels set up and spinning at full speed.
void startSpin(support::ReelsRig& rig) {
    rig.setUp();
    rig.facade->saveNextStopValues(kWindow, std::vector<std::string>(10, "A"));
    rig.facade->applyNextStopValuesImmediately();
    rig.facade->startSpinning();
    rig.run(1500);
}

void spinning(benchmark::State& state, support::ReelsRig& rig, gpu::Painter& painter) {
    startSpin(rig);
    for (auto _ : state) {
        painter.resetDrawCalls();
        rig.time.advance(16);
        rig.proxy->clear();
        rig.reels->render();
        rig.proxy->present();
    }
    state.counters["drawCalls"] = double(painter.drawCalls());
}

void empty(benchmark::State& state, scene3d::GpuContextProxy& proxy, gpu::Painter& painter) {
    for (auto _ : state) {
        painter.resetDrawCalls();
        proxy.clear();
        proxy.present();
    }
    state.counters["drawCalls"] = double(painter.drawCalls());
}

void BM_EmptyFrame_Recording(benchmark::State& state) {
    gpu::RecordingPainter painter;
    painter.setRecording(false);
    scene3d::GpuContextProxy proxy(painter, 1136, 640);
    empty(state, proxy, painter);
}

void BM_SpinningReels_Recording(benchmark::State& state) {
    support::ReelsRig rig;
    rig.painter.setRecording(false);
    spinning(state, rig, rig.painter);
}

void BM_EmptyFrame_GL(benchmark::State& state) {
    support::OffscreenGpu gpu(1136, 640);
    if (!gpu.ok()) {
        state.SkipWithError(gpu.error().c_str());
        return;
    }
    scene3d::GpuContextProxy proxy(
        std::shared_ptr<gpu::GpuContext>(&gpu.context(), [](gpu::GpuContext*) {}));
    empty(state, proxy, gpu.painter());
}

void BM_SpinningReels_GL(benchmark::State& state) {
    support::OffscreenGpu gpu(1136, 640);
    if (!gpu.ok()) {
        state.SkipWithError(gpu.error().c_str());
        return;
    }
    support::ReelsRig rig(std::make_shared<scene3d::GpuContextProxy>(
        std::shared_ptr<gpu::GpuContext>(&gpu.context(), [](gpu::GpuContext*) {})));
    spinning(state, rig, gpu.painter());
}

using benchsupport::processSeconds;

// A frame of the spinning reels drawn by the client (the frame's tweens, the 3D view's walk and
// its draws) and one recorded frame of them replayed with raw GL ES, alternately on one context,
// each cleared first and finished: process CPU (every thread) and wall time per frame, and the
// client's over the replay's.
void BM_SpinFrameVersusRawGl(benchmark::State& state) {
    support::OffscreenGpu gpu(1136, 640);
    if (!gpu.ok()) {
        state.SkipWithError(gpu.error().c_str());
        return;
    }
    std::unique_ptr<benchsupport::RawMeshReplay> raw;
    {
        // Recorded apart: the replay takes the meshes' data and the textures' sizes.
        support::ReelsRig recording;
        startSpin(recording);
        recording.painter.clear();
        recording.time.advance(16);
        recording.reels->render();
        raw = std::make_unique<benchsupport::RawMeshReplay>(recording.painter, 640);
    }
    support::ReelsRig rig(std::make_shared<scene3d::GpuContextProxy>(
        std::shared_ptr<gpu::GpuContext>(&gpu.context(), [](gpu::GpuContext*) {})));
    startSpin(rig);
    const auto frame = [&](int side) {
        gpu.context().clear();
        if (side == 0) {
            rig.time.advance(16);
            rig.reels->render();
        } else {
            raw->draw();
        }
    };
    // Equal work covers the same pixels: those off the clear colour, each side's.
    double covered[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        frame(side);
        const gpu::Pixels shown = gpu.context().readBackBuffer();
        for (std::size_t i = 0; i < shown.rgba.size(); i += 4)
            covered[side] += shown.rgba[i] | shown.rgba[i + 1] | shown.rgba[i + 2] ? 1 : 0;
    }
    const benchsupport::SideBySide t =
        benchsupport::timeSideBySide(state, frame, [&] { gpu.painter().resetDrawCalls(); });
    state.counters["client_cpu_ms"] = 1e3 * t.cpu[0];
    state.counters["raw_cpu_ms"] = 1e3 * t.cpu[1];
    state.counters["ratio_cpu"] = t.cpuRatio();
    state.counters["ratio_wall"] = t.wallRatio();
    state.counters["draw_calls"] = double(gpu.painter().drawCalls()) / t.frames;
    state.counters["raw_draw_calls"] = double(raw->drawCalls());
    state.counters["raw_covered_px_ratio"] = covered[0] > 0 ? covered[1] / covered[0] : 0;
}

BENCHMARK(BM_EmptyFrame_Recording);
BENCHMARK(BM_SpinningReels_Recording);
// Mesa rasterises on threads of its own: the CPU column counts the whole process.
BENCHMARK(BM_EmptyFrame_GL)->MeasureProcessCPUTime();
BENCHMARK(BM_SpinningReels_GL)->MeasureProcessCPUTime();
BENCHMARK(BM_SpinFrameVersusRawGl)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
