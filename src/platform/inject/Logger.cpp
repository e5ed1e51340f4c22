/*
 * Turns a level, a source name and a message with numbered placeholders into one line of text and
 * picks where it goes. log() drives the work: enabled() filters first, levelName() and format()
 * build the text, and the level then chooses between the trace and the plain log.
 */
#include "platform/inject/Logger.hpp"

#include <vector>

#include "platform/core/Log.hpp"

namespace platform::inject {

namespace {
const char* levelName(int level) {
    switch (level) {
        case kLogFatal:
            return "FATAL";
        case kLogError:
            return "ERROR";
        case kLogWarning:
            return "WARN";
        case kLogInfo:
            return "INFO";
        default:
            return "DEBUG";
    }
}
}  // namespace

std::string Logger::format(std::string_view message,
                           std::initializer_list<std::string_view> params) {
    const std::vector<std::string_view> values(params);
    std::string out;
    out.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '{') {
            const auto close = message.find('}', i + 1);
            // An empty pair, "{}", fails the second test and is copied as plain text.
            if (close != std::string_view::npos && close > i + 1) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (message[k] < '0' || message[k] > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(message[k] - '0');
                }
                // Only a number below the parameter count is replaced: "{0} of {1}" with the
                // single parameter "3" gives "3 of {1}". The value goes straight to the output, so
                // braces inside it are not expanded.
                if (digits && index < values.size()) {
                    out += values[index];
                    i = close;
                    continue;
                }
            }
        }
        out += message[i];
    }
    return out;
}

// Without a level pointer, the first test passes every level. The shared value is read on each
// call, so a change to it applies to the next message.
bool Logger::enabled(int level) const {
    // Only debug lines belong to the debug trace, which a release run switches off.
    return (!level_ || level <= *level_) && (level < kLogDebug || core::traceEnabled());
}

void Logger::log(int level, std::string_view message,
                 std::initializer_list<std::string_view> params) {
    if (!enabled(level)) {
        return;
    }
    std::string line = levelName(level);
    line += ' ';
    line += source_;
    line += ": ";
    line += format(message, params);
    if (level >= kLogDebug) {
        core::trace(line);
    } else {
        // Not the debug console: a release run still reports its errors and warnings.
        core::logLine(line);
    }
}

}  // namespace platform::inject
