#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform::core {

// The runtime's debug trace (stderr unless a sink is set); never shown to players. Lines are
// dropped while the trace is disabled.
void trace(std::string_view line);
bool traceEnabled();
// The line is built only when it will be written, so that costly text (a serialised and masked
// request) costs nothing while the trace is off: trace([&] { return maskSecrets(xml); }).
template <typename Build>
requires std::invocable<Build&> &&
    std::convertible_to<std::invoke_result_t<Build&>, std::string_view>
void trace(Build&& build) {
    if (traceEnabled())
        trace(std::string_view(std::invoke(build)));
}
// A named debug console channel, such as "DEBUG"; written whether or not the trace is enabled,
// while the console is (on by default).
void console(std::string_view channel, std::string_view line);
bool consoleEnabled();
void setConsoleEnabled(bool enabled);
// As trace(build): the line is built only when the console writes it.
template <typename Build>
requires std::invocable<Build&> &&
    std::convertible_to<std::invoke_result_t<Build&>, std::string_view>
void console(std::string_view channel, Build&& build) {
    if (consoleEnabled())
        console(channel, std::string_view(std::invoke(build)));
}

// A line of the application's log (errors, warnings, notices): written whatever the debug
// trace and console switches say.
void logLine(std::string_view line);

// Whether trace() writes anything (on by default).
void setTraceEnabled(bool enabled);

// Replaces where trace and console lines go (tests capture them); an empty function restores
// the default. The channel is "" for trace lines. Every sink gets lines with their control
// characters escaped (see escapeControls).
using LogSink = std::function<void(std::string_view channel, std::string_view line)>;
void setLogSink(LogSink sink);

// Hides tokens, passwords, the social access token, purchase receipts and their signatures in
// logged text: as XML attributes (uToken, ugiToken, pwd, fbToken, accessToken, receipt_data,
// receiptData, purchaseData, dataSignature, signature, vendor, gsid, ...), as element contents
// (password, UserName, accessToken, receipts, signatures) and as JSON members of those names, also
// in escaped or malformed text; the result never contains those values.
std::string maskSecrets(std::string_view text);

// Logged text often carries the server's (a nickname with an ESC in it): control characters
// become \n, \r, \xHH (C1 ones \u00HH) and bytes that are not UTF-8 \xHH, so that no line can
// drive the terminal or forge another line. Tabs and valid UTF-8 stay.
std::string escapeControls(std::string_view text);

// Outside text as a log line shows it: at most LOG_TEXT_LIMIT bytes (cut at a character
// boundary), followed by its full length when it was cut. A reply of any size stays one
// readable line.
inline constexpr std::size_t LOG_TEXT_LIMIT = 4096;
std::string clipForLog(std::string_view text);

}  // namespace platform::core
