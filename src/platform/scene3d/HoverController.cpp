/*
 * Holds a camera at a distance from a point and turned towards it, placed by a pan and a tilt
 * angle in degrees. The setters change only the target angles; update moves the current angles
 * towards them, and place turns the current ones into a position and a rotation. The camera
 * therefore does not follow a setter until update runs.
 */
#include "platform/scene3d/HoverController.hpp"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/Errors.hpp"

namespace platform::scene3d {

HoverController::HoverController(std::shared_ptr<Camera3D> camera, const glm::vec3& lookAt,
                                 float panAngle, float tiltAngle, float distance)
    : camera_(std::move(camera)),
      lookAt_(lookAt),
      panAngle_(panAngle),
      tiltAngle_(std::clamp(tiltAngle, -90.f, 90.f)),
      distance_(distance),
      currentPan_(panAngle_),
      currentTilt_(tiltAngle_) {
    if (!camera_)
        throw core::ArgumentError("a hover controller needs a camera");
    // The current angles start equal to the targets, so the camera is in place at once and does
    // not glide in.
    place();
}

void HoverController::setPanAngle(float degrees) {
    panAngle_ = std::clamp(degrees, minPan_, maxPan_);
}

void HoverController::setTiltAngle(float degrees) {
    tiltAngle_ = std::clamp(degrees, minTilt_, maxTilt_);
}

void HoverController::setPanLimits(float min, float max) {
    if (min > max)
        throw core::ArgumentError("pan limits " + std::to_string(min) + " > " +
                                  std::to_string(max));
    minPan_ = min;
    maxPan_ = max;
    // Brings an existing target inside the new limits; the camera itself follows at the next
    // update.
    setPanAngle(panAngle_);
}

void HoverController::setTiltLimits(float min, float max) {
    if (min > max)
        throw core::ArgumentError("tilt limits " + std::to_string(min) + " > " +
                                  std::to_string(max));
    // Tilt never goes past straight up or down: limits of -120 and 45 become -90 and 45.
    minTilt_ = std::max(min, -90.f);
    maxTilt_ = std::min(max, 90.f);
    setTiltAngle(tiltAngle_);
}

void HoverController::update(bool interpolate) {
    // A target may have been set before its limits.
    setPanAngle(panAngle_);
    setTiltAngle(tiltAngle_);
    if (interpolate && steps_ > 1) {
        // Each call covers the same fraction of the gap that is left. With 8 steps from 0 to 80
        // the angle goes to 10, then 18.75, and would only creep closer without the snap below.
        currentPan_ += (panAngle_ - currentPan_) / float(steps_);
        currentTilt_ += (tiltAngle_ - currentTilt_) / float(steps_);
        // Close enough is there, so that a resting camera stops moving.
        if (std::abs(panAngle_ - currentPan_) < 0.01f)
            currentPan_ = panAngle_;
        if (std::abs(tiltAngle_ - currentTilt_) < 0.01f)
            currentTilt_ = tiltAngle_;
    } else {
        currentPan_ = panAngle_;
        currentTilt_ = tiltAngle_;
    }
    place();
}

void HoverController::place() {
    float pan = glm::radians(currentPan_), tilt = glm::radians(currentTilt_);
    // Pan 0 and tilt 0 put the camera on the +Z side of the target, and pan 90 on the +X side.
    // Tilt raises it while its cosine shrinks the horizontal part, which keeps the distance
    // constant.
    glm::vec3 offset(distance_ * std::sin(pan) * std::cos(tilt), distance_ * std::sin(tilt),
                     distance_ * std::cos(pan) * std::cos(tilt));
    camera_->setPosition(lookAt_ + offset);
    // Rotation about X, then Y: the camera's -Z then points back at the target.
    camera_->setRotation({-currentTilt_, currentPan_, 0});
}

}  // namespace platform::scene3d
