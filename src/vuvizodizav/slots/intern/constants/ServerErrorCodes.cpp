/*
 * Constructing the type calls the shared refusal helper, passing the class name to identify it.
 */
#include "vuvizodizav/slots/intern/constants/ServerErrorCodes.hpp"

#include "vuvizodizav/constants/Enumeration.hpp"

namespace vuvizodizav::slots::intern::constants {

ServerErrorCodes::ServerErrorCodes() {
    vuvizodizav::constants::refuseEnumerationInstance("ServerErrorCodes");
}

}  // namespace vuvizodizav::slots::intern::constants
