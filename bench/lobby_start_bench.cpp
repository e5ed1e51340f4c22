// Time from starting the client to its first lobby frame (the process renders one frame and
// exits), with a fresh storage folder and with one a run has used before, against the loopback
// server; and the client's resident memory at that point.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devserver/Actions.hpp"
#include "devserver/Server.hpp"

// The program declares environ itself and passes it to posix_spawn, so the client inherits the SDL
// driver settings that StartToFirstFrame puts in the environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Result {
    double seconds = 0;
    long maxRssKb = 0;
    bool ok = false;
};

// Times one client process from just before the spawn until it has been reaped, so the process's
// exit is part of the figure.
Result runOnce(const fs::path& storage) {
    std::vector<std::string> args = {ML_MOBILE_LOBBY,  "--headless", "--storage",
                                     storage.string(), "--frames",   "1"};
    // These pointers refer into the strings of args, which must stay alive and unchanged until the
    // spawn. The array has to end in a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // A failed spawn returns the default Result, whose ok is false, and the caller then skips the
    // benchmark.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return {};
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child alone; RUSAGE_CHILDREN would mix in the peaks of
    // earlier runs.
    wait4(pid, &status, 0, &usage);
    Result r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.maxRssKb = usage.ru_maxrss;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

void pointAt(const fs::path& storage, const std::string& url) {
    fs::create_directories(storage);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // client is spawned.
    std::ofstream(storage / "serverURL.json") << "{\"serverURL\":\"" << url << "\"}";
}

void StartToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    devserver::Server server;
    devserver::registerDefaultActions(server);
    server.setResourceRoot(fs::path(ML_ASSETS_DIR) / "server");
    server.start();
    const bool fresh = state.range(0) == 1;
    const fs::path storage = fs::temp_directory_path() / "bench-lobby-start";
    fs::remove_all(storage);
    pointAt(storage, server.rootUrl());
    if (!fresh) {
        // An unmeasured run leaves the storage folder used before the first timed one.
        runOnce(storage);
    }
    long rss = 0;
    for (auto _ : state) {
        // Resetting the folder costs nothing in the result, because only the seconds from runOnce
        // are reported.
        if (fresh) {
            fs::remove_all(storage);
            pointAt(storage, server.rootUrl());
        }
        const Result r = runOnce(storage);
        if (!r.ok) {
            state.SkipWithError("the client did not run");
            break;
        }
        state.SetIterationTime(r.seconds);
        rss = std::max(rss, r.maxRssKb);
    }
    state.counters["maxRssMiB"] = double(rss) / 1024.0;
    fs::remove_all(storage);
}
BENCHMARK(StartToFirstFrame)
    ->ArgName("freshStorage")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
