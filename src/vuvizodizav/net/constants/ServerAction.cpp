/*
 * Makes constructing ServerAction fail at run time; its constants need no object.
 */
#include "vuvizodizav/net/constants/ServerAction.hpp"

#include "vuvizodizav/constants/Enumeration.hpp"

namespace vuvizodizav::net::constants {

ServerAction::ServerAction() {
    vuvizodizav::constants::refuseEnumerationInstance("ServerAction");
}

}  // namespace vuvizodizav::net::constants
