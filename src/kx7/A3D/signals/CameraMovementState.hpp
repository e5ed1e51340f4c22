/*
 * Carries the moving and resting reports that A3D dispatches when its state changes.
 */
#pragma once

#include <memory>

#include "kx7/A3D/vo/A3DVOs.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::A3D::signals {

class CameraMovementState
    : public platform::signals::Signal<std::shared_ptr<vo::CameraMovementStateVO>> {};

}  // namespace kx7::A3D::signals
