/*
 * Holds the tuning values of the tilt camera. A3D keeps its own copy and reads the limits and the
 * tilt gain from it for each accelerometer reading it handles.
 */
#pragma once

namespace kx7::A3D::Config {

// Settings of the tilt camera, fixed at construction.
class A3DConfig {
  public:
    explicit A3DConfig(bool resetCameraOn = true, double accPanSpeed = 1, double accTiltSpeed = 1,
                       double limitPan = 15, double limitTilt = 5, double initialPanLimit = 0,
                       double initialTiltLimit = 30)
        : resetCameraOn_(resetCameraOn),
          accPanSpeed_(accPanSpeed),
          accTiltSpeed_(accTiltSpeed),
          limitPan_(limitPan),
          limitTilt_(limitTilt),
          initialPanLimit_(initialPanLimit),
          initialTiltLimit_(initialTiltLimit) {}

    bool resetCameraOn() const { return resetCameraOn_; }
    double accPanSpeed() const { return accPanSpeed_; }
    double accTiltSpeed() const { return accTiltSpeed_; }
    double limitPan() const { return limitPan_; }
    double limitTilt() const { return limitTilt_; }
    // Half-width, in degrees of pitch, of the range that leaves the pan at 0. The bounds are
    // exclusive, so the default 0 leaves no such range.
    double initialPanLimit() const { return initialPanLimit_; }
    // With the default 30, a roll of 29 gives no tilt and a roll of 34 counts as 4.
    double initialTiltLimit() const { return initialTiltLimit_; }

  private:
    bool resetCameraOn_;
    double accPanSpeed_;
    double accTiltSpeed_;
    double limitPan_;
    double limitTilt_;
    double initialPanLimit_;
    double initialTiltLimit_;
};

}  // namespace kx7::A3D::Config
