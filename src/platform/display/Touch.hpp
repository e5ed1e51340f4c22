#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/display/DisplayObject.hpp"

namespace platform::display {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, HOVER };

// One finger (or the mouse) on a stage, in stage coordinates.
class Touch {
  public:
    int id = 0;
    TouchPhase phase = TouchPhase::HOVER;
    float globalX = 0, globalY = 0;
    float previousGlobalX = 0, previousGlobalY = 0;
    std::int64_t timestamp = 0;  // ms on the Timebase clock
    std::weak_ptr<DisplayObject> target;

    DisplayObject* targetObject() const { return target.lock().get(); }
    // The position in space's local coordinates (none: the stage's).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    // Movement since the previous event, in space's coordinates.
    Point getMovement(const DisplayObject* space) const;
    // True when the target is object or lies inside it.
    bool isTouching(const DisplayObject* object) const;
};

// All touches of the stage at one input step, dispatched (bubbling) to the target of each
// touch that changed.
class TouchEvent : public core::Event {
  public:
    explicit TouchEvent(std::vector<Touch> touches)
        : core::Event(DisplayEvents::TOUCH, true), touches_(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The touches on target or its descendants (none: every touch), optionally in one phase.
    std::vector<Touch> getTouches(const DisplayObject* target,
                                  std::optional<TouchPhase> phase = std::nullopt) const;
    std::optional<Touch> getTouch(const DisplayObject* target,
                                  std::optional<TouchPhase> phase = std::nullopt) const;
    // True when some touch on target is in a phase other than STATIONARY.
    bool interactsWith(const DisplayObject* target) const;

    std::unique_ptr<core::Event> clone() const override {
        return std::make_unique<TouchEvent>(*this);
    }

  private:
    std::vector<Touch> touches_;
};

class Stage;

// Turns raw touch input on a stage into touch events: hit-tests where a touch begins, keeps
// the target while it moves, marks the other touches stationary and forgets ended ones.
class TouchProcessor {
  public:
    explicit TouchProcessor(Stage& stage) : stage_(stage) {}

    // Coordinates in stage units.
    void process(int id, TouchPhase phase, float x, float y);
    // Drops every touch (a stopped layer).
    void cancelAll() { touches_.clear(); }
    std::size_t activeTouches() const { return touches_.size(); }

  private:
    std::shared_ptr<DisplayObject> hit(float x, float y) const;
    void dispatchTo(const std::shared_ptr<DisplayObject>& target);

    Stage& stage_;
    std::vector<Touch> touches_;
    // A listener may end the layer that owns this processor (a tap that leaves a game).
    core::Lifetime life_;
};

}  // namespace platform::display
