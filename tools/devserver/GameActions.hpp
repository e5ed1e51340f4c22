#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "devserver/Server.hpp"
#include "devserver/SlotPlay.hpp"

namespace devserver {

// What the start-up actions answer with.
struct GameActionOptions {
    // Folder of the game configurations: files "<name>.<sufix>.<culture>.xml" or
    // "<name>.<culture>.xml" whose root element carries gameId. Empty: $ML_ASSETS/game.
    std::filesystem::path configFolder;
    // Credits of a started play.
    std::int64_t credits = 100000;
    // StartPlayGame is answered as a resumed game ("GameResumed").
    bool resume = false;
    // The lobby's resource root below the server's address, as the asset folders lay it out.
    std::string lobbyResourcePath = "/lobbyresources/iOS/";
    // PlayGame: test mode ("DEMO" answered), the seed of the reel strips and draws.
    SlotPlayOptions play{};
    // Grid games started with another game's configuration.
    std::map<std::string, std::string> standIns;
};

// A game's start-up: UserLogin, GetConfig (configuration id "0" is the lobby's, answered with
// its resource root), StartGame, StartPlayGame, PreviewGame and PlayGame (the slot games' spins,
// see SlotPlayState; the start credits are the first balance of a player without a lobby account).
// Replies carry a clientMessage (hasError "true" and an "Error" message when the request is
// unusable), the tokens as action attributes and the play state in an element named after the
// request's game element ("slotGame").
void registerGameActions(Server& server, GameActionOptions options = {});

// Answers a "UserLogin": a lobby's (see isLobbyLogin) from the server's lobby actions, a game's
// with the token "ut-" + uid, which the lobby actions then accept too.
void answerUserLogin(const Server& server, const Request& request, pugi::xml_node reply);

// The configuration text for a game id, sufix and culture from the folder; none when no file
// matches. A sufix without a file of its own falls back to the file without sufix.
std::optional<std::string> findGameConfig(const std::filesystem::path& folder,
                                          const std::string& id, const std::string& sufix,
                                          const std::string& culture);

}  // namespace devserver
