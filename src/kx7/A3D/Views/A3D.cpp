/*
 * Turns accelerometer readings into pan and tilt angles for a hover controller. Two listeners
 * share the accelerometer: one, connected from construction, stores a reading as the rest position
 * when sampleNext_ asks for it; the other, connected by startListening(), hands readings to
 * onReading(). There a reading is smoothed, measured against the rest position, turned into whole
 * degrees and then into limited camera angles. Changes between moving and resting go out through
 * the movement signal.
 */
#include "kx7/A3D/Views/A3D.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Errors.hpp"
#include "platform/scene3d/HoverController.hpp"

namespace kx7::A3D::Views {

namespace {

// Toward zero, to hundredths of the decimal value: 0.7 held as 0.69999... stays 0.7.
double cut2(double v) {
    return std::trunc(v * 100 + std::copysign(1e-9, v)) / 100;
}

// Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
int roundHalfUp(double v) {
    return int(std::floor(v + 0.5));
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

}  // namespace

A3D::A3D(std::shared_ptr<platform::scene3d::View3D> view,
         std::shared_ptr<platform::scene3d::HoverController> controller, Config::A3DConfig config,
         std::shared_ptr<platform::runtime::Accelerometer> accelerometer)
    : view_(std::move(view)),
      controller_(std::move(controller)),
      config_(config),
      accelerometer_(accelerometer ? std::move(accelerometer)
                                   : std::make_shared<platform::runtime::NoAccelerometer>()) {
    if (!controller_)
        throw platform::core::ArgumentError("the tilt camera needs a camera controller");
    accelerometer_->setRequestedUpdateInterval(kUpdateIntervalMs);
    platform::core::LifetimeWatch alive = life_.watch();
    sampleId_ = accelerometer_->onUpdate.add(
        [this, alive](const platform::runtime::AccelerationReading& r) {
            if (!alive || !sampleNext_)
                return;
            // Cleared at once, so each request takes a single reading.
            sampleNext_ = false;
            if (rest_)
                rest_->updateDefaultPosition(cut2(r.x), cut2(r.y), cut2(r.z));
            else
                rest_.emplace(cut2(r.x), cut2(r.y), cut2(r.z));
        });
}

A3D::~A3D() {
    // A frame callback from afterFrames() can outlive this object, as no member holds its
    // connection; ending the lifetime makes it drop out before it uses the dead pointer.
    life_.end();
}

void A3D::afterFrames(int frames, void (A3D::*step)()) {
    auto left = std::make_shared<int>(frames);
    // The callback holds its own connection and drops it when done, which ends the cycle.
    auto connection = std::make_shared<platform::core::Connection>();
    *connection = platform::core::Timebase::scheduler().addFrameCallback(
        [this, alive = life_.watch(), left, connection, step] {
            if (!alive) {
                connection->disconnect();
                return;
            }
            // With frames at 10, nine calls return here and the tenth runs the step.
            if (--*left > 0)
                return;
            connection->disconnect();
            (this->*step)();
        });
}

void A3D::enable() {
    enabled_ = true;
    // Without a rest position, the sample is requested on the tenth frame and following starts on
    // the eleventh. Later calls reuse the stored position and listen at once.
    if (!rest_) {
        afterFrames(10, &A3D::sampleStep);
        afterFrames(11, &A3D::startListening);
    } else {
        startListening();
    }
}

void A3D::disable() {
    enabled_ = false;
    stopListening();
    controller_->setPanAngle(0);
    controller_->setTiltAngle(0);
    reportMoving(false);
}

void A3D::reportMoving(bool moving) {
    // Only changes are dispatched, so listeners get no repeats while the camera keeps turning.
    if (moving == moving_)
        return;
    moving_ = moving;
    movement_.dispatch(std::make_shared<vo::CameraMovementStateVO>(moving));
}

void A3D::stopCamera() {
    disable();
    controller_->setPanAngle(0);
    controller_->setTiltAngle(0);
}

void A3D::resetCamera() {
    disable();
    setDefaultPosition();
    enable();
}

void A3D::startListening() {
    // Keeps repeated enable() calls from adding a second listener, which would smooth each reading
    // twice.
    if (listenId_.connected() || !accelerometer_->isSupported())
        return;
    platform::core::LifetimeWatch alive = life_.watch();
    listenId_ = accelerometer_->onUpdate.add(
        [this, alive](const platform::runtime::AccelerationReading& r) {
            if (alive)
                onReading(r);
        });
}

void A3D::stopListening() {
    listenId_.disconnect();
}

void A3D::onReading(const platform::runtime::AccelerationReading& raw) {
    // A startListening() delayed by enable() can still connect after disable(), so being connected
    // does not prove that following is on.
    if (!enabled_)
        return;
    const float panBefore = controller_->panAngle(), tiltBefore = controller_->tiltAngle();
    // Half new reading, half previous result. From 0, a steady 0.5 gives 0.25, then 0.37, then
    // 0.43.
    fx_ = std::clamp(cut2(raw.x * 0.5 + fx_ * 0.5), -1.0, 1.0);
    fy_ = std::clamp(cut2(raw.y * 0.5 + fy_ * 0.5), -1.0, 1.0);
    fz_ = std::clamp(cut2(raw.z * 0.5 + fz_ * 0.5), -1.0, 1.0);
    // Outside these bounds the previous pitch and roll stay in force and are applied again below.
    // The bound on fz_ also keeps mag above zero for the divisions.
    if (fz_ > 0.1 && fx_ > -0.99 && fx_ < 1 && fy_ > -1 && fy_ < 1) {
        const double restX = rest_ ? rest_->accX : 0, restY = rest_ ? rest_->accY : 0;
        const double ax = cut2(fx_ - restX), ay = cut2(fy_ - restY), az = fz_;
        const double mag = std::sqrt(ax * ax + ay * ay + az * az);
        // The angle has the opposite sign to ax: with ax 0.5, ay 0 and az 0.87, acos gives about
        // 120 degrees and pitch_ becomes -30.
        pitch_ = 90 - roundHalfUp(degrees(std::acos(-ax / mag)));
        roll_ = 90 - roundHalfUp(degrees(std::acos(-ay / mag)));
    }
    const double panLimit = config_.initialPanLimit(), tiltLimit = config_.initialTiltLimit();
    if (-panLimit < pitch_ && pitch_ < panLimit) {
        controller_->setPanAngle(0);
    } else {
        // Pan grows with the square of the pitch, so small turns barely show: 20 degrees gives 3
        // and 40 gives 12, with the sign reversed.
        const double p2 = double(pitch_) * pitch_ * 0.0075;
        controller_->setPanAngle(float(pitch_ > 0 ? -p2 : p2));
        moved_ = true;
    }
    if (-tiltLimit < roll_ && roll_ < tiltLimit) {
        controller_->setTiltAngle(0);
    } else {
        // Measured from the edge of the dead zone, so tilt starts at 0 there without a jump.
        const double beyond = roll_ <= -tiltLimit ? roll_ + tiltLimit : roll_ - tiltLimit;
        controller_->setTiltAngle(float(-beyond * config_.accTiltSpeed()));
        moved_ = true;
    }
    const float limitPan = float(config_.limitPan()), limitTilt = float(config_.limitTilt());
    controller_->setPanAngle(std::clamp(controller_->panAngle(), -limitPan, limitPan));
    if (controller_->tiltAngle() > limitTilt)
        controller_->setTiltAngle(limitTilt);
    else if (controller_->tiltAngle() < -limitTilt)
        controller_->setTiltAngle(-limitTilt - 3);
    // Once the device is held still the filtered angles settle and the camera is at rest.
    const bool turned =
        controller_->panAngle() != panBefore || controller_->tiltAngle() != tiltBefore;
    reportMoving(moved_ && turned);
}

}  // namespace kx7::A3D::Views
