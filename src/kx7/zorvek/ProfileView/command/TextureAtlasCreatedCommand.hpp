#pragma once

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"

namespace kx7::zorvek::ProfileView::command {

// Builds the friends list's row pool from the lobby atlas; not built yet.
KX7_PENDING_COMMAND(TextureAtlasCreatedCommand);

}  // namespace kx7::zorvek::ProfileView::command
