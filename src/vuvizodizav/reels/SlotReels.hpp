#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "platform/scene3d/View3D.hpp"
#include "vuvizodizav/slotreels/api/ISlotReels.hpp"
#include "vuvizodizav/slotreels/api/impl/SlotReels.hpp"

namespace vuvizodizav::reels {

using ISlotReels = slotreels::api::ISlotReels;
using SlotReels = slotreels::api::impl::SlotReels;

// The owner of the 3D win-line overlay, which draws inside the reels' 3D view; its own render
// draws nothing.
class WinLines3D : public platform::display::Sprite {
  public:
    WinLines3D(std::shared_ptr<platform::scene3d::GpuContextProxy> proxy,
               std::shared_ptr<platform::scene3d::View3D> view)
        : proxy_(std::move(proxy)), view_(std::move(view)) {}
    void render() {}

  private:
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy_;
    std::shared_ptr<platform::scene3d::View3D> view_;
};

}  // namespace vuvizodizav::reels
