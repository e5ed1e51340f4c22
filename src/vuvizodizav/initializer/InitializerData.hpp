#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace vuvizodizav::net {
class IService;
}

namespace vuvizodizav::initializer {

// Named text values; a key that is absent is not the same as an empty value.
struct NamedValues {
    std::map<std::string, std::string> values;

    bool has(const std::string& key) const { return values.count(key) != 0; }
    // "" when absent.
    std::string text(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
    void set(const std::string& key, std::string value) { values[key] = std::move(value); }
};

// What a start-up chain is started with. Text keys: id, sufix, culture, gameName, gameType,
// denomination, uToken, ugiToken, gsid, gameLogId, gameVersionNumber, and freeGames (its
// presence sets the flag).
struct StartParams : NamedValues {
    // The game transport; required.
    std::shared_ptr<net::IService> service;
    // A configuration given in advance makes the GetConfig action unnecessary.
    std::shared_ptr<const pugi::xml_document> config;
};

// The result of a completed chain. Text keys: culture, id, uToken; for game initializers
// gameMode, gameType, gameName, gameVersionNumber and gsid (absent when no reply gave one); for
// GameInitializer and MoneyInitializer ugiToken, denomination and gameTitle; for
// PreviewInitializer gameLogId.
struct InitializedData : NamedValues {
    // The last reply received from the server.
    std::shared_ptr<const pugi::xml_document> response;
    // GameInitializer and MoneyInitializer only.
    std::optional<std::int64_t> credits;
};

}  // namespace vuvizodizav::initializer
