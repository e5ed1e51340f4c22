#pragma once

#include <memory>

#include "kx7/zorvek/winLines3D/api/manager/IWinLine3DManager.hpp"
#include "kx7/zorvek/winLines3D/api/vo/WinLineVOs.hpp"
#include "platform/core/SlotList.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace platform::inject {
class Context;
}
namespace platform::scene3d {
class GpuContextProxy;
class View3D;
}  // namespace platform::scene3d
namespace platform::viewbridge {
class SceneViewTree;
}

namespace kx7::zorvek::winLines3D {

// The win lines' entry: the view of their own injection context, in the slot game's display
// tree. The lines themselves live in the shared 3D view's scene and are drawn with it.
class WinLines3D : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    WinLines3D(std::shared_ptr<platform::scene3d::GpuContextProxy> proxy,
               std::shared_ptr<platform::scene3d::View3D> view);
    ~WinLines3D() override;

    // Builds the context and the pieces (at once when the GPU context exists, else when it is
    // created) and returns the manager at once. Configuration errors leave it uncaught.
    std::shared_ptr<api::manager::IWinLine3DManager> setupWinLines(
        std::shared_ptr<api::vo::WinLine3DConfigVO> config,
        std::shared_ptr<api::vo::WinLine3DGeometryVO> geometry,
        std::shared_ptr<api::vo::WinLinesCameraVO> camera);
    // Draws nothing: the reels' render of the shared view draws the lines.
    void render() {}

    const std::shared_ptr<platform::inject::Context>& context() const { return context_; }
    void destroy();

  private:
    void configureContext();

    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy_;
    std::shared_ptr<platform::scene3d::View3D> view_;
    std::shared_ptr<api::vo::WinLine3DConfigVO> config_;
    std::shared_ptr<api::vo::WinLinesCameraVO> camera_;
    std::shared_ptr<platform::inject::Context> context_;
    std::unique_ptr<platform::viewbridge::SceneViewTree> sceneTree_;
};

}  // namespace kx7::zorvek::winLines3D
