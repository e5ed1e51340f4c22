/*
 * Turns elapsed seconds into a frame index and hands that frame's texture to the image.
 * advanceTime() adds to currentTime_, wraps or ends it at totalTime(), and lets frameAt() pick
 * what showFrame() puts up. Time and shown frame are stored apart, so code that moves the time
 * must also call showFrame() or leave that to the next advance.
 */
#include "platform/display/MovieClip.hpp"

#include <cmath>

#include "platform/core/Errors.hpp"

namespace platform::display {

namespace {
constexpr double kEpsilon = 1e-9;

std::shared_ptr<Texture> firstOf(const std::vector<std::shared_ptr<Texture>>& frames) {
    if (frames.empty() || !frames.front())
        throw core::ArgumentError("a movie clip needs at least one frame");
    return frames.front();
}
}  // namespace

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, float fps)
    : Image(firstOf(frames)), fps_(fps) {
    if (!(fps > 0))
        throw core::ArgumentError("a movie clip needs a frame rate above 0");
    for (auto& t : frames)
        addFrame(std::move(t));
}

void MovieClip::addFrame(std::shared_ptr<Texture> texture, double duration) {
    if (!texture)
        throw core::ArgumentError("a movie clip frame needs a texture");
    frames_.push_back({std::move(texture), duration > 0 ? duration : 1.0 / fps_});
}

double MovieClip::totalTime() const {
    double t = 0;
    for (const auto& f : frames_)
        t += f.duration;
    return t;
}

void MovieClip::setCurrentFrame(int frame) {
    if (frame < 0 || frame >= numFrames())
        throw core::RangeError("frame " + std::to_string(frame) + " is out of range");
    double t = 0;
    for (int i = 0; i < frame; ++i)
        t += frames_[std::size_t(i)].duration;
    currentTime_ = t;
    showFrame(frame);
}

void MovieClip::setFps(float fps) {
    if (!(fps > 0))
        throw core::ArgumentError("a movie clip needs a frame rate above 0");
    // Read before the durations change: twelve frames at 12 fps, halfway through, stand at 0.5 of
    // 1 s, and at 24 fps that becomes 0.25 of 0.5 s.
    double oldTotal = totalTime();
    double ratio = oldTotal > 0 ? currentTime_ / oldTotal : 0;
    fps_ = fps;
    for (auto& f : frames_)
        f.duration = 1.0 / fps;
    currentTime_ = ratio * totalTime();
}

void MovieClip::play() {
    if (isComplete()) {
        currentTime_ = 0;
        showFrame(0);
    }
    playing_ = true;
}

void MovieClip::stop() {
    playing_ = false;
    currentTime_ = 0;
    showFrame(0);
}

int MovieClip::frameAt(double time) const {
    double start = 0;
    for (int i = 0; i < numFrames(); ++i) {
        start += frames_[std::size_t(i)].duration;
        // With frames of 0.25 s, a time of 0.25 gives frame 1, even when rounding left it a hair
        // short.
        if (time < start - kEpsilon)
            return i;
    }
    return numFrames() - 1;
}

void MovieClip::showFrame(int index) {
    if (index == current_ && texture() == frames_[std::size_t(index)].texture)
        return;
    current_ = index;
    setTexture(frames_[std::size_t(index)].texture);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || seconds <= 0 || frames_.empty())
        return;
    double total = totalTime();
    if (total <= 0)
        return;
    currentTime_ += seconds;
    bool completed = false;
    if (currentTime_ >= total - kEpsilon) {
        if (loop_) {
            // One long step may pass several loops: 2.3 s in a 1 s clip leaves 0.3.
            currentTime_ = std::fmod(currentTime_, total);
            // A time just short of the total passes fmod unchanged and would show the last frame
            // again, so it counts as the start.
            if (currentTime_ >= total - kEpsilon)
                currentTime_ = 0;
        } else {
            currentTime_ = total;
            playing_ = false;
            completed = true;
        }
    }
    showFrame(frameAt(currentTime_));
    // Dispatched last, with the state settled, so that a listener may call play() to start over.
    if (completed) {
        core::Event e(DisplayEvents::COMPLETE);
        dispatchEvent(e);
    }
}

}  // namespace platform::display
