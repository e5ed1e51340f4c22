#pragma once

#include <memory>
#include <optional>

#include "kx7/A3D/Config/A3DConfig.hpp"
#include "kx7/A3D/Interfaces/IA3D.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/runtime/Accelerometer.hpp"

namespace platform::scene3d {
class HoverController;
class View3D;
}  // namespace platform::scene3d

namespace kx7::A3D::Views {

// Pans and tilts the 3D view's camera (through its hover controller) as the device turns away
// from the position it had when following started. Frame delays count the scheduler's frames.
class A3D : public Interfaces::IA3D {
  public:
    static constexpr std::int64_t kUpdateIntervalMs = 50;

    A3D(std::shared_ptr<platform::scene3d::View3D> view,
        std::shared_ptr<platform::scene3d::HoverController> controller, Config::A3DConfig config,
        std::shared_ptr<platform::runtime::Accelerometer> accelerometer);
    ~A3D() override;
    A3D(const A3D&) = delete;
    A3D& operator=(const A3D&) = delete;

    void enable() override;
    void disable() override;
    void stopCamera() override;
    void runCamera() override { enable(); }
    void resetCamera() override;
    signals::CameraMovementState& cameraMovementState() override { return movement_; }
    // The rest position is taken from the next update.
    void setDefaultPosition() { sampleNext_ = true; }

    bool enabled() const { return enabled_; }
    bool listening() const { return listenId_.connected(); }
    const std::optional<vo::DefaultAccPositionVO>& defaultPosition() const { return rest_; }
    int pitch() const { return pitch_; }
    int roll() const { return roll_; }

  private:
    void startListening();
    void stopListening();
    void onReading(const platform::runtime::AccelerationReading& raw);
    void afterFrames(int frames, void (A3D::*step)());
    void sampleStep() { setDefaultPosition(); }
    void reportMoving(bool moving);

    std::shared_ptr<platform::scene3d::View3D> view_;
    std::shared_ptr<platform::scene3d::HoverController> controller_;
    Config::A3DConfig config_;
    std::shared_ptr<platform::runtime::Accelerometer> accelerometer_;
    signals::CameraMovementState movement_;
    bool enabled_ = false;
    bool sampleNext_ = false;
    double fx_ = 0, fy_ = 0, fz_ = 0;
    int pitch_ = 0, roll_ = 0;
    std::optional<vo::DefaultAccPositionVO> rest_;
    bool moved_ = false;
    // Reported: active while readings turn the camera, inactive once one leaves it as it was.
    bool moving_ = false;
    platform::core::ScopedConnection listenId_;
    // The sampler's own always-on listener, so that a sample can be taken while not following.
    platform::core::ScopedConnection sampleId_;
    platform::core::Lifetime life_;
};

}  // namespace kx7::A3D::Views
