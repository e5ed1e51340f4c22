#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "platform/scene3d/View3D.hpp"

namespace vuvizodizav::reels {

// The reels view as the game root drives it.
class ISlotReels {
  public:
    virtual ~ISlotReels() = default;
    // Shows or hides the reels together with the 3D view they draw in.
    virtual void setReelsVisible(bool visible) = 0;
    virtual bool reelsVisible() const = 0;
    virtual void render() = 0;
};

// A sprite of the game root that draws the shared 3D view (the reels and the 3D win lines in
// it) when the render loop asks.
class SlotReels : public platform::display::Sprite, public virtual ISlotReels {
  public:
    SlotReels(std::shared_ptr<platform::scene3d::GpuContextProxy> proxy,
              std::shared_ptr<platform::scene3d::View3D> view)
        : proxy_(std::move(proxy)), view_(std::move(view)) {}

    void setReelsVisible(bool visible) override {
        setVisible(visible);
        if (view_)
            view_->setVisible(visible);
    }
    bool reelsVisible() const override { return visible(); }
    void render() override {
        if (view_)
            view_->render();
    }
    const std::shared_ptr<platform::scene3d::View3D>& view3D() const { return view_; }

  private:
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy_;
    std::shared_ptr<platform::scene3d::View3D> view_;
};

}  // namespace vuvizodizav::reels
