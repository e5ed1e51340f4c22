#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for.
struct AppOptions {
    std::string storage;  // empty: the default storage folder
    std::string assets;   // empty: the build's generated assets
    int width = 1136;
    int height = 640;
    bool headless = false;
    // "--virtual-time": the clock moves only while no transfer is in flight, straight to the next
    // deadline, so that a scripted run sees the same frames whatever the machine's load.
    bool virtualTime = false;
    int frames = 0;  // 0: run until closed
    std::string screenshot;
    // "--log-level"; empty: the environment's MOBILE_LOBBY_LOG_LEVEL, else "info".
    std::string logLevel;
    // Synthetic taps for headless runs: at a frame, a press and release at a window pixel.
    struct Tap {
        int frame = 0;
        int x = 0;
        int y = 0;
    };
    std::vector<Tap> taps;
    // "--drag FRAME:X0,Y0:X1,Y1:FRAMES": a press at the first pixel, moved evenly to the
    // second over that many frames and released there.
    struct Drag {
        int frame = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int frames = 1;
    };
    std::vector<Drag> drags;
    // "--shot FRAME:FILE": a screenshot of that frame of a headless run, the run going on.
    struct Shot {
        int frame = 0;
        std::string file;
    };
    std::vector<Shot> shots;
    // Arguments that are not options: the invocation (deep links).
    std::vector<std::string> invocation;
};

// The options, or the one-line reason they are unusable.
struct ParsedOptions {
    std::optional<AppOptions> options;
    std::string error;
};
ParsedOptions parseOptions(const std::vector<std::string>& args);

// The logger level of a level name ("error", "warning", "info", "debug"); none for any other.
std::optional<int> logLevelNamed(const std::string& name);
// The level the run logs at: the option, else the environment's value (null: none), else info;
// none when the chosen name is no level.
std::optional<int> chooseLogLevel(const AppOptions& options, const char* environment);

}  // namespace app
