#pragma once

#include <memory>

#include "platform/core/EventDispatcher.hpp"

namespace platform::display {

class DisplayObject;

// Event texts of the display tree.
struct DisplayEvents {
    // On the child, bubbling, when it is put into or taken out of a container.
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    // On the object and each of its descendants, not bubbling, when they join or leave a stage.
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    // On the stage, once for every object that joins or leaves it (a DisplayObjectEvent naming
    // the object), so that one listener sees all of a stage's traffic: parents come before
    // their children on entry, children before their parents on exit.
    static constexpr const char* OBJECT_ADDED_TO_STAGE = "objectAddedToStage";
    static constexpr const char* OBJECT_REMOVED_FROM_STAGE = "objectRemovedFromStage";
    // On the stage, once per frame of its layer, before drawing.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    // Touch events (TouchEvent), bubbling.
    static constexpr const char* TOUCH = "touch";
    // A button was tapped, bubbling.
    static constexpr const char* TRIGGERED = "triggered";
    // A non-looping movie clip reached its end.
    static constexpr const char* COMPLETE = "complete";
};

// Carries the display object a stage-wide notice is about.
class DisplayObjectEvent : public core::Event {
  public:
    DisplayObjectEvent(std::string type, std::shared_ptr<DisplayObject> object)
        : core::Event(std::move(type)), object(std::move(object)) {}
    std::shared_ptr<DisplayObject> object;
    std::unique_ptr<core::Event> clone() const override {
        return std::make_unique<DisplayObjectEvent>(*this);
    }
};

}  // namespace platform::display
