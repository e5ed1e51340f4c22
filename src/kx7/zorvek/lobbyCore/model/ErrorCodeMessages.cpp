/*
 * Finds the text for a server error code, first in the asked culture, then in en-GB. JSON types
 * are checked before each step, so a malformed file ends in the generic sentence, not an
 * exception.
 */
#include "kx7/zorvek/lobbyCore/model/ErrorCodeMessages.hpp"

namespace kx7::zorvek::lobbyCore::model {

namespace {

// Null means missing or not a string. Otherwise the pointer aims into the caller's JSON.
const std::string* textIn(const nlohmann::json& entry, const std::string& culture) {
    const auto it = entry.find(culture);
    return it != entry.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

std::string errorCodeMessage(const nlohmann::json* messages, const std::string& code,
                             const std::string& culture) {
    if (messages && messages->is_object()) {
        const auto entry = messages->find(code);
        if (entry != messages->end() && entry->is_object()) {
            if (const std::string* text = textIn(*entry, culture)) {
                return *text;
            }
            if (const std::string* text = textIn(*entry, "en-GB")) {
                return *text;
            }
        }
    }
    return "error " + code + " happened\nsorry for the inconvenience";
}

}  // namespace kx7::zorvek::lobbyCore::model
