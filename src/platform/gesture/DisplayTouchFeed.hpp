#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gesture/GestureInput.hpp"

namespace platform::gesture {

// Feeds recognizers from the touch events of a display object: a view (touches that began on
// it or inside it) or a whole stage. Display touches are in stage units; recognizers measure
// in screen pixels, so positions are scaled by pixelsPerUnit. Hovering and resting touches are
// not passed on. Either the feed or its source may go first.
class DisplayTouchFeed {
  public:
    explicit DisplayTouchFeed(display::DisplayObject& source, double pixelsPerUnit = 1.0);
    DisplayTouchFeed(const DisplayTouchFeed&) = delete;
    DisplayTouchFeed& operator=(const DisplayTouchFeed&) = delete;

    // Back-buffer pixels per stage unit of a layer (its viewport over its stage width).
    static double pixelsPerUnit(display::Layer& layer);

    GestureInput& recognizers() { return input_; }
    void add(const std::shared_ptr<Gesture>& gesture, int priority = 0) {
        input_.add(gesture, priority);
    }

  private:
    void onTouch(core::Event& event);

    display::DisplayObject* source_;
    double scale_;
    GestureInput input_;
    core::ScopedConnection connection_;
};

}  // namespace platform::gesture
