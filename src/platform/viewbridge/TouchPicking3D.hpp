#pragma once

#include <memory>

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/Layer.hpp"
#include "platform/scene3d/PointerInput3D.hpp"
#include "platform/scene3d/View3D.hpp"

namespace platform::viewbridge {

// Hands a layer's touches that no 2D object took (their target is the stage itself) to the
// 3D view's pointer input, so the 3D scene under a 2D layer can be touched through it.
class TouchPicking3D {
  public:
    TouchPicking3D(display::Layer& layer, std::shared_ptr<scene3d::View3D> view);
    TouchPicking3D(const TouchPicking3D&) = delete;
    TouchPicking3D& operator=(const TouchPicking3D&) = delete;

    scene3d::PointerInput3D& input() { return input_; }

  private:
    void onTouch(core::Event& event);

    display::Layer& layer_;
    std::shared_ptr<scene3d::View3D> view_;
    scene3d::PointerInput3D input_;
    core::ScopedConnection touchId_;
};

}  // namespace platform::viewbridge
