/*
 * Signals one sound or aspect-ratio choice per event; the type text is the whole message, with no
 * value beside it. Sounds and music switch separately, for the game and for the lobby, each with
 * its own on and off text.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// Sound and aspect-ratio options. GAME_FIT_TO_HEIGHT really ends with a blank.
class OptionsEvent : public platform::core::Event {
  public:
    static constexpr const char* GAME_SOUNDS_ON = "game sounds on";
    static constexpr const char* GAME_SOUNDS_OFF = "game sounds off";
    static constexpr const char* GAME_MUSIC_ON = "game music on";
    static constexpr const char* GAME_MUSIC_OFF = "game music off";
    static constexpr const char* LOBBY_SOUNDS_ON = "lobby sounds on";
    static constexpr const char* LOBBY_SOUNDS_OFF = "lobby sounds off";
    static constexpr const char* LOBBY_MUSIC_ON = "lobby music on";
    static constexpr const char* LOBBY_MUSIC_OFF = "lobby music off";
    static constexpr const char* GAME_FIT_TO_WINDOW = "game aspect ratio fullscreen";
    // The final blank counts when texts are compared, so use the constant; a literal typed without
    // it is a different type.
    static constexpr const char* GAME_FIT_TO_HEIGHT = "game aspect ratio fit to height ";

    explicit OptionsEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<OptionsEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
