#pragma once

#include <string>

namespace vuvizodizav::utils {

// Makes GUID texts: 36 characters, upper-case hex in groups 8-4-4-4-12. Every digit comes from
// a SHA-1 over the clock's time, the device description, a random number and a process-wide
// counter, so two GUIDs made in the same millisecond still differ.
class GUID {
  public:
    GUID() = delete;

    static std::string create();
};

}  // namespace vuvizodizav::utils
