/*
 * Makes constructing the constants holder fail by handing its name to the shared refusal.
 */
#include "vuvizodizav/game/GameAction.hpp"

#include "vuvizodizav/constants/Enumeration.hpp"

namespace vuvizodizav::game {

GameAction::GameAction() {
    vuvizodizav::constants::refuseEnumerationInstance("GameAction");
}

}  // namespace vuvizodizav::game
