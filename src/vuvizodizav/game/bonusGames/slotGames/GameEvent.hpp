#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace platform::display {
class DisplayObject;
}

namespace vuvizodizav::game::bonusGames::slotGames {

// What the controller of an event-based pick game tells its views, sent on the model. The type
// texts are the package path followed by the constant's name.
class GameEvent : public platform::core::Event {
  public:
    static const std::string SHOW_MESSAGE;
    static const std::string HIDE_MESSAGE;
    static const std::string OBJECT_CLICKED;
    static const std::string SHOW_OUTCOME_START;
    static const std::string SHOW_OUTCOME_COMPLETE;
    static const std::string SHOW_BOTTOM_MESSAGE;
    static const std::string SHOW_LEVEL;
    static const std::string HIDE_LEVEL;
    static const std::string NEXT_LEVEL;
    static const std::string ANIMATION_COMPLETE;
    static const std::string SHOW_LEVEL_COMPLETE;
    static const std::string GAME_READY;
    static const std::string GAME_OVER;
    static const std::string RESUME_OUTCOME;
    static const std::string DISPLAY2D_READY;

    explicit GameEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : platform::core::Event(std::move(type), bubbles, cancelable) {}

    std::int32_t id = 0;
    bool resume = false;
    std::string outcome;
    // The item concerned; none when the event names none.
    std::shared_ptr<platform::display::DisplayObject> object;
    std::string text;
    std::int32_t value = 0;

    // A win as the events carry it: whole credits, 0 for no number, held within 32 bits.
    static std::int32_t wholeValue(double amount);

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::unique_ptr<platform::core::Event>(new GameEvent(*this));
    }

  protected:
    GameEvent(const GameEvent&) = default;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames
