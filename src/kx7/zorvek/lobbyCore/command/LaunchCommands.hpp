#pragma once

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"

// Commands of the lobby's screens and of the game launch.
namespace kx7::zorvek::lobbyCore::command {

KX7_PENDING_COMMAND(SaveBetOnChangeCommand);
KX7_PENDING_COMMAND(GameChosenCommand);
KX7_PENDING_COMMAND(GameExitedCommand);
KX7_PENDING_COMMAND(CheckGameAssetsCommand);
KX7_PENDING_COMMAND(SetLobbyGameListCommand);
KX7_PENDING_COMMAND(LoadingScreenStartedCommand);
KX7_PENDING_COMMAND(StartBrokenGameCommand);
KX7_PENDING_COMMAND(SaveUserGamePreferencesCommand);

}  // namespace kx7::zorvek::lobbyCore::command
