#pragma once

#include <memory>
#include <vector>

#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"

namespace platform::display {

// An image that steps through frames on the juggler's clock. A non-looping clip stops on its
// last frame and dispatches DisplayEvents::COMPLETE once its last frame's time is over.
class MovieClip : public Image, public Animatable {
  public:
    // Throws ArgumentError without frames or with fps not above 0.
    MovieClip(std::vector<std::shared_ptr<Texture>> frames, float fps = 12);

    int numFrames() const { return int(frames_.size()); }
    // Adds a frame at the end; duration in seconds, default 1 / fps.
    void addFrame(std::shared_ptr<Texture> texture, double duration = -1);
    double totalTime() const;

    int currentFrame() const { return current_; }
    // Shows the frame and starts its time; throws RangeError outside 0..numFrames-1.
    void setCurrentFrame(int frame);

    float fps() const { return fps_; }
    // Gives every frame the duration 1 / fps; the clip keeps its place in time proportionally.
    void setFps(float fps);
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }

    // A clip that has completed starts again from the first frame.
    void play();
    void pause() { playing_ = false; }
    // Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return playing_; }
    bool isComplete() const { return !loop_ && currentTime_ >= totalTime() - 1e-9; }

    void advanceTime(double seconds) override;

  private:
    struct Frame {
        std::shared_ptr<Texture> texture;
        double duration;
    };
    void showFrame(int index);
    int frameAt(double time) const;

    std::vector<Frame> frames_;
    float fps_;
    bool loop_ = true;
    bool playing_ = true;
    double currentTime_ = 0;
    int current_ = 0;
};

}  // namespace platform::display
