#pragma once

namespace platform::display {
class DisplayObject;
}

namespace vuvizodizav::utils {

// Gives a display object the framework's pointer events (PointerEvent), made from the display
// tree's touches on it and its descendants, with the pointer in the object's local coordinates:
// - "click" when a touch began on the object and ends over it. It bubbles, so that stage-wide
//   listeners hear every click; a descendant with a source of its own that the touch also ends
//   over takes the click instead, so one tap is one click.
// - "mouseOver" when a hovering pointer comes onto the object, "mouseOut" when it leaves it
//   (hovering elsewhere, or released elsewhere).
// - "mouseMove" for every hover movement over the object and every drag of a touch that began
//   on it.
class PointerEventSource {
  public:
    // The object must be owned by a std::shared_ptr. A second call does nothing. The source
    // lives as long as the object and holds no reference to it.
    static void attach(platform::display::DisplayObject& object);
    static bool isAttached(const platform::display::DisplayObject& object);
};

}  // namespace vuvizodizav::utils
