#pragma once

#include <cstdint>
#include <deque>

#include "platform/runtime/CallbackList.hpp"

namespace platform::runtime {

// One reading in units of gravity along the device's axes.
struct AccelerationReading {
    double x = 0;
    double y = 0;
    double z = 0;
};

// The device's accelerometer. Readings arrive as updates about every requested interval while
// anyone listens; a device without one reports isSupported() false and never updates.
class Accelerometer {
  public:
    virtual ~Accelerometer() = default;
    virtual bool isSupported() const = 0;
    virtual void setRequestedUpdateInterval(std::int64_t ms) = 0;
    CallbackList<const AccelerationReading&> onUpdate;
};

// The desktop has no accelerometer.
class NoAccelerometer final : public Accelerometer {
  public:
    bool isSupported() const override { return false; }
    void setRequestedUpdateInterval(std::int64_t) override {}
};

// Hands out queued readings one per step(), for tests and demos.
class ScriptedAccelerometer final : public Accelerometer {
  public:
    bool isSupported() const override { return true; }
    void setRequestedUpdateInterval(std::int64_t ms) override { intervalMs_ = ms; }
    std::int64_t requestedUpdateInterval() const { return intervalMs_; }

    void push(AccelerationReading reading) { script_.push_back(reading); }
    // Delivers the next queued reading; false when none is left.
    bool step() {
        if (script_.empty())
            return false;
        AccelerationReading r = script_.front();
        script_.pop_front();
        onUpdate.fire(r);
        return true;
    }

  private:
    std::deque<AccelerationReading> script_;
    std::int64_t intervalMs_ = 0;
};

}  // namespace platform::runtime
