#pragma once

#include <limits>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/scene3d/Camera3D.hpp"

namespace platform::scene3d {

// Keeps a camera on a sphere around a point, looking at it: pan turns about the vertical axis,
// tilt raises the camera above the point (degrees). Angles move to their targets in `steps`
// updates, so that changes look smooth; targets are held inside the limits.
class HoverController {
  public:
    HoverController(std::shared_ptr<Camera3D> camera, const glm::vec3& lookAt = {},
                    float panAngle = 0, float tiltAngle = 90, float distance = 1000);

    const std::shared_ptr<Camera3D>& camera() const { return camera_; }
    const glm::vec3& lookAt() const { return lookAt_; }
    void setLookAt(const glm::vec3& p) { lookAt_ = p; }

    float panAngle() const { return panAngle_; }
    void setPanAngle(float degrees);
    float tiltAngle() const { return tiltAngle_; }
    void setTiltAngle(float degrees);
    float distance() const { return distance_; }
    void setDistance(float v) { distance_ = v; }

    float minPanAngle() const { return minPan_; }
    float maxPanAngle() const { return maxPan_; }
    void setPanLimits(float min, float max);
    float minTiltAngle() const { return minTilt_; }
    float maxTiltAngle() const { return maxTilt_; }
    void setTiltLimits(float min, float max);

    // 1 or less: angles jump to their targets.
    int steps() const { return steps_; }
    void setSteps(int steps) { steps_ = steps; }

    float currentPanAngle() const { return currentPan_; }
    float currentTiltAngle() const { return currentTilt_; }

    // Moves the current angles one step (all the way when interpolate is false) and places
    // the camera.
    void update(bool interpolate = true);

  private:
    void place();

    std::shared_ptr<Camera3D> camera_;
    glm::vec3 lookAt_;
    float panAngle_;
    float tiltAngle_;
    float distance_;
    float minPan_ = -std::numeric_limits<float>::infinity();
    float maxPan_ = std::numeric_limits<float>::infinity();
    float minTilt_ = -90;
    float maxTilt_ = 90;
    int steps_ = 8;
    float currentPan_;
    float currentTilt_;
};

}  // namespace platform::scene3d
