#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "platform/scene3d/View3D.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"
#include "vuvizodizav/slotreels/api/ISlotReels.hpp"

namespace platform::inject {
class Context;
}

namespace vuvizodizav::slotreels::api::impl {

// A sprite of the game root that holds nothing visible itself: it runs the reels engine and
// draws the shared 3D view (the reels and the 3D win lines in it) when the render loop asks.
class SlotReels : public platform::display::Sprite, public virtual ISlotReels {
  public:
    SlotReels(std::shared_ptr<platform::scene3d::GpuContextProxy> proxy,
              std::shared_ptr<platform::scene3d::View3D> view);
    ~SlotReels() override;

    std::shared_ptr<ReelsManager> setupSlotReels(std::shared_ptr<vo::SlotReelsConfiguration> config,
                                                 std::shared_ptr<vo::Reels3DVO> model3D,
                                                 bool touchEnabled) override;
    void setReelsVisible(bool visible) override;
    bool reelsVisible() const override { return visible(); }
    platform::inject::Injector* injector() const override;
    void setViewWidth(float width) override;
    void setViewHeight(float height) override;
    void render() override {
        if (view_)
            view_->render();
    }
    const std::shared_ptr<platform::scene3d::View3D>& view3D() const { return view_; }
    const std::shared_ptr<platform::inject::Context>& engineContext() const { return context_; }

  private:
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy_;
    std::shared_ptr<platform::scene3d::View3D> view_;
    std::shared_ptr<platform::inject::Context> context_;
    platform::viewbridge::DisplayRoots roots_;
};

}  // namespace vuvizodizav::slotreels::api::impl
