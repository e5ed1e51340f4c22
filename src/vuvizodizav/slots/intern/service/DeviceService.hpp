/*
 * Sorts the running device into one of three size classes and records its family and identifier.
 * The constructor runs detect(), which looks for an Apple name in the model text and hands over to
 * detectApple(); any other model is treated as Android and classed by the shape of its screen.
 * Both routes fill the same two members, which the accessors then return by reference.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/native/DeviceInfo.hpp"
#include "platform/native/NativeServices.hpp"
#include "vuvizodizav/slots/intern/service/IDeviceService.hpp"

namespace vuvizodizav::slots::intern::service {

// Detects the device once, at construction; the record never changes afterwards.
class DeviceService : public IDeviceService {
  public:
    static constexpr const char* SCREEN_SIZE_35 = "3-5";
    static constexpr const char* SCREEN_SIZE_4 = "4";
    static constexpr const char* SCREEN_SIZE_9 = "9";

    // The native services must already offer a device info object, because the pointer is
    // dereferenced at once.
    DeviceService() : DeviceService(*platform::native::NativeServices::deviceInfo()) {}
    explicit DeviceService(const platform::native::IDeviceInfo& device) { detect(device); }

    const std::string& os() const override { return mOs; }
    const vo::DeviceInfoVO& deviceInfo() const override { return mInfo; }

  private:
    static bool has(const std::string& text, const char* part) {
        return text.find(part) != std::string::npos;
    }

    void detect(const platform::native::IDeviceInfo& device) {
        const std::string model = device.model();
        if (has(model, "iPhone") || has(model, "iPod") || has(model, "iPad")) {
            detectApple(model);
            return;
        }
        mOs = mInfo.name = mInfo.type = "Android";
        mInfo.internal_name = "internalName";
        mInfo.device = model;
        mInfo.suffix = androidSizeClass(device.screenResolution());
    }

    // Screens about as wide as the 1136 by 640 design are phones, narrower ones tablets; an
    // unknown resolution counts as the common phone.
    static const char* androidSizeClass(platform::native::IDeviceInfo::Resolution screen) {
        if (screen.x <= 0 || screen.y <= 0)
            return SCREEN_SIZE_4;
        // Compares the screen's aspect ratio with the design's: 1280 by 800 gives 1.127 / 1.25 =
        // 0.901 and counts as "4", while 1024 by 768 gives 0.901 / 1.2 = 0.751 and counts as "9".
        const double ratio = (double(screen.x) / 1136.0) / (double(screen.y) / 640.0);
        return ratio >= 0.9 ? SCREEN_SIZE_4 : SCREEN_SIZE_9;
    }

    // The identifier is the model text's last word, such as "iPhone5,1".
    void detectApple(const std::string& model) {
        const auto blank = model.find_last_of(' ');
        const std::string id = blank == std::string::npos ? model : model.substr(blank + 1);
        const auto comma = id.find(',');
        mOs = mInfo.type = "iOS";
        mInfo.internal_name = id;
        // "iPhone5,1" gives the name "iPhone5"; without a comma the name matches no family below,
        // so the last branch applies.
        mInfo.name = comma == std::string::npos ? "Unknown" : id.substr(0, comma);
        if (has(mInfo.name, "iPhone")) {
            mInfo.device = "iPhone";
            // The 3.5-inch phones: iPhone 4 and 4s.
            const bool small =
                id == "iPhone3,1" || id == "iPhone3,2" || id == "iPhone3,3" || id == "iPhone4,1";
            mInfo.suffix = small ? SCREEN_SIZE_35 : SCREEN_SIZE_4;
        } else if (has(mInfo.name, "iPod")) {
            mInfo.device = "iPod";
            mInfo.suffix = id == "iPod4,1" ? SCREEN_SIZE_35 : SCREEN_SIZE_4;
        } else if (has(mInfo.name, "iPad")) {
            mInfo.device = "iPad";
            mInfo.suffix = SCREEN_SIZE_9;
        } else {
            mInfo.device = "Unkown";
            mInfo.suffix = SCREEN_SIZE_4;
        }
    }

    std::string mOs;
    vo::DeviceInfoVO mInfo;
};

}  // namespace vuvizodizav::slots::intern::service
