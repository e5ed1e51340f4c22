#include "platform/gesture/DisplayTouchFeed.hpp"

#include "platform/display/Touch.hpp"

namespace platform::gesture {

DisplayTouchFeed::DisplayTouchFeed(display::DisplayObject& source, double pixelsPerUnit)
    : source_(&source),
      scale_(pixelsPerUnit > 0 ? pixelsPerUnit : 1.0),
      connection_(source.addEventListener(display::DisplayEvents::TOUCH,
                                          [this](core::Event& e) { onTouch(e); })) {}

double DisplayTouchFeed::pixelsPerUnit(display::Layer& layer) {
    const float units = layer.stage().stageWidth();
    return units > 0 ? double(layer.viewport().width) / double(units) : 1.0;
}

void DisplayTouchFeed::onTouch(core::Event& event) {
    auto* touches = dynamic_cast<display::TouchEvent*>(&event);
    if (!touches) {
        return;
    }
    // The event lists every touch of the stage; only those that changed are news, and the
    // connection ends with this feed, so source_ is alive while it runs.
    for (const auto& t : touches->getTouches(source_)) {
        TouchPhase phase;
        switch (t.phase) {
            case display::TouchPhase::BEGAN:
                phase = TouchPhase::Began;
                break;
            case display::TouchPhase::MOVED:
                phase = TouchPhase::Moved;
                break;
            case display::TouchPhase::ENDED:
                phase = TouchPhase::Ended;
                break;
            default:
                continue;
        }
        input_.touch(TouchPoint{t.id, phase, t.globalX * scale_, t.globalY * scale_, t.timestamp});
    }
}

}  // namespace platform::gesture
