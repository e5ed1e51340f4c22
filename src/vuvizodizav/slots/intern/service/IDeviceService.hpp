/*
 * Lets callers read the detected operating system and device record by const reference, without
 * depending on how detection works.
 */
#pragma once

#include <string>

#include "vuvizodizav/slots/intern/service/vo/DeviceInfoVO.hpp"

namespace vuvizodizav::slots::intern::service {

class IDeviceService {
  public:
    virtual ~IDeviceService() = default;
    // "iOS" or "Android".
    virtual const std::string& os() const = 0;
    virtual const vo::DeviceInfoVO& deviceInfo() const = 0;
};

}  // namespace vuvizodizav::slots::intern::service
