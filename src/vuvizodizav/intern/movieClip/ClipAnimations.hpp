#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"

namespace vuvizodizav::intern::movieClip {

// One scene animation in three phases: start (once), loop, stop (once, resting on its last
// frame).
class IClipAnimation {
  public:
    virtual ~IClipAnimation() = default;
    virtual void onAdded() = 0;
    virtual void startAnimation() = 0;
    virtual void loopAnimation() = 0;
    virtual void stopAnimation() = 0;
    virtual void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) = 0;
};

// What the curtain and the sand share: their clips, cut from one picture of the handed atlas
// by a frame table of their own, on the frame clock while they run.
class ClipAnimation : public platform::display::Sprite, public IClipAnimation, public IIdleable {
  public:
    // The built-in frame tables cut the picture in 64 px squares: 3 start, 4 loop, 3 stop.
    static constexpr int kFrameSize = 64, kStartFrames = 3, kLoopFrames = 4, kStopFrames = 3;
    static constexpr float kStartFps = 6;

    ~ClipAnimation() override;
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) override;
    void onAdded() override;
    void loopAnimation() override;
    // The clock the clips run on while they play; without one they stay still.
    void setClock(std::shared_ptr<platform::display::Juggler> clock) { clock_ = std::move(clock); }

    unsigned fps() const { return fps_; }
    // The loop and the stop clip; the start clip keeps its own rate.
    void setFps(unsigned fps);
    platform::display::Point pointXY() const { return {x(), y()}; }
    void setPointXY(platform::display::Point p) {
        setX(p.x);
        setY(p.y);
    }
    platform::signals::Signal<bool>& idleableSignal() override { return idleable_; }

    const std::shared_ptr<platform::display::MovieClip>& startClip() const { return start_; }
    const std::shared_ptr<platform::display::MovieClip>& loopClip() const { return loop_; }
    const std::shared_ptr<platform::display::MovieClip>& stopClip() const { return stop_; }
    // The built-in frame table of a picture whose frames carry this prefix.
    static std::string frameTable(const std::string& prefix);

  protected:
    ClipAnimation(std::string picture, std::string prefix, unsigned fps, float alpha);
    // Plays a clip from its first frame, shown, on the clock; the start and the stop clip say
    // when they are over.
    void run(const std::shared_ptr<platform::display::MovieClip>& clip);
    void park(const std::shared_ptr<platform::display::MovieClip>& clip, bool hide);
    virtual void stopped() {}
    void startEnded() { loopAnimation(); }
    void stopEnded();

    std::string picture_, prefix_;
    unsigned fps_;
    float alpha_;
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
    std::shared_ptr<platform::display::Juggler> clock_;
    std::shared_ptr<platform::display::MovieClip> start_, loop_, stop_;
    platform::signals::Signal<bool> idleable_;
};

// The curtain: opens, waves at a rate the reels slow down, closes.
class CurtainAnimation : public ClipAnimation {
  public:
    static constexpr unsigned kFps = 18;
    CurtainAnimation();
    void startAnimation() override;
    void stopAnimation() override;
};

// The sand: rises into place, starts as it passes the top, and sinks again after it stops.
class SandAnimation : public ClipAnimation {
  public:
    static constexpr unsigned kFps = 11;
    static constexpr float kDown = 300, kStartBelow = 30;
    SandAnimation();
    ~SandAnimation() override;
    void startTween();
    void startAnimation() override;
    void stopAnimation() override;
    bool started() const { return started_; }

  private:
    void stopped() override;
    bool started_ = false;
    std::shared_ptr<platform::tween::Tween> slide_;
};

}  // namespace vuvizodizav::intern::movieClip
