#pragma once

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"

namespace kx7::zorvek::mobileMenuCore::command {

// Parses the shipped categories list; the parsing is not built yet.
KX7_PENDING_COMMAND(LoadCategoriesCommand);
// Relabels the menu for a culture; not built yet.
KX7_PENDING_COMMAND(CultureChangeCommand);

}  // namespace kx7::zorvek::mobileMenuCore::command
