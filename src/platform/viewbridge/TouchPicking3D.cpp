/*
 * Listens for touches on a layer's stage and passes those that hit the stage itself to the 3D
 * pointer input, with phase and position converted.
 */
#include "platform/viewbridge/TouchPicking3D.hpp"

#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"

namespace platform::viewbridge {

TouchPicking3D::TouchPicking3D(display::Layer& layer, std::shared_ptr<scene3d::View3D> view)
    : layer_(layer), view_(view), input_(std::move(view)) {
    touchId_ = layer_.stage().addEventListener(display::DisplayEvents::TOUCH,
                                               [this](core::Event& e) { onTouch(e); });
}

void TouchPicking3D::onTouch(core::Event& event) {
    auto* touches = dynamic_cast<display::TouchEvent*>(&event);
    if (!touches)
        return;
    display::Stage& stage = layer_.stage();
    const display::Rect& px = layer_.viewport();
    // A stage without size scales by 1 instead of dividing by zero. With a stage 400 wide in a
    // viewport 800 wide, sx is 2; for px.x 100, vp.x 50 and globalX 30, the pixel's x is 100 + 60
    // - 50 = 110.
    const float sx = stage.stageWidth() > 0 ? px.width / stage.stageWidth() : 1;
    const float sy = stage.stageHeight() > 0 ? px.height / stage.stageHeight() : 1;
    const gpu::Rect vp = view_->viewport();
    for (const display::Touch& t : touches->touches()) {
        if (t.targetObject() != &stage)
            continue;
        scene3d::PointerPhase phase;
        switch (t.phase) {
            case display::TouchPhase::BEGAN:
                phase = scene3d::PointerPhase::PRESS;
                break;
            case display::TouchPhase::MOVED:
                phase = scene3d::PointerPhase::MOVE;
                break;
            case display::TouchPhase::ENDED:
                phase = scene3d::PointerPhase::RELEASE;
                break;
            case display::TouchPhase::HOVER:
                phase = scene3d::PointerPhase::HOVER;
                break;
            default:
                // Moves on to the next touch, as phase has no value here.
                continue;
        }
        // Stage units to back-buffer pixels to the 3D view's own pixels.
        glm::vec2 pixel(px.x + t.globalX * sx - vp.x, px.y + t.globalY * sy - vp.y);
        input_.process(t.id, phase, pixel);
    }
}

}  // namespace platform::viewbridge
