#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::utils {

// The framework's mouse-style pointer events, with the pointer in the listening object's local
// coordinates. PointerEventSource makes them from the display tree's touches.
class PointerEvent : public platform::core::Event {
  public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    // Keyboard focus of an interactive element.
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit PointerEvent(std::string type, double localX = 0, double localY = 0,
                          bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), localX(localX), localY(localY) {}

    double localX;
    double localY;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<PointerEvent>(*this);
    }
};

}  // namespace vuvizodizav::utils
