// devserver [--port N] [--root DIR] [--controls FILE] [--test-mode]: the loopback game server as
// a process, until SIGINT or SIGTERM. In test mode it answers the games' "DEMO" spins.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "devserver/Controls.hpp"
#include "devserver/GameActions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"

namespace {

// Returns the exit status instead of exiting, so main can write "return usage(...)". Status 2
// means a bad command line or controls file, while 1 is kept for a server that fails to start.
int usage(const std::string& problem) {
    std::cerr << "devserver: " << problem << "\n"
              << "usage: devserver [--port N] [--root DIR] [--controls FILE] [--test-mode]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::filesystem::path root;
    devserver::Controls controls;
    bool testMode = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Checked before any branch runs, so each argv[++i] below has an element to read. The next
        // argument is taken as the value whatever it looks like: "--port --root" tries "--root" as
        // the port and is refused.
        if ((arg == "--port" || arg == "--root" || arg == "--controls") && i + 1 == argc) {
            return usage(arg + " needs a value");
        }
        if (arg == "--port") {
            std::string value = argv[++i];
            try {
                std::size_t used = 0;
                port = std::stoi(value, &used);
                // stoi stops at the first character that is not part of the number: "80a" gives 80
                // with used at 2, but the size is 3, so it is refused. The throw shares the catch
                // with stoi's own errors for text without digits and for values too large for int.
                if (used != value.size()) {
                    throw std::invalid_argument(value);
                }
            } catch (const std::exception&) {
                return usage("not a port number: " + value);
            }
        } else if (arg == "--root") {
            root = argv[++i];
            if (!std::filesystem::is_directory(root)) {
                return usage("not a directory: " + root.string());
            }
        } else if (arg == "--controls") {
            const std::string file = argv[++i];
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                return usage("cannot read the controls file " + file);
            }
            std::ostringstream text;
            text << in.rdbuf();
            try {
                // Parsed at once, so a malformed file ends the process before a server exists. If
                // the option is repeated, the last file replaces the earlier controls entirely.
                controls = devserver::parseControls(text.str());
            } catch (const devserver::ControlsError& e) {
                return usage(file + ": " + e.what());
            }
        } else if (arg == "--test-mode") {
            testMode = true;
        } else {
            return usage("unknown argument: " + arg);
        }
    }

    // Block the stop signals before any server thread exists, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask from the thread that creates them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    devserver::Server server;
    devserver::GameActionOptions game;
    game.play.testMode = testMode;
    if (!root.empty()) {
        server.setResourceRoot(root);
        // Game configurations are served from the same resource root.
        game.configFolder = std::filesystem::path(root) / "game";
    }
    // This creates the slot play state; findSlotPlayState has none to give before it, so keep it
    // ahead of code that looks the state up.
    devserver::registerGameActions(server, game);
    devserver::registerLobbyActions(server, controls.lobby);
    devserver::applyControls(server, controls);
    if (!root.empty()) {
        // The sample social account the desktop sandbox logs in with.
        devserver::lobbyState(server).presetSocialSandbox(std::filesystem::path(root) / "social" /
                                                          "social-sandbox.json");
    }
    try {
        server.start(port);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    // endl flushes, so a parent process reading through a pipe gets the address at once, not when
    // the buffer fills.
    std::cout << "listening on " << server.rootUrl() << std::endl;

    int received = 0;
    // Holds the main thread until either signal arrives; both lead to the same stop and status 0.
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
