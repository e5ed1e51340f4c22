// One frame of the sample slot game in its UI mode: the background picture, one 3D model, a
// panel on the UI layer and the empty bonus layer, with the game started against the loopback
// server. Prints the draw calls per frame and the CPU time per frame on the recording and GL
// backends, each beside a baseline of the same backend's empty frame (clear and present only),
// and on GL the same game's frame at rest (nothing changed, so nothing is drawn).
#include <benchmark/benchmark.h>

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

BENCHMARK(BM_EmptyFrame_Recording);
BENCHMARK(BM_SlotFrame_Recording);
BENCHMARK(BM_EmptyFrame_GL);
BENCHMARK(BM_SlotFrame_GL);
BENCHMARK(BM_SlotFrameAtRest_GL);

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
