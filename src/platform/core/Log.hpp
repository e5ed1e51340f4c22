#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::core {

// The runtime's debug trace (stderr unless a sink is set); never shown to players.
void trace(std::string_view line);
// A named debug console channel, such as "DEBUG".
void console(std::string_view channel, std::string_view line);

// Replaces where trace and console lines go (tests capture them); an empty function restores
// the default. The channel is "" for trace lines.
using LogSink = std::function<void(std::string_view channel, std::string_view line)>;
void setLogSink(LogSink sink);

// Hides the values of uToken, ugiToken and pwd attributes and the content of password elements in
// XML text (also escaped or malformed text); the result never contains those values.
std::string maskSecrets(std::string_view text);

}  // namespace platform::core
