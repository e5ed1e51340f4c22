/*
 * Turns the command line into an AppOptions or a one-line error, and picks the log level of the
 * run. One pass goes through the arguments from left to right; an option with a value also
 * consumes the argument after it, and the first bad one ends the parse without options. A rule
 * that spans two options waits until the pass is over. The parser and chooseLogLevel share
 * logLevelNamed, so a level name accepted on the command line is sure to give a level later.
 */
#include "app/AppOptions.hpp"

#include <charconv>
#include <cstdio>

#include "platform/inject/Logger.hpp"

namespace app {

namespace {

// The whole text must be one decimal number in int range: "12" and "-3" pass, while "", "+5", " 5"
// and "12px" fail. On "12px" out is already set to 12, so callers must drop it on false.
bool parseInt(const std::string& text, int& out) {
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Every option whose branch reads args[++i] has to be listed here, since the check below
        // is all that keeps that index in range.
        const bool takesValue = arg == "--storage" || arg == "--assets" || arg == "--size" ||
                                arg == "--frames" || arg == "--screenshot" ||
                                arg == "--log-level" || arg == "--tap" || arg == "--shot" ||
                                arg == "--drag";
        // Only the presence of a value is checked: "--storage --headless" takes "--headless" as
        // the folder.
        if (takesValue && i + 1 >= args.size()) {
            return {std::nullopt, arg + " needs a value"};
        }
        if (arg == "--storage") {
            options.storage = args[++i];
        } else if (arg == "--assets") {
            options.assets = args[++i];
        } else if (arg == "--size") {
            const std::string value = args[++i];
            const std::size_t x = value.find('x');
            // The find test comes first, so both substr calls get valid positions. "800x600" gives
            // 800 and 600; "800x" fails on its empty height.
            if (x == std::string::npos || !parseInt(value.substr(0, x), options.width) ||
                !parseInt(value.substr(x + 1), options.height) || options.width <= 0 ||
                options.height <= 0) {
                return {std::nullopt, "--size wants WIDTHxHEIGHT, not " + value};
            }
        } else if (arg == "--frames") {
            // The index has moved on by the time the message is built, so args[i] there is the
            // rejected value.
            if (!parseInt(args[++i], options.frames) || options.frames <= 0) {
                return {std::nullopt, "--frames wants a positive number, not " + args[i]};
            }
        } else if (arg == "--screenshot") {
            options.screenshot = args[++i];
        } else if (arg == "--log-level") {
            options.logLevel = args[++i];
            if (!logLevelNamed(options.logLevel)) {
                return {std::nullopt,
                        "--log-level wants error, warning, info or debug, not " + options.logLevel};
            }
        } else if (arg == "--tap") {
            const std::string value = args[++i];
            const std::size_t colon = value.find(':');
            const std::size_t comma = value.find(',');
            AppOptions::Tap tap;
            // In "30:100,200" the colon is at 2 and the comma at 6, so X is the 3 characters from
            // 3 on. X and Y may be negative, but the frame must be at least 1, as the run's first
            // counted frame is 1.
            if (colon == std::string::npos || comma == std::string::npos || comma < colon ||
                !parseInt(value.substr(0, colon), tap.frame) ||
                !parseInt(value.substr(colon + 1, comma - colon - 1), tap.x) ||
                !parseInt(value.substr(comma + 1), tap.y) || tap.frame <= 0) {
                return {std::nullopt, "--tap wants FRAME:X,Y, not " + value};
            }
            options.taps.push_back(tap);
        } else if (arg == "--drag") {
            const std::string value = args[++i];
            AppOptions::Drag drag;
            char tail = 0;
            // The final %c catches trailing text: a clean value fills exactly 6 fields,
            // "10:5,5:105,55:20z" fills 7 and a short one fewer. Without the "z" the press falls
            // on frame 10 and the release on frame 30.
            if (std::sscanf(value.c_str(), "%d:%d,%d:%d,%d:%d%c", &drag.frame, &drag.x0, &drag.y0,
                            &drag.x1, &drag.y1, &drag.frames, &tail) != 6 ||
                drag.frame <= 0 || drag.frames <= 0 || drag.frames > 600) {
                return {std::nullopt, "--drag wants FRAME:X0,Y0:X1,Y1:FRAMES, not " + value};
            }
            options.drags.push_back(drag);
        } else if (arg == "--shot") {
            const std::string value = args[++i];
            const std::size_t colon = value.find(':');
            AppOptions::Shot shot;
            // Only the first colon splits, so the file name may hold further ones; an empty name
            // is refused.
            if (colon == std::string::npos || colon + 1 == value.size() ||
                !parseInt(value.substr(0, colon), shot.frame) || shot.frame <= 0) {
                return {std::nullopt, "--shot wants FRAME:FILE, not " + value};
            }
            shot.file = value.substr(colon + 1);
            options.shots.push_back(shot);
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--virtual-time") {
            options.virtualTime = true;
        } else if (arg.starts_with("--")) {
            return {std::nullopt, "unknown option " + arg};
        } else {
            // Arguments with a single dash end up here as well, in their given order.
            options.invocation.push_back(arg);
        }
    }
    // Checked after the loop so that the two options may come in either order. With 0 frames the
    // run has no last frame to capture.
    if (!options.screenshot.empty() && options.frames == 0) {
        return {std::nullopt, "--screenshot needs --frames N"};
    }
    return {options, {}};
}

// The match is exact and case-sensitive, so "Info" gives none.
std::optional<int> logLevelNamed(const std::string& name) {
    namespace inject = platform::inject;
    if (name == "error") {
        return inject::kLogError;
    }
    if (name == "warning") {
        return inject::kLogWarning;
    }
    if (name == "info") {
        return inject::kLogInfo;
    }
    if (name == "debug") {
        return inject::kLogDebug;
    }
    return std::nullopt;
}

std::optional<int> chooseLogLevel(const AppOptions& options, const char* environment) {
    if (!options.logLevel.empty()) {
        return logLevelNamed(options.logLevel);
    }
    // An unset or empty variable means "info", but a wrong name does not fall back: "verbose"
    // gives none, and main then refuses to start.
    return logLevelNamed(environment && *environment ? environment : "info");
}

}  // namespace app
