/*
 * Cuts one picture into a start, a loop and a stop clip and runs them in turn. onAdded builds the
 * clips once an atlas is set; startAnimation runs the start clip, its COMPLETE event brings on the
 * loop, and stopAnimation runs the stop clip, whose COMPLETE leads to stopEnded. idleable_ reports
 * false at the start and true at that end. The sand adds a slide of its y position: up as the
 * start phase comes on, down after the stop.
 */
#include "vuvizodizav/intern/movieClip/ClipAnimations.hpp"

#include <cstdio>

#include "platform/display/DisplayEvents.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace vuvizodizav::intern::movieClip {

namespace {

namespace tw = platform::tween;
using platform::display::MovieClip;

const tw::Property<platform::display::DisplayObject>& top() {
    static const tw::Property<platform::display::DisplayObject> p(
        "y", [](const platform::display::DisplayObject& o) { return double(o.y()); },
        [](platform::display::DisplayObject& o, double v) { o.setY(float(v)); });
    return p;
}

// Gives null when the atlas has no frame with this prefix, so callers must expect a missing phase.
// The clip stays stopped until run.
std::shared_ptr<MovieClip> clipOf(const platform::display::TextureAtlas& frames,
                                  const std::string& prefix, float fps, bool loop) {
    auto textures = frames.getTextures(prefix);
    if (textures.empty())
        return nullptr;
    auto clip = std::make_shared<MovieClip>(std::move(textures), fps);
    clip->setLoop(loop);
    clip->stop();
    return clip;
}

}  // namespace

// Lays the frames in one row: at counts on across the phases while i starts again at 0000.
// Loop0000 is the fourth frame, so its x is 3 * 64 = 192; Stop0002 is the tenth, at 576, so the
// picture must be 640 px wide to hold them.
std::string ClipAnimation::frameTable(const std::string& prefix) {
    std::string xml = "<TextureAtlas>";
    int at = 0;
    auto phase = [&](const char* name, int count) {
        for (int i = 0; i < count; ++i, ++at) {
            char digits[8];
            std::snprintf(digits, sizeof digits, "%04d", i);
            xml += "<SubTexture name=\"" + prefix + name + digits + "\" x=\"" +
                   std::to_string(at * kFrameSize) + "\" y=\"0\" width=\"" +
                   std::to_string(kFrameSize) + "\" height=\"" + std::to_string(kFrameSize) +
                   "\"/>";
        }
    };
    phase("Start", kStartFrames);
    phase("Loop", kLoopFrames);
    phase("Stop", kStopFrames);
    return xml + "</TextureAtlas>";
}

ClipAnimation::ClipAnimation(std::string picture, std::string prefix, unsigned fps, float alpha)
    : picture_(std::move(picture)), prefix_(std::move(prefix)), fps_(fps), alpha_(alpha) {
    setTouchable(false);
}

ClipAnimation::~ClipAnimation() {
    // The clock can outlive this object, and the COMPLETE listeners hold a bare this, so no clip
    // may go on running there.
    if (clock_)
        for (const auto* clip : {start_.get(), loop_.get(), stop_.get()})
            if (clip)
                clock_->remove(clip);
}

void ClipAnimation::setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
    atlas_ = std::move(atlas);
    onAdded();
}

void ClipAnimation::onAdded() {
    if (!atlas_)
        return;
    auto picture = atlas_->getTexture(picture_);
    if (!picture)
        return;
    auto frames = platform::display::TextureAtlas::fromXml(picture, frameTable(prefix_));
    removeChildren(0, -1, true);
    start_ = clipOf(*frames, prefix_ + "Start", kStartFps, false);
    loop_ = clipOf(*frames, prefix_ + "Loop", float(fps_), true);
    stop_ = clipOf(*frames, prefix_ + "Stop", float(fps_), false);
    struct Phase {
        const std::shared_ptr<MovieClip>* clip;
        void (ClipAnimation::*onEnd)();
    };
    for (const Phase& p : {Phase{&start_, &ClipAnimation::startEnded}, Phase{&loop_, nullptr},
                           Phase{&stop_, &ClipAnimation::stopEnded}}) {
        const auto& clip = *p.clip;
        if (!clip)
            continue;
        clip->setAlpha(alpha_);
        clip->setVisible(clip == start_);
        addChild(clip);
        if (p.onEnd) {
            // Copied so that the listener does not refer to the table of phases, which ends with
            // the loop.
            auto onEnd = p.onEnd;
            clip->addEventListener(platform::display::DisplayEvents::COMPLETE,
                                   [this, onEnd](platform::core::Event&) { (this->*onEnd)(); });
        }
    }
}

