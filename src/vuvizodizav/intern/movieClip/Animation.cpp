/*
 * Makes the curtain and the sand animation, then plays, slows or stops them by direct call or by
 * text request. getClipAnimations makes both, setSpriteContainers makes one for a container of the
 * matching name. Atlas and clock may come before or after that, since handOver passes on what is
 * there. play needs this object to be held by a shared_ptr.
 */
#include "vuvizodizav/intern/movieClip/Animation.hpp"

#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/intern/movieClip/ClipAnimations.hpp"

namespace vuvizodizav::intern::movieClip {

Animation::Animation() {
    requests_ = signal_.add([this](const std::string& request) {
        if (request == "playAnimation")
            play();
        else if (request == "stopAnimation")
            stop();
        else if (request == "decreaseFps")
            onEachReelStopped();
    });
}

Animation::~Animation() {
    if (pendingPlay_)
        pendingPlay_->kill();
}

void Animation::play() {
    // The rate goes back to 18 at once, before the delay, which undoes the slowing by
    // onEachReelStopped.
    if (curtain_)
        curtain_->setFps(CurtainAnimation::kFps);
    // Two plays within 0.3 seconds give one start, timed from the later call.
    if (pendingPlay_)
        pendingPlay_->kill();
    // The delayed call must neither keep this object alive nor touch it once it is gone.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    pendingPlay_ =
        platform::tween::delayedCall(platform::tween::Delay::seconds(kPlayDelaySeconds), [weak] {
            auto kept = weak.lock();
            if (!kept)
                return;
            auto& self = static_cast<Animation&>(*kept);
            if (self.curtain_)
                self.curtain_->startAnimation();
            if (self.sand_)
                self.sand_->startTween();
        });
}

void Animation::stop() {
    if (curtain_)
        curtain_->stopAnimation();
    if (sand_)
        sand_->stopAnimation();
}

void Animation::onEachReelStopped() {
    if (!curtain_)
        return;
    // From 18, successive calls give 16, 14, 12, 10 and 8; the next one finds 8, which is not
    // above 9, and sets 16.
    curtain_->setFps(curtain_->fps() > 9 ? curtain_->fps() - 2 : 16);
}

std::vector<std::shared_ptr<platform::display::Sprite>> Animation::getClipAnimations() {
    list_.clear();
    curtain_ = std::make_shared<CurtainAnimation>();
    sand_ = std::make_shared<SandAnimation>();
    list_.push_back(curtain_);
    list_.push_back(sand_);
    handOver();
    return list_;
}

const Animation::Containers& Animation::setSpriteContainers(Containers containers) {
    containers_ = std::move(containers);
    for (const auto& container : containers_) {
        if (!container)
            continue;
        if (container->name() == "curtainAnimation") {
            curtain_ = std::make_shared<CurtainAnimation>();
            container->addChild(curtain_);
        } else if (container->name() == "sandAnimation") {
            sand_ = std::make_shared<SandAnimation>();
            sand_->setY(SandAnimation::kDown);
            container->addChild(sand_);
        }
    }
    handOver();
    return containers_;
}

const std::shared_ptr<platform::display::TextureAtlas>& Animation::setTextureAtlas(
    std::shared_ptr<platform::display::TextureAtlas> atlas) {
    atlas_ = std::move(atlas);
    handOver();
    return atlas_;
}

void Animation::setClock(std::shared_ptr<platform::display::Juggler> clock) {
    clock_ = std::move(clock);
    handOver();
}

void Animation::handOver() {
    for (ClipAnimation* a :
         {static_cast<ClipAnimation*>(curtain_.get()), static_cast<ClipAnimation*>(sand_.get())}) {
        if (!a)
            continue;
        if (clock_)
            a->setClock(clock_);
        // Clips that are already cut stay, so a later atlas does not replace them.
        if (atlas_ && !a->startClip())
            a->setTextureAtlas(atlas_);
    }
}

std::shared_ptr<platform::display::DisplayObject> Animation::getAnimationById(
    const std::string& id) const {
    // These ids differ from the container names in setSpriteContainers. A known id also gives null
    // until its animation is made.
    if (id == "curtain")
        return curtain_;
    if (id == "sand")
        return sand_;
    return nullptr;
}

}  // namespace vuvizodizav::intern::movieClip
