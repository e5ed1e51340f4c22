#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace kx7::zorvek::lobbyCore::model {

// The culture file of the texts shown for server error codes, as the asset store names it.
inline constexpr const char* kErrorCodeMessagesFile = "errorCodeMessages";

// The text of code in culture from the parsed culture file (code -> culture -> text), falling
// back to the "en-GB" text of that code; a code the file lacks, or no file at all, gives
// "error <code> happened\nsorry for the inconvenience".
std::string errorCodeMessage(const nlohmann::json* messages, const std::string& code,
                             const std::string& culture);

}  // namespace kx7::zorvek::lobbyCore::model
