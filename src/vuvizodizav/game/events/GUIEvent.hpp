/*
 * Defines an event with no data of its own, so its type string alone tells a listener which
 * interface request is meant.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::game::events {

// Requests to the game's interface, dispatched on the game model.
class GUIEvent : public platform::core::Event {
  public:
    static constexpr const char* UPDATE = "update gui";
    static constexpr const char* REPEAT = "repeat";
    static constexpr const char* UPDATE_BUTTONS = "update buttons";
    static constexpr const char* UPDATE_FOCUS = "update focus";

    explicit GUIEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    // Copies through the concrete type, so code holding a base pointer still gets a GUIEvent.
    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<GUIEvent>(*this);
    }
};

}  // namespace vuvizodizav::game::events
