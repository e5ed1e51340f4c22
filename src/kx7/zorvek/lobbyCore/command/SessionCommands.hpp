#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/ErrorCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/InitializeQuilloServicesCommand.hpp"
#include "kx7/zorvek/lobbyCore/command/KeepAliveCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/command/LoginCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/SessionStartCommands.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "vuvizodizav/net/IService.hpp"

// Commands of the lobby's server session: login, registration, keep-alive and resends.
namespace kx7::zorvek::lobbyCore::command {

// Nothing raises its signal; it does nothing.
KX7_PENDING_COMMAND(KeepAliveAutoRequestReceivedCommand);

}  // namespace kx7::zorvek::lobbyCore::command
