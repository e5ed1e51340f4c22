/*
 * Keeps one shared animation object behind an interface, so callers can swap or read it without
 * knowing its type.
 */
#pragma once

#include <memory>

namespace vuvizodizav::slots::intern::model::animation {

// Holds the game's 2D animation object, set up with the UI.
class IAnimationModel {
  public:
    virtual ~IAnimationModel() = default;
    virtual const std::shared_ptr<void>& gameAnimation() const = 0;
    virtual void setGameAnimation(std::shared_ptr<void> animation) = 0;
};

class AnimationModel : public IAnimationModel {
  public:
    const std::shared_ptr<void>& gameAnimation() const override { return gameAnimation_; }
    void setGameAnimation(std::shared_ptr<void> animation) override {
        gameAnimation_ = std::move(animation);
    }

  private:
    // Null until set. The void pointer still destroys the object as its real type, but a reader
    // must cast to the right one.
    std::shared_ptr<void> gameAnimation_;
};

}  // namespace vuvizodizav::slots::intern::model::animation
