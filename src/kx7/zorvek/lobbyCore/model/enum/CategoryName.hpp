#pragma once

namespace kx7::zorvek::lobbyCore::model::enum_ {

// Ids of the side menu's categories.
class CategoryName {
  public:
    static constexpr const char* LOBBY = "cat1";
    static constexpr const char* LOGIN = "cat2";
    static constexpr const char* ROULETTE = "cat3";
    static constexpr const char* GAME_SETTINGS = "subCat4";
};

}  // namespace kx7::zorvek::lobbyCore::model::enum_
