#pragma once

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"

namespace kx7::wheelOfFortune::Command {

// Shuffles the wheel's multipliers for the coins; the shuffle is not built yet.
KX7_PENDING_COMMAND(MultiplierBonusGameCommand);

}  // namespace kx7::wheelOfFortune::Command
