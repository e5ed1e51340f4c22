#pragma once

#include <string_view>

namespace vuvizodizav::constants {

// Enumeration classes are bags of constants; constructing one is a programming error. Throws
// platform::core::IllegalOperationError naming the class.
[[noreturn]] void refuseEnumerationInstance(std::string_view className);

}  // namespace vuvizodizav::constants
