// One frame of the sample slot game in its UI mode: the background picture, one 3D model, a
// panel on the UI layer and the empty bonus layer, with the game started against the loopback
// server. Prints the draw calls per frame and the CPU time per frame on the recording and GL
// backends, each beside a baseline of the same backend's empty frame (clear and present only),
// and on GL the same game's frame at rest (nothing changed, so nothing is drawn). The idle rows
// run the started game on GL for virtual seconds: its first seconds (normal rate) and once it
// has been left alone for more than 5 s, with the process CPU (every thread) per virtual second.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>
#include <memory>

#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/scene3d/View3D.hpp"
#include "support/OffscreenGpu.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/utils/Buffer.hpp"

namespace {

using namespace platform;
using vuvizodizav::slots::SlotsGame;

// A started sample game on the given proxy, with something on every layer.
struct RunningGame {
    slots_test::SlotGameRig rig;
    std::shared_ptr<SlotsGame> game;

    explicit RunningGame(std::shared_ptr<scene3d::GpuContextProxy> proxy) {
        auto settings =
            std::make_shared<vuvizodizav::slots::SlotsGameSettingsVO>(true, true, true, true, 500);
        game = SlotsGame::create(std::move(proxy), "44", nullptr, std::nullopt, "bench-token",
                                 settings);
        if (!rig.start(*game))
            return;
        auto& painter = game->uiLayer()->painter();
        if (auto bg = game->slotsModel()->bgBitmapData()) {
            auto picture =
                std::make_shared<display::Image>(display::Texture::fromPixels(painter, *bg));
            picture->setWidth(1024);
            picture->setHeight(768);
            game->backgroundLayer()->stage().addChild(picture);
        }
        if (auto reel = vuvizodizav::utils::Buffer::getObjectByKey("AWD_reel3dColor")
                            .object<scene3d::ObjectContainer3D>())
            game->view3D()->scene().addChild(reel);
        auto panel = std::make_shared<display::Quad>(1024.f, 60.f, 0x20C020);
        panel->setY(708);
        game->uiLayer()->stage().addChild(panel);
        rig.frames(1);
    }
    ~RunningGame() {
        if (game)
            game->destroyGame();
    }
    bool up() const { return game && !game->error(); }
};

void frames(benchmark::State& state, scene3d::GpuContextProxy& proxy, gpu::Painter& painter,
            RunningGame* running, bool atRest = false) {
    for (auto _ : state) {
        painter.resetDrawCalls();
        if (running) {
            // The game draws only changed frames; a drawn frame is asked for.
            if (!atRest)
                running->game->uiLayer()->requestFrame();
            running->rig.frames(1);
        } else {
            proxy.clear();
            proxy.present();
        }
    }
    state.counters["drawCalls"] = double(painter.drawCalls());
}

void BM_EmptyFrame_Recording(benchmark::State& state) {
    gpu::RecordingPainter painter;
    painter.setRecording(false);
    scene3d::GpuContextProxy proxy(painter, 1024, 768);
    frames(state, proxy, painter, nullptr);
}

void BM_SlotFrame_Recording(benchmark::State& state) {
    gpu::RecordingPainter painter;
    painter.setRecording(false);
    auto proxy = std::make_shared<scene3d::GpuContextProxy>(painter, 1024, 768);
    RunningGame running(proxy);
    if (!running.up()) {
        state.SkipWithError("the sample game did not start");
        return;
    }
    frames(state, *proxy, painter, &running);
}

void BM_EmptyFrame_GL(benchmark::State& state) {
    support::OffscreenGpu gpu(1024, 768);
    if (!gpu.ok()) {
        state.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    scene3d::GpuContextProxy proxy(
        std::shared_ptr<gpu::GpuContext>(&gpu.context(), [](gpu::GpuContext*) {}));
    frames(state, proxy, gpu.painter(), nullptr);
}

void slotFrameGL(benchmark::State& state, bool atRest) {
    support::OffscreenGpu gpu(1024, 768);
    if (!gpu.ok()) {
        state.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    auto proxy = std::make_shared<scene3d::GpuContextProxy>(
        std::shared_ptr<gpu::GpuContext>(&gpu.context(), [](gpu::GpuContext*) {}));
    RunningGame running(proxy);
    if (!running.up()) {
        state.SkipWithError("the sample game did not start");
        return;
    }
    frames(state, *proxy, gpu.painter(), &running, atRest);
}

void BM_SlotFrame_GL(benchmark::State& state) {
    slotFrameGL(state, false);
}

void BM_SlotFrameAtRest_GL(benchmark::State& state) {
    slotFrameGL(state, true);
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// 0: the game's first 3 s after its set-up (12 quarters), 1: the game left alone for 6 s.
void BM_GameSecond_GL(benchmark::State& state) {
    support::OffscreenGpu gpu(1024, 768);
    if (!gpu.ok()) {
        state.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    auto proxy = std::make_shared<scene3d::GpuContextProxy>(
        std::shared_ptr<gpu::GpuContext>(&gpu.context(), [](gpu::GpuContext*) {}));
    RunningGame running(proxy);
    if (!running.up()) {
        state.SkipWithError("the sample game did not start");
        return;
    }
    auto& time = running.rig.time;
    if (state.range(0) == 1)
        time.advance(6000);
    double cpu = 0;
    std::uint64_t presents = 0, seconds = 0;
    for (auto _ : state) {
        const double before = processCpuSeconds();
        const auto presented = proxy->presents();
        // A quarter of a second, stepped frame by frame at the current rate.
        const std::int64_t end = time.now() + 250;
        while (time.now() < end)
            running.rig.frames(1);
        cpu += processCpuSeconds() - before;
        presents += proxy->presents() - presented;
        ++seconds;
    }
    state.counters["cpuPerSecond"] = cpu * 4 / double(seconds ? seconds : 1);
    state.counters["presentsPerSecond"] = double(presents) * 4 / double(seconds ? seconds : 1);
}

BENCHMARK(BM_EmptyFrame_Recording);
BENCHMARK(BM_SlotFrame_Recording);
BENCHMARK(BM_EmptyFrame_GL);
BENCHMARK(BM_SlotFrame_GL);
BENCHMARK(BM_SlotFrameAtRest_GL);
BENCHMARK(BM_GameSecond_GL)->Arg(0)->Arg(1)->Iterations(12);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ML_ASSETS", ML_ASSETS_DIR, 0);
    // The game's downloaded files go to a storage folder of this run, never the user's.
    const auto storage =
        std::filesystem::temp_directory_path() / ("slot-frame-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(storage);
    platform::runtime::AppFiles::setStorageFolder(storage);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(storage, ignored);
    return 0;
}
