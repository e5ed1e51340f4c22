#include "vuvizodizav/initializer/constants/ActionType.hpp"

#include "vuvizodizav/constants/Enumeration.hpp"

namespace vuvizodizav::initializer::constants {

ActionType::ActionType() {
    vuvizodizav::constants::refuseEnumerationInstance("ActionType");
}

GameActionType::GameActionType() {
    vuvizodizav::constants::refuseEnumerationInstance("GameActionType");
}

GameMode::GameMode() {
    vuvizodizav::constants::refuseEnumerationInstance("GameMode");
}

}  // namespace vuvizodizav::initializer::constants
