/*
 * Sends trace, console and log lines through one emit(), which escapes them and hands them to the
 * sink or, without one, to stderr. The sink and the two switches are process-wide state in
 * function-local statics. trace() and console() test their switches before emitting, while
 * logLine() goes straight through.
 */
#include "platform/core/Log.hpp"

#include <cctype>
#include <cstdio>
#include <string>

#include "platform/core/Utf8.hpp"

namespace platform::core {

namespace {

// Built on first use, so a line logged from another file's static initialiser still finds a
// constructed sink.
LogSink& sink() {
    static LogSink current;
    return current;
}

bool& traceOn() {
    static bool on = true;
    return on;
}

bool& consoleOn() {
    static bool on = true;
    return on;
}

// Highest digit first: 0x1B with two digits takes 1 from shift 4, then B from shift 0.
void appendHex(std::string& out, const char* prefix, unsigned value, int digits) {
    static const char* hex = "0123456789ABCDEF";
    out += prefix;
    for (int d = digits - 1; d >= 0; --d)
        out += hex[(value >> (4 * d)) & 0xF];
}

bool isControl(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

// Looks for what escapeControls() would change, so that a clean line is passed on without a copy.
// The two must stay in step: a case missing here would reach the sink unescaped.
bool needsEscaping(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (isControl(c))
                return true;
            ++i;
            continue;
        }
        const Utf8Char u = readUtf8(text, i);
        if (!u.valid || (u.codePoint >= 0x80 && u.codePoint <= 0x9F))
            return true;
        i += u.length;
    }
    return false;
}

void emit(std::string_view channel, std::string_view rawLine) {
    // Declared outside the branch because line may view it until the end of the function.
    std::string escaped;
    std::string_view line = rawLine;
    if (needsEscaping(rawLine)) {
        escaped = escapeControls(rawLine);
        line = escaped;
    }
    if (const LogSink& s = sink()) {
        s(channel, line);
        return;
    }
    std::string out;
    // The 4 covers "[", "] " and the newline.
    out.reserve(channel.size() + line.size() + 4);
    if (!channel.empty()) {
        out.append("[").append(channel).append("] ");
    }
    out.append(line).append("\n");
    std::fwrite(out.data(), 1, out.size(), stderr);
}

}  // namespace

std::string escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '\n')
                out += "\\n";
            else if (c == '\r')
                out += "\\r";
            else if (isControl(c))
                appendHex(out, "\\x", c, 2);
            else
                out += text[i];
            ++i;
            continue;
        }
        const Utf8Char u = readUtf8(text, i);
        if (!u.valid) {
            // Each byte of a bad sequence is shown by itself, so none is lost.
            for (std::size_t k = 0; k < u.length; ++k)
                appendHex(out, "\\x", static_cast<unsigned char>(text[i + k]), 2);
        } else if (u.codePoint <= 0x9F) {
            appendHex(out, "\\u", u.codePoint, 4);
        } else {
            out.append(text.substr(i, u.length));
        }
        i += u.length;
    }
    return out;
}

void trace(std::string_view line) {
    if (traceOn())
        emit("", line);
}

void logLine(std::string_view line) {
    emit("", line);
}

void console(std::string_view channel, std::string_view line) {
    if (consoleOn())
        emit(channel, line);
}

bool consoleEnabled() {
    return consoleOn();
}

void setConsoleEnabled(bool enabled) {
    consoleOn() = enabled;
}

bool traceEnabled() {
    return traceOn();
}

void setTraceEnabled(bool enabled) {
    traceOn() = enabled;
}

// A sink must not call this while it runs, as the assignment would destroy the function being
// executed.
void setLogSink(LogSink s) {
    sink() = std::move(s);
}

}  // namespace platform::core
