#include "kx7/zorvek/lobbyCore/command/LaunchCommands.hpp"

namespace kx7::zorvek::lobbyCore::command {

namespace {

// The list is outside input: a number where a text belongs is taken as its digits.
std::string textOf(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) {
        return {};
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void SetLobbyGameListCommand::run() {
    const auto games = mList->find("games");
    if (games != mList->end() && games->is_array()) {
        for (const auto& entry : *games) {
            if (!entry.is_object()) {
                continue;
            }
            const std::string id = textOf(entry, "id");
            // This game's tile is named the same whatever the list says.
            mSources->setGamNameById(id, id == "17" ? "Aurhoard" : textOf(entry, "name"));
        }
    }
    mUserModel->setExperienceUpdated(true);
}

}  // namespace kx7::zorvek::lobbyCore::command
