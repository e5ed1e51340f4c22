/*
 * Reads single fields from JSON of unknown shape, giving an empty result instead of an exception
 * when a field is missing or has another type.
 */
#include "kx7/zorvek/lobbyCore/service/FilesConfig.hpp"

namespace kx7::zorvek::lobbyCore::service {

std::string FilesConfig::text(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) {
        return {};
    }
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<std::string> FilesConfig::version(const nlohmann::json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto it = object.find("version");
    if (it == object.end()) {
        return std::nullopt;
    }
    if (it->is_string()) {
        // Returned directly because dump would put quotes around it; this way "2" and the number 2
        // give the same text.
        return it->get<std::string>();
    }
    // A version written as a number must still tell two versions apart.
    if (it->is_number() || it->is_boolean()) {
        return it->dump();
    }
    return std::nullopt;
}

}  // namespace kx7::zorvek::lobbyCore::service
