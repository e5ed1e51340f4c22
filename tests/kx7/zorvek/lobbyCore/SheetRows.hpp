#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace lobbytest {

// Where the lobby keeps a game's three sprite sheets, and their names.
inline constexpr const char* kSheetFolder = "assets/Binary/game/slotGame/spriteSheet/";
inline constexpr const char* kSheetFiles[] = {"ui", "winLine", "fruits"};

// The sheets' table as the lobby configuration lists it ("gameATFAssetsPath").
inline nlohmann::json sheetRows() {
    nlohmann::json rows = nlohmann::json::array();
    for (const char* file : kSheetFiles) {
        rows.push_back({{"appPath", std::string(kSheetFolder) + "{gameName}/"},
                        {"file", file},
                        {"ext", ".txt"}});
    }
    return rows;
}

}  // namespace lobbytest