void ClipAnimation::setFps(unsigned fps) {
    fps_ = fps;
    for (const auto& clip : {loop_, stop_})
        if (clip && fps > 0)
            clip->setFps(float(fps));
}

void ClipAnimation::run(const std::shared_ptr<MovieClip>& clip) {
    // Without a clip no COMPLETE follows, so with the start clip missing the loop does not come on
    // by itself.
    if (!clip)
        return;
    clip->setCurrentFrame(0);
    clip->setVisible(true);
    clip->play();
    if (clock_)
        clock_->add(clip);
}

void ClipAnimation::park(const std::shared_ptr<MovieClip>& clip, bool hide) {
    if (!clip)
        return;
    clip->stop();
    if (hide)
        clip->setVisible(false);
    if (clock_)
        clock_->remove(clip.get());
}

void ClipAnimation::loopAnimation() {
    park(start_, true);
    run(loop_);
}

void ClipAnimation::stopEnded() {
    // Resting on its last frame.
    if (stop_) {
        // Paused and not parked, so that it stays visible.
        stop_->pause();
        if (clock_)
            clock_->remove(stop_.get());
    }
    idleable_.dispatch(true);
    stopped();
}

CurtainAnimation::CurtainAnimation() : ClipAnimation("curtain", "curtainAnimation", kFps, 1.f) {}

void CurtainAnimation::startAnimation() {
    idleable_.dispatch(false);
    park(loop_, true);
    park(stop_, true);
    // Undoes the slowing of the last run.
    setFps(kFps);
    run(start_);
}

void CurtainAnimation::stopAnimation() {
    park(loop_, true);
    // A start clip left running would end later and bring the loop back over the stop clip.
    park(start_, true);
    run(stop_);
}

SandAnimation::SandAnimation() : ClipAnimation("ArenoxSand", "ArenoxSand", kFps, 0.8f) {}

SandAnimation::~SandAnimation() {
    if (slide_)
        slide_->kill();
}

void SandAnimation::startTween() {
    if (slide_)
        slide_->kill();
    setY(kDown);
    auto self = std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this());
    slide_ = tw::Tween::create(self, 1.0, {top().to(0)});
    slide_->ease(&tw::ease::quadOut);
    // With a quadratic ease-out y is 300 * (1 - t)^2, which falls below 30 after about 0.68 of the
    // one second; started_ then keeps later updates from starting the clips again.
    slide_->onUpdate([this] {
        // Once per rise, as it passes the top.
        if (!started_ && y() < kStartBelow) {
            started_ = true;
            startAnimation();
        }
    });
    tw::TweenEngine::shared().start(slide_);
}

void SandAnimation::startAnimation() {
    park(loop_, true);
    park(stop_, true);
    idleable_.dispatch(false);
    run(start_);
}

void SandAnimation::stopAnimation() {
    run(stop_);
    park(loop_, true);
}

void SandAnimation::stopped() {
    // Two slides at once would both set y.
    if (slide_)
        slide_->kill();
    auto self = std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this());
    slide_ = tw::Tween::create(self, 1.5, {top().to(kDown)});
    slide_->ease(&tw::ease::quadOut);
    tw::TweenEngine::shared().start(slide_);
    // Lets the next rise start the clips again.
    started_ = false;
}

}  // namespace vuvizodizav::intern::movieClip
