#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/native/DeviceInfo.hpp"

namespace platform::native {

// The desktop's own answers: uname for the system, the firmware's product name for the model, SDL
// for the screen's density once SDL video is up.
class DesktopDeviceInfo final : public IDeviceInfo {
  public:
    static constexpr double kDefaultDpi = 96.0;

    struct Sources {
        std::filesystem::path machineIdFile = "/etc/machine-id";
        std::filesystem::path dmiFolder = "/sys/class/dmi/id";
        std::string storeName = "deviceInfo";
    };

    DesktopDeviceInfo();
    explicit DesktopDeviceInfo(Sources sources);

    // Made and kept on first use (see DeviceUniqueId).
    std::string uniqueId() override;
    std::string osName() const override { return osName_; }
    std::string osVersion() const override { return osVersion_; }
    std::string model() const override { return model_; }
    std::string description() const override;
    double screenDpi() const override;

  private:
    Sources sources_;
    std::optional<std::string> uniqueId_;
    std::string osName_;
    std::string osVersion_;
    std::string machine_;
    std::string model_;
};

}  // namespace platform::native
