#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// A step of a game's start-up chain. `data`: nothing for INITIALIZATION_READY; the reply's
// action type (std::string) or, after a local configuration file, the document
// (std::shared_ptr<const pugi::xml_document>) for ACTION_COMPLETE; the document for
// CONFIG_AVAILABLE; the result (initializer::InitializedData) for INITIALIZATION_COMPLETE.
class InitializerEvent : public platform::core::Event {
  public:
    static constexpr const char* INITIALIZATION_READY =
        "com.vuvizodizav.events.InitializerEvent.INITIALIZATION_READY";
    static constexpr const char* ACTION_COMPLETE =
        "com.vuvizodizav.events.InitializerEvent.ACTION_COMPLETE";
    static constexpr const char* CONFIG_AVAILABLE =
        "com.vuvizodizav.events.InitializerEvent.CONFIG_AVAILABLE";
    static constexpr const char* INITIALIZATION_COMPLETE =
        "com.vuvizodizav.events.InitializerEvent.INITIALIZATION_COMPLETE";

    explicit InitializerEvent(std::string type, std::any payload = {})
        : Event(std::move(type), false, false) {
        data = std::move(payload);
    }

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<InitializerEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
