/*
 * Fills a fixed list of frame slots, from ready images or through asynchronous loaders, and then
 * steps through them with a timer. playAnimation resets the index and the count, showFrame
 * displays one frame and advances, and stopAnimation ends the run. A slot whose load failed stays
 * null but still takes up its turn.
 */
#include "vuvizodizav/utils/Animation.hpp"

#include <cmath>

#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/net/UrlLoader.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/events/LoadAssetsEvent.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/utils/Bitmap.hpp"

namespace vuvizodizav::utils {

Animation::Animation(std::string name, std::vector<std::string> imageURLs,
                     std::vector<std::shared_ptr<platform::gpu::Pixels>> images, int frameRate,
                     int repeatCount)
    : name_(std::move(name)), frameRate_(frameRate), repeatCount_(repeatCount) {
    if (imageURLs.empty() && images.empty())
        throw platform::core::ArgumentError(E_NO_IMAGES);
    // Addresses take precedence: when both lists are given, the images are ignored.
    if (!imageURLs.empty()) {
        // Set to the full count before any load starts, so an early callback cannot bring it to
        // zero too soon.
        loading_ = unsigned(imageURLs.size());
        frames_.resize(imageURLs.size());
        for (std::size_t i = 0; i < imageURLs.size(); ++i) {
            auto loader = std::make_unique<platform::net::UrlLoader>();
            // The loaders die with the animation, and a dead loader calls nothing.
            loader->onComplete = [this, i](const std::string& body) {
                // A picture that cannot be decoded is only logged; frameArrived still counts it,
                // or the COMPLETE event would never come.
                try {
                    std::span<const std::uint8_t> bytes(
                        reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
                    addFrame(i, std::make_shared<platform::gpu::Pixels>(
                                    platform::gpu::decodePng(bytes)));
                } catch (const std::exception& e) {
                    platform::core::trace(e.what());
                }
                frameArrived();
            };
            loader->onError = [this](platform::net::LoadFailure, const std::string& text) {
                platform::core::trace(text);
                frameArrived();
            };
            auto* raw = loader.get();
            loaders_.push_back(std::move(loader));
            try {
                raw->load({.url = imageURLs[i], .maxBody = platform::net::BodyLimit::PICTURE});
            } catch (const std::exception& e) {
                platform::core::trace(e.what());
                --loading_;
            }
        }
        return;
    }
    frames_.resize(images.size());
    for (std::size_t i = 0; i < images.size(); ++i)
        addFrame(i, images[i]);
}

Animation::~Animation() = default;

// Children are stacked in order of arrival, while the index keeps the playing order whatever
// loader finishes first.
void Animation::addFrame(std::size_t index, std::shared_ptr<platform::gpu::Pixels> pixels) {
    auto bitmap = std::make_shared<Bitmap>(std::move(pixels), true);
    frames_[index] = bitmap;
    addChild(bitmap);
}

void Animation::frameArrived() {
    if (loading_ > 0 && --loading_ == 0) {
        events::LoadAssetsEvent complete(events::LoadAssetsEvent::COMPLETE);
        dispatchEvent(complete);
    }
}

void Animation::playAnimation(int repeatCount) {
    if (frames_.size() <= 1)
        return;
    // A new run replaces one in progress: its timer goes, so only one ever ticks.
    timer_.reset();
    if (auto controller = mvc::Controller::instance())
        controller->playSound(name_);
    repeatCount_ = repeatCount;
    index_ = 0;
    // Milliseconds per frame: 24 gives 41.67, rounded to 42. Rates above 2000 round to 0 and are
    // raised to 1. A new frame rate takes effect only at the next playAnimation.
    const auto period =
        std::int64_t(std::llround(1000.0 / double(frameRate_ > 0 ? frameRate_ : 24)));
    timer_ = std::make_unique<platform::core::Timer>(platform::core::Timebase::scheduler(),
                                                     period > 0 ? period : 1);
    timer_->onTick = [this] { showFrame(); };
    showFrame();
    if (timer_)
        timer_->start();
}

// Shows index_ and then moves it on, so between ticks it already names the next frame. With 3
// frames and a count of 2, the direct call and five ticks show 0, 1, 2, 0, 1, 2, and the sixth
// showing stops the run.
void Animation::showFrame() {
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        if (frames_[i])
            frames_[i]->setVisible(int(i) == index_);
    }
    if (index_ == int(frames_.size()) - 1) {
        // A count of 1 reaches 0 and stops; a count of 0 becomes -1 and keeps looping.
        if (--repeatCount_ == 0)
            stopAnimation();
        else
            index_ = 0;
    } else {
        ++index_;
    }
}

void Animation::stopAnimation() {
    // Cleared before the event, so listeners see playing() as false. The event is sent even if no
    // run was in progress.
    timer_.reset();
    platform::core::Event complete(platform::display::DisplayEvents::COMPLETE);
    dispatchEvent(complete);
}

void Animation::remove() {
    stopAnimation();
    removeFromParent();
}

std::shared_ptr<Animation> Animation::clone() const {
    std::vector<std::shared_ptr<platform::gpu::Pixels>> images;
    for (const auto& f : frames_) {
        // Empty slots are skipped, so later frames move up. At least one frame must exist, because
        // the constructor throws on two empty lists.
        if (f)
            images.push_back(f->bitmapData());
    }
    return std::make_shared<Animation>(name_, std::vector<std::string>{}, std::move(images),
                                       frameRate_, repeatCount_);
}

}  // namespace vuvizodizav::utils
