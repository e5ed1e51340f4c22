#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform::core {

// The runtime's debug trace (stderr unless a sink is set); never shown to players. Lines are
// dropped while the trace is disabled.
void trace(std::string_view line);
// A named debug console channel, such as "DEBUG"; written whether or not the trace is enabled.
void console(std::string_view channel, std::string_view line);

// Whether trace() writes anything (on by default). Callers check it before building a costly
// line, such as a serialised and masked request, that nobody would read.
bool traceEnabled();
void setTraceEnabled(bool enabled);

// Replaces where trace and console lines go (tests capture them); an empty function restores
// the default. The channel is "" for trace lines.
using LogSink = std::function<void(std::string_view channel, std::string_view line)>;
void setLogSink(LogSink sink);

// Hides tokens, passwords, the social access token, purchase receipts and their signatures in
// logged text: as XML attributes (uToken, ugiToken, pwd, fbToken, accessToken, receipt_data,
// receiptData, purchaseData, dataSignature, signature, ...), as element contents (password,
// accessToken, receipts, signatures) and as JSON members of those names, also in escaped or
// malformed text; the result never contains those values.
std::string maskSecrets(std::string_view text);

// Outside text as a log line shows it: at most LOG_TEXT_LIMIT bytes (cut at a character
// boundary), followed by its full length when it was cut. A reply of any size stays one
// readable line.
inline constexpr std::size_t LOG_TEXT_LIMIT = 4096;
std::string clipForLog(std::string_view text);

}  // namespace platform::core
