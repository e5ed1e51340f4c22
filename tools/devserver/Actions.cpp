/*
 * Registers the game actions and then the lobby actions on a server.
 */
#include "devserver/Actions.hpp"

#include "devserver/GameActions.hpp"
#include "devserver/LobbyActions.hpp"

namespace devserver {

void registerDefaultActions(Server& server) {
    registerGameActions(server);
    registerLobbyActions(server);
}

}  // namespace devserver
