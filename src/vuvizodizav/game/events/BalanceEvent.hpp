#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::game::events {

// The unit the balance window's items show amounts in, dispatched on the game model.
class BalanceEvent : public platform::core::Event {
  public:
    static constexpr const char* SHOW_CREDITS = "com.vuvizodizav.game.events.SHOW_CREDITS";
    static constexpr const char* SHOW_CURRENCY = "com.vuvizodizav.game.events.SHOW_CURRENCY";

    explicit BalanceEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<BalanceEvent>(*this);
    }
};

}  // namespace vuvizodizav::game::events
