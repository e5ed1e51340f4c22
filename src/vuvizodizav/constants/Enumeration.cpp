/*
 * Builds the shared refusal text from the class name and throws it, so the calling constructor
 * does not complete.
 */
#include "vuvizodizav/constants/Enumeration.hpp"

#include <string>

#include "platform/core/Errors.hpp"

namespace vuvizodizav::constants {

void refuseEnumerationInstance(std::string_view className) {
    throw platform::core::IllegalOperationError(
        std::string(className) + " class is not to be instantiated, but use it as enumeration");
}

}  // namespace vuvizodizav::constants
