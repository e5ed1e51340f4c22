#pragma once

#include <string>

namespace platform::native {

// What the device says about itself.
class IDeviceInfo {
  public:
    virtual ~IDeviceInfo() = default;

    // Stable for this device across runs; never a raw hardware or system serial.
    virtual std::string uniqueId() = 0;
    virtual std::string osName() const = 0;
    virtual std::string osVersion() const = 0;
    virtual std::string model() const = 0;
    // One line for people: model and operating system.
    virtual std::string description() const = 0;
    virtual double screenDpi() const = 0;
    // The main screen's resolution in pixels, as a device reports it; 0 by 0 when unknown, as on
    // the desktop, whose window is the screen.
    struct Resolution {
        int x = 0, y = 0;
    };
    virtual Resolution screenResolution() const { return {}; }
};

// Answers whatever the test set.
class FakeDeviceInfo final : public IDeviceInfo {
  public:
    std::string id = "00000000-0000-4000-8000-000000000000";
    std::string os = "FakeOS";
    std::string version = "1.0";
    std::string modelName = "Fake device";
    double dpi = 160.0;
    int uniqueIdCalls = 0;

    std::string uniqueId() override {
        ++uniqueIdCalls;
        return id;
    }
    std::string osName() const override { return os; }
    std::string osVersion() const override { return version; }
    std::string model() const override { return modelName; }
    std::string description() const override { return modelName + ", " + os + " " + version; }
    double screenDpi() const override { return dpi; }
    Resolution screenResolution() const override { return resolution; }
    Resolution resolution;
};

}  // namespace platform::native
