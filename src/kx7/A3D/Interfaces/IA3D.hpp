#pragma once

#include "kx7/A3D/signals/CameraMovementState.hpp"

namespace kx7::A3D::Interfaces {

// A camera that follows how the device is held.
class IA3D {
  public:
    virtual ~IA3D() = default;
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual void stopCamera() = 0;
    virtual void runCamera() = 0;
    virtual void resetCamera() = 0;
    virtual signals::CameraMovementState& cameraMovementState() = 0;
};

}  // namespace kx7::A3D::Interfaces
