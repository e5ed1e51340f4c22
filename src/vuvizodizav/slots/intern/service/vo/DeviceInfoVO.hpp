#pragma once

#include <string>

namespace vuvizodizav::slots::intern::service::vo {

// What the device detection found.
struct DeviceInfoVO {
    // iOS: the model family of the identifier ("iPhone5"), else "Android".
    std::string name;
    // "iOS" or "Android".
    std::string type;
    // iOS: the device identifier ("iPhone5,1").
    std::string internal_name;
    // "iPhone", "iPod", "iPad", or the model name.
    std::string device;
    // The asset size class: "3-5", "4" or "9".
    std::string suffix;
};

}  // namespace vuvizodizav::slots::intern::service::vo
