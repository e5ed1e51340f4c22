#pragma once

#include <string>

#include "platform/core/Errors.hpp"
#include "platform/runtime/CallbackList.hpp"

namespace platform::native {

// The device's output volume and its hardware mute switch; onChange fires when either changes.
class IDeviceVolume {
  public:
    virtual ~IDeviceVolume() = default;
    virtual double volume() const = 0;  // 0..1
    virtual bool isMuted() const = 0;

    runtime::CallbackList<> onChange;
};

// A desktop has no hardware mute switch to follow: full volume, never muted.
class DesktopDeviceVolume final : public IDeviceVolume {
  public:
    double volume() const override { return 1.0; }
    bool isMuted() const override { return false; }
};

class FakeDeviceVolume final : public IDeviceVolume {
  public:
    double volume() const override { return volume_; }
    bool isMuted() const override { return muted_; }

    void setVolume(double volume) {
        if (!(volume >= 0.0 && volume <= 1.0))
            throw core::RangeError("FakeDeviceVolume: volume " + std::to_string(volume) +
                                   " is outside 0..1");
        if (volume == volume_)
            return;
        volume_ = volume;
        onChange.fire();
    }
    void setMuted(bool muted) {
        if (muted == muted_)
            return;
        muted_ = muted;
        onChange.fire();
    }

  private:
    double volume_ = 1.0;
    bool muted_ = false;
};

}  // namespace platform::native
