#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// A framework sound ended (key names it), or the host changed the game's sound. soundTransform
// holds the audio layer's volume setting when one is given.
class SoundEvent : public platform::core::Event {
  public:
    static constexpr const char* COMPLETE = "sound complete";
    static constexpr const char* GAME_SOUND_CHANGED = "Game Sound property changed";
    static constexpr const char* BACKGROUND_ON = "background music ON";
    static constexpr const char* BACKGROUND_OFF = "background music OFF";

    explicit SoundEvent(std::string type, bool bubbles = false, bool cancelable = false,
                        std::any soundTransform = {}, std::string key = {})
        : Event(std::move(type), bubbles, cancelable),
          soundTransform(std::move(soundTransform)),
          key(std::move(key)) {}

    std::any soundTransform;
    std::string key;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<SoundEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
