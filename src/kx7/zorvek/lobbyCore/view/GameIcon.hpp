#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

namespace kx7::zorvek::lobbyCore::view {

// A game tile of the lobby's game grid.
class GameIcon : public platform::display::Sprite {};

}  // namespace kx7::zorvek::lobbyCore::view
