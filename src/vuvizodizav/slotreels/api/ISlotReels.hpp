#pragma once

#include <memory>

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slotreels::api::vo {
class SlotReelsConfiguration;
struct Reels3DVO;
}  // namespace vuvizodizav::slotreels::api::vo
namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}

namespace vuvizodizav::slotreels::api {

// The reels view as the game root drives it.
class ISlotReels {
  public:
    virtual ~ISlotReels() = default;
    // Builds the reels engine in a context of its own and returns its facade at once; the
    // reels are built then, or when the GPU context arrives. Throws the engine's
    // configuration error when the reels cannot be built.
    virtual std::shared_ptr<impl::ReelsManager> setupSlotReels(
        std::shared_ptr<vo::SlotReelsConfiguration> config, std::shared_ptr<vo::Reels3DVO> model3D,
        bool touchEnabled) = 0;
    // Shows or hides the reels together with the 3D view they draw in.
    virtual void setReelsVisible(bool visible) = 0;
    virtual bool reelsVisible() const = 0;
    // The engine context's injector; none before the set-up.
    virtual platform::inject::Injector* injector() const = 0;
    // The shared 3D view's size; ignored without a view.
    virtual void setViewWidth(float width) = 0;
    virtual void setViewHeight(float height) = 0;
    virtual void render() = 0;
};

}  // namespace vuvizodizav::slotreels::api
