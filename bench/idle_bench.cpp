// The client sitting on its loading screen once the start-up pictures are in and their fades
// have run: only the first caption blinks. The application root, its GPU layer and the native
// tree it sits on are wired as the application wires them, on the system clock and the real
// main loop, headless on Mesa. Prints the CPU share of one core (every thread of the process,
// so the GL driver's too) and the presents over 30 s, beside the same screen drawn on every
// frame and the screen once its captions have faded out (nothing moves), in the same process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "kx7/zorvek/mobileLobby/MobileLobby.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/ClassicRoot.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/Application.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace {

namespace fs = std::filesystem;
using kx7::zorvek::mobileLobby::MobileLobby;

constexpr std::int64_t kSettleMs = 3000;
constexpr std::int64_t kIdleMs = 30000;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the main loop for ms of real time.
void runFor(platform::runtime::Application& application, std::int64_t ms) {
    auto& scheduler = platform::core::Timebase::scheduler();
    scheduler.setTimeout(ms, [&application] { application.quit(); });
    application.run();
}

void LoadingScreenIdle(benchmark::State& state) {
    // 0: as it stands, 1: drawn on every frame, 2: captions faded out.
    const bool everyFrame = state.range(0) == 1;
    const bool still = state.range(0) == 2;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path storage = fs::temp_directory_path() / ("bench_idle_" + std::to_string(getpid()));
    fs::create_directories(storage);
    platform::runtime::AppFiles::setApplicationFolder(ML_ASSETS_DIR);
    platform::runtime::AppFiles::setStorageFolder(storage);
    platform::runtime::LocalStore::resetCacheForTests();
    platform::core::Timebase::installSystem();

    auto gpu = std::make_shared<platform::gpu::GpuContext>();
    try {
        gpu->configureBackBuffer(1136, 640, true, false);
    } catch (const platform::gpu::GpuContextError& e) {
        state.SkipWithError(e.what());
        return;
    }
    {
        platform::runtime::Application application;
        std::unique_ptr<platform::display::ClassicRoot> classic;
        MobileLobby::Setup setup;
        setup.gpu = gpu;
        setup.application = &application;
        setup.screen = kx7::utils::MainScreen{"desktop", {0, 0, 1136, 640}, {0, 0, 1136, 640}};
        classic = std::make_unique<platform::display::ClassicRoot>(
            gpu->painter(), 1136, 640, [&setup] { return MobileLobby::create(setup); });
        setup.nativeLayer = classic.get();
        classic->start();
        auto lobby = std::dynamic_pointer_cast<MobileLobby>(classic->root());
        // The baseline: every frame drawn, as a loop without change tracking does.
        platform::core::ScopedConnection force;
        if (everyFrame) {
            force = platform::core::Timebase::scheduler().addFrameCallback([&lobby] {
                if (auto* frames = lobby->frameLoop())
                    frames->requestFrame();
            });
        }
        runFor(application, kSettleMs);
        if (still) {
            lobby->tweenLoadingImageToHide();
            runFor(application, 1500);
        }

        double cpu = 0, wall = 0;
        std::uint64_t presents = 0;
        for (auto _ : state) {
            const std::uint64_t presentsBefore = gpu->presents();
            const double cpuBefore = cpuSeconds();
            const auto wallBefore = std::chrono::steady_clock::now();
            runFor(application, kIdleMs);
            cpu += cpuSeconds() - cpuBefore;
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore)
                        .count();
            presents += gpu->presents() - presentsBefore;
        }
        force.disconnect();
        state.counters["cpu_percent_of_core"] = wall > 0 ? 100 * cpu / wall : 0;
        state.counters["presents"] = double(presents);
        state.counters["presents_per_s"] = wall > 0 ? double(presents) / wall : 0;
        lobby.reset();
        classic.reset();
    }
    std::error_code ec;
    fs::remove_all(storage, ec);
}
BENCHMARK(LoadingScreenIdle)
    ->ArgName("mode")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

class ShareReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (auto it = run.counters.find("cpu_percent_of_core"); it != run.counters.end())
                cpu[run.benchmark_name()] = it->second.value;
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cpu;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& c = reporter.cpu;
    const char* labels[] = {"loading screen, caption blinking", "the same drawn on every frame",
                            "loading screen, captions faded out"};
    for (int mode = 0; mode < 3; ++mode) {
        auto it =
            c.find("LoadingScreenIdle/mode:" + std::to_string(mode) + "/iterations:1/real_time");
        if (it != c.end())
            std::printf("%s: %.2f %% of one core\n", labels[mode], it->second);
    }
    benchmark::Shutdown();
    return 0;
}
