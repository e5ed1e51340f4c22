/*
 * Refuses construction, because the class serves as a set of constants.
 */
#include "vuvizodizav/game/GameState.hpp"

#include "vuvizodizav/constants/Enumeration.hpp"

namespace vuvizodizav::game {

GameState::GameState() {
    vuvizodizav::constants::refuseEnumerationInstance("GameState");
}

}  // namespace vuvizodizav::game
