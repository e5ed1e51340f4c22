#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// A failure during a game's start-up: a text (also the event's `data`) and error id 0.
class InitializerErrorEvent : public platform::core::Event {
  public:
    static constexpr const char* INITIALIZER_ERROR =
        "com.vuvizodizav.events.InitializerErrorEvent.INITIALIZER_ERROR";

    InitializerErrorEvent(std::string type, std::string text, bool chainStopped = false)
        : Event(std::move(type), false, false), text(std::move(text)), chainStopped(chainStopped) {
        data = this->text;
    }

    std::string text;
    int errorID = 0;
    // True when the chain cannot go on: it would wait for a reply or a file that never comes
    // (a request that cannot be built, a refused or broken file, resends given up).
    bool chainStopped = false;

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<InitializerErrorEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
