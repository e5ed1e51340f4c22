/*
 * Declares one object with two faces: IAnimation for direct calls, and IAnimation2D, through which
 * containers, atlas and text requests arrive. A request sent over animationSignal ends in the same
 * play, stop and onEachReelStopped that IAnimation offers. Atlas and clock are stored as well as
 * handed on, so animations made later get them too. curtain_ and sand_ are null until
 * getClipAnimations or setSpriteContainers makes them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/animationLibrary/api/AnimationLibrary.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/tween/Tween.hpp"

namespace vuvizodizav::intern::movieClip {

// Forward declarations are enough, as this header just holds and returns shared pointers; code
// that uses the objects must include ClipAnimations.hpp.
class CurtainAnimation;
class SandAnimation;

// The module's own face: play and stop both animations, slow the curtain per stopped reel.
class IAnimation {
  public:
    virtual ~IAnimation() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual std::vector<std::shared_ptr<platform::display::Sprite>> getClipAnimations() = 0;
    virtual void onEachReelStopped() = 0;
    virtual const std::shared_ptr<CurtainAnimation>& curtainAnimation() const = 0;
    virtual const std::shared_ptr<SandAnimation>& sandAnimation() const = 0;
    virtual const std::vector<std::shared_ptr<platform::display::Sprite>>& animationsVector()
        const = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> getAnimationById(
        const std::string& id) const = 0;
};

// The game's scene animation module: a curtain and a sand animation driven by text requests.
// The animation model holds one for a game that asks for it.
class Animation : public platform::display::Sprite,
                  public IAnimation,
                  public kx7::zorvek::animationLibrary::api::IAnimation2D {
  public:
    static constexpr double kPlayDelaySeconds = 0.3;

    Animation();
    ~Animation() override;

    kx7::zorvek::animationLibrary::api::AnimationSignal& animationSignal() override {
        return signal_;
    }
    void play() override;
    void stop() override;
    void onEachReelStopped() override;
    std::vector<std::shared_ptr<platform::display::Sprite>> getClipAnimations() override;
    const Containers& setSpriteContainers(Containers containers) override;
    const std::shared_ptr<platform::display::TextureAtlas>& setTextureAtlas(
        std::shared_ptr<platform::display::TextureAtlas> atlas) override;
    std::shared_ptr<platform::display::DisplayObject> getAnimationById(
        const std::string& id) const override;
    // Refers to the member itself, so a kept reference shows the new object after the animation is
    // made anew.
    const std::shared_ptr<CurtainAnimation>& curtainAnimation() const override { return curtain_; }
    const std::shared_ptr<SandAnimation>& sandAnimation() const override { return sand_; }
    const std::vector<std::shared_ptr<platform::display::Sprite>>& animationsVector()
        const override {
        return list_;
    }
    // The frame clock the clips run on.
    void setClock(std::shared_ptr<platform::display::Juggler> clock);

  private:
    void handOver();

    std::shared_ptr<CurtainAnimation> curtain_;
    std::shared_ptr<SandAnimation> sand_;
    // Filled by getClipAnimations; animations made by setSpriteContainers do not appear here.
    std::vector<std::shared_ptr<platform::display::Sprite>> list_;
    Containers containers_;
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
    std::shared_ptr<platform::display::Juggler> clock_;
    kx7::zorvek::animationLibrary::api::AnimationSignal signal_;
    // Declared after signal_ and so destroyed before it, which ends the connection while the
    // signal still exists.
    platform::signals::ScopedConnection requests_;
    // The delayed start from play; the next play and the destructor kill it.
    std::shared_ptr<platform::tween::Tween> pendingPlay_;
};

}  // namespace vuvizodizav::intern::movieClip
