/*
 * Makes constructing GamePlayMode fail at run time; its constants need no object.
 */
#include "vuvizodizav/net/constants/GamePlayMode.hpp"

#include "vuvizodizav/constants/Enumeration.hpp"

namespace vuvizodizav::net::constants {

GamePlayMode::GamePlayMode() {
    vuvizodizav::constants::refuseEnumerationInstance("GamePlayMode");
}

}  // namespace vuvizodizav::net::constants
