/*
 * Defines an event that says what happened to a game through its type string alone. It carries no
 * values, so a listener has to read the new state elsewhere, for instance after a denomination
 * change.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::game::events {

// Life-cycle and state changes of a running game, dispatched on the game model.
class GameEvent : public platform::core::Event {
  public:
    // The text is what tells these notices apart, so a new constant needs a text that differs from
    // the ones here.
    static constexpr const char* READY_TO_PLAY = "ready to play";
    static constexpr const char* READY_TO_SHOW_PREVIEW = "ready to show preview";
    static constexpr const char* USER_GAME_INSTANCE_TOKEN_LOADED =
        "user game instance token loaded";
    static constexpr const char* EXIT_WITHOUT_WRAPPER = "exit a game loaded without GameWrapper";
    static constexpr const char* RESUME_GAME = "resume game";
    static constexpr const char* ROUND_END = "round end";
    static constexpr const char* GSID_UPDATED = "gsid updated";
    static constexpr const char* SSID_UPDATED = "ssid updated";
    static constexpr const char* DENOMINATION_CHANGE = "denomination change";
    static constexpr const char* AUTOPLAY = "autoplay";
    static constexpr const char* GAME_SETUP_COMPLETE = "game setup complete";
    static constexpr const char* GAME_SHUTDOWN = "exit and destroy game";

    explicit GameEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    // Built from the concrete class, because copying through the base type would slice the object.
    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<GameEvent>(*this);
    }
};

}  // namespace vuvizodizav::game::events
