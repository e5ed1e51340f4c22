#include "platform/core/Log.hpp"

#include <cctype>
#include <cstdio>
#include <string>

namespace platform::core {

namespace {

LogSink& sink() {
    static LogSink current;
    return current;
}

bool& traceOn() {
    static bool on = true;
    return on;
}

void emit(std::string_view channel, std::string_view line) {
    if (const LogSink& s = sink()) {
        s(channel, line);
        return;
    }
    std::string out;
    out.reserve(channel.size() + line.size() + 4);
    if (!channel.empty()) {
        out.append("[").append(channel).append("] ");
    }
    out.append(line).append("\n");
    std::fwrite(out.data(), 1, out.size(), stderr);
}

}  // namespace

void trace(std::string_view line) {
    if (traceOn())
        emit("", line);
}

void console(std::string_view channel, std::string_view line) {
    emit(channel, line);
}

bool traceEnabled() {
    return traceOn();
}

void setTraceEnabled(bool enabled) {
    traceOn() = enabled;
}

void setLogSink(LogSink s) {
    sink() = std::move(s);
}

}  // namespace platform::core
