#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"
#include "platform/gpu/Pixels.hpp"

namespace vuvizodizav::utils {

// Shows a bitmap of straight-alpha pixels that the framework reads and draws into on the CPU
// (hit maps, frame animations). The pixels are uploaded at the first draw and again after
// invalidate(). Several bitmaps may share one set of pixels.
class Bitmap : public platform::display::DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<platform::gpu::Pixels> pixels = nullptr, bool smoothing = true)
        : pixels_(std::move(pixels)), smoothing_(smoothing) {}

    const std::shared_ptr<platform::gpu::Pixels>& bitmapData() const { return pixels_; }
    void setBitmapData(std::shared_ptr<platform::gpu::Pixels> pixels);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) {
        smoothing_ = on;
        markChanged();
    }
    // The pixels changed; the next draw uploads them again.
    void invalidate() {
        texture_.reset();
        markChanged();
    }

    platform::display::Rect getBounds(
        const platform::display::DisplayObject* targetSpace) const override;
    void render(platform::display::RenderSupport& support, float parentAlpha) override;
    void dispose() override;

  private:
    std::shared_ptr<platform::gpu::Pixels> pixels_;
    std::shared_ptr<platform::display::Texture> texture_;
    bool smoothing_;
};

}  // namespace vuvizodizav::utils
