#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace kx7::zorvek::lobbyCore::service {

// Reads the fields of the versioned lobby configuration and of its file entries.
class FilesConfig {
  public:
    // The text of a field; empty when it is absent or not a text.
    static std::string text(const nlohmann::json& object, const char* key);
    // The "version" field as text whatever its JSON type (2 reads "2"); none when it is
    // absent, null, an object or an array.
    static std::optional<std::string> version(const nlohmann::json& object);
};

}  // namespace kx7::zorvek::lobbyCore::service
