#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/gpu/Pixels.hpp"

namespace platform::net {
class UrlLoader;
}

namespace vuvizodizav::utils {

class Bitmap;

// An image-sequence animation: one bitmap per frame, shown one at a time by a repeating timer.
// Frames come from addresses (each loaded by a loader of its own; "Load Asset COMPLETE" once all
// have arrived or failed) or as ready images. Each run plays the controller's sound of the
// animation's name and ends with a "complete" event.
class Animation : public platform::display::Sprite {
  public:
    static constexpr const char* E_NO_IMAGES =
        "Image URLs or images themselves are not passed as argument";

    // Throws ArgumentError E_NO_IMAGES when both lists are empty.
    Animation(std::string name, std::vector<std::string> imageURLs = {},
              std::vector<std::shared_ptr<platform::gpu::Pixels>> images = {}, int frameRate = 24,
              int repeatCount = 1);
    ~Animation() override;

    // Plays from the first frame; a run in progress is stopped first. A repeat count of 0 or
    // less plays until stopAnimation. Does nothing with a single image.
    void playAnimation(int repeatCount = 1);
    // Stops the timer and dispatches "complete"; the last frame shown stays visible.
    void stopAnimation();
    void remove();
    // A new animation over the same pixels, with this one's name, rate and repeat count.
    std::shared_ptr<Animation> clone() const;

    int frameRate() const { return frameRate_; }
    void setFrameRate(int value) { frameRate_ = value; }
    const std::string& animationName() const { return name_; }
    int repeatCount() const { return repeatCount_; }
    int currentFrame() const { return index_; }
    bool playing() const { return timer_ != nullptr; }
    unsigned loading() const { return loading_; }
    // The bitmap of each frame (none for a frame still loading or failed).
    const std::vector<std::shared_ptr<Bitmap>>& frames() const { return frames_; }

  private:
    void addFrame(std::size_t index, std::shared_ptr<platform::gpu::Pixels> pixels);
    void frameArrived();
    void showFrame();

    std::string name_;
    int frameRate_;
    int repeatCount_;
    int index_ = 0;
    unsigned loading_ = 0;
    std::vector<std::shared_ptr<Bitmap>> frames_;
    std::vector<std::unique_ptr<platform::net::UrlLoader>> loaders_;
    std::unique_ptr<platform::core::Timer> timer_;
};

}  // namespace vuvizodizav::utils
