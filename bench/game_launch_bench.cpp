// A launch of the sample game from the lobby with its sprite sheets already stored, from the
// asset check to the game's first frame, on the recording painter against the loopback server.
// Each phase is reported in microseconds per launch (the tile's fixed 3.05 s timeline between the
// check and the game's creation is not counted), beside a baseline of one empty frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "kx7/zorvek/lobbyCore/controller/CheckGameAssetsCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/AssetModel.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Keeps fractions of a microsecond: 1500 ns gives 1.5. The clock is steady, so a change of the
// system time cannot bend a phase.
double microsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The floor to hold the launch phases against: clear and present on a proxy of the same 1024x768
// size, with no stage, game or lobby behind it.
void BM_EmptyFrame(benchmark::State& state) {
    platform::gpu::RecordingPainter painter;
    painter.setRecording(false);
    platform::scene3d::GpuContextProxy proxy(painter, 1024, 768);
    for (auto _ : state) {
        proxy.clear();
        proxy.present();
    }
}

void BM_GameLaunch(benchmark::State& state) {
    slots_test::SlotGameRig rig;
    // The process id in the name keeps two runs at the same time out of each other's files, which
    // matters because the whole folder is deleted at the end.
    const fs::path storage =
        fs::temp_directory_path() / ("game-launch-bench-" + std::to_string(::getpid()));
    fs::create_directories(storage / "sheets");
    // These two calls are static and so act on the whole process; they come before the injector
    // hands out any model.
    platform::runtime::AppFiles::setStorageFolder(storage);
    platform::runtime::LocalStore::resetCacheForTests();
    platform::gpu::RecordingPainter painter;
    painter.setRecording(false);
    auto proxy = std::make_shared<platform::scene3d::GpuContextProxy>(painter, 1024, 768);

    auto lobby = platform::inject::Context::create();
    auto& in = lobby->injector();
    in.mapValue(proxy);
    in.mapSingleton<model::UserModel>();
    in.mapSingleton<model::AssetModel>();
    in.mapSingleton<model::GamesSourcesModel>();
    in.mapSingleton<service::FileDownloadManager>();
    in.mapSingleton<signal::GameExited>();
    in.mapSingleton<signal::SWFLoaded>();
    in.mapSingleton<signal::AssetsLoaded>();
    in.mapSingleton<signal::CheckGameAssets>();
    in.mapSingleton<signal::UpdateDownloadProgressSignal>();
    in.mapSingleton<signal::OnGameAssetsChecked>();
    // This mapping is what makes the dispatch in the loop run the asset check.
    lobby->commandMap()
        .map<signal::CheckGameAssets>()
        .toCommand<controller::CheckGameAssetsCommand>();
    lobby->initialize();
    auto sources = in.getInstance<model::GamesSourcesModel>();
    sources->setGamNameById("44", "FestolinP");
    nlohmann::json rows = nlohmann::json::array();
    // Each file is written where its row points once {gameName} is replaced by the name registered
    // for id 44: the "ui" row becomes sheets/FestolinP/ui.txt under the storage folder.
    for (const char* file : {"ui", "winLine", "fruits"}) {
        rows.push_back({{"appPath", "sheets/{gameName}/"}, {"file", file}, {"ext", ".txt"}});
        fs::create_directories(storage / "sheets/FestolinP");
        std::ofstream(storage / "sheets/FestolinP" / (std::string(file) + ".txt")) << "sheet";
    }
    sources->setPathBinaryArray(rows);
    auto user = in.getInstance<model::UserModel>();
    user->addDownloadedAsset("44");
    user->setUToken("bench-token");
    auto assets = in.getInstance<model::AssetModel>();
    bool checked = false;
    // Added once for all launches, it holds checked by reference, so the flag has to be cleared
    // before each dispatch.
    in.getInstance<signal::OnGameAssetsChecked>()->add([&](const auto&) { checked = true; });

    double check = 0, create = 0, startUp = 0, firstFrame = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        // Without this reset, one good check would vouch for every later launch. Nothing waits
        // between the dispatch and the test of the flag, so the answer must arrive within those
        // calls.
        checked = false;
        in.getInstance<signal::CheckGameAssets>()->dispatch("44");
        check += microsSince(t);

        t = Clock::now();
        // Called directly, so no wait for the tile's timeline enters the sum.
        assets->createNewSlotsGame(
            "44", nullptr, {1},
            std::make_shared<model::vo::GameSettingsVO>(true, true, true, true));
        auto game = assets->currentGame();
        create += microsSince(t);

        t = Clock::now();
        // A failed check short-circuits, so the game is not started; either failure ends the run
        // with the same message.
        if (!checked || !rig.start(*game)) {
            state.SkipWithError("the sample game did not start");
            break;
        }
        startUp += microsSince(t);

        t = Clock::now();
        rig.frames(1);
        firstFrame += microsSince(t);

        // Teardown stays out of the library's time, and the four sums miss it because each phase
        // restarts its own clock. Emptying the stage keeps one launch's children out of the next.
        state.PauseTiming();
        game->destroyGame();
        rig.stage->removeChildren();
        state.ResumeTiming();
    }
    // The counters are totals until divided here: 5000 us over 20 launches reports 250. The lower
    // bound of 1 avoids dividing by zero.
    const double n = double(std::max<std::int64_t>(1, state.iterations()));
    state.counters["check_us"] = check / n;
    state.counters["create_us"] = create / n;
    state.counters["startUp_us"] = startUp / n;
    state.counters["firstFrame_us"] = firstFrame / n;
    // The lobby goes before the folder its models were set up with.
    lobby->destroy();
    fs::remove_all(storage);
}

BENCHMARK(BM_EmptyFrame);
// The count is fixed at 20 launches rather than chosen by the library. The time column is in
// milliseconds, the counters in microseconds.
BENCHMARK(BM_GameLaunch)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a value the caller has already set, so these are only defaults.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ML_ASSETS", ML_ASSETS_DIR, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
