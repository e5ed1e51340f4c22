#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/Actions.hpp"
#include "devserver/GameActions.hpp"
#include "devserver/Server.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/LocalStore.hpp"

// What the tests of the built client share: the loopback server as scripts/demo runs it, the
// client started headless, and its screenshots read back.
namespace apptest {

namespace fs = std::filesystem;

struct ClientRun {
    int status = -1;
    std::string output;
};

// Runs the client with args (and environment assignments "NAME=value"), its stderr and stdout
// captured in log.
inline ClientRun runClient(const std::vector<std::string>& args, const fs::path& log,
                           const std::vector<std::string>& environment = {}) {
    // Started from this test binary, the sanitizer build's leak checker fails to suspend the
    // client's threads at exit and aborts; the lobby's own leak checks are in its unit tests.
    // The client renders on all of Mesa's threads even where the tests keep it to one.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string command =
        "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_leaks=0' env -u LP_NUM_THREADS";
    for (const auto& assignment : environment) {
        command += " '" + assignment + "'";
    }
    command += " ";
    command += ML_MOBILE_LOBBY;
    for (const auto& arg : args) {
        command += " '" + arg + "'";
    }
    command += " > '" + log.string() + "' 2>&1";
    ClientRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

// The sample games and the lobby's resources served, the server started, and its address in the
// client's store of that storage folder.
inline void serveSampleGames(devserver::Server& server, const fs::path& storage) {
    const fs::path root = fs::path(ML_ASSETS_DIR) / "server";
    devserver::registerDefaultActions(server);
    server.setResourceRoot(root);
    devserver::GameActionOptions game;
    game.configFolder = root / "game";
    devserver::registerGameActions(server, game);
    server.start();
    fs::create_directories(storage);
    std::ofstream(storage / platform::runtime::LocalStore::fileNameFor("serverURL"))
        << nlohmann::json{{"serverURL", server.rootUrl()}}.dump();
}

// A PNG the client wrote; empty when there is none.
inline platform::gpu::Pixels readPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return bytes.empty() ? platform::gpu::Pixels{} : platform::gpu::decodePng(bytes);
}

// Where a shot is kept, beside the build's assets, to be looked at after the run.
inline fs::path keptShot(const std::string& name) {
    return fs::path(ML_ASSETS_DIR).parent_path() / name;
}

}  // namespace apptest
