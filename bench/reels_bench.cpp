// One frame of the sample game's 5 spinning reels with 3 rows at 1136 x 640: the reels engine's
// tweens for one frame and the 3D view's draw, on the recording and GL backends, each beside a
// baseline of the same backend's empty frame (clear and present only). Prints the draw calls
// per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/gpu/RecordingPainter.hpp"
#include "support/OffscreenGpu.hpp"
#include "support/ReelsRig.hpp"

namespace {

using namespace platform;

const std::vector<std::string> kWindow = {"A", "K", "B", "V", "S", "K", "B", "V",
                                          "S", "W", "B", "V", "S", "W", "K"};

void spinning(benchmark::State& state, support::ReelsRig& rig, gpu::Painter& painter) {
    rig.setUp();
    rig.facade->saveNextStopValues(kWindow, std::vector<std::string>(10, "A"));
    rig.facade->applyNextStopValuesImmediately();
    rig.facade->startSpinning();
    rig.run(1500);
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

BENCHMARK(BM_EmptyFrame_Recording);
BENCHMARK(BM_SpinningReels_Recording);
// Mesa rasterises on threads of its own: the CPU column counts the whole process.
BENCHMARK(BM_EmptyFrame_GL)->MeasureProcessCPUTime();
BENCHMARK(BM_SpinningReels_GL)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
