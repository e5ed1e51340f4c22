/*
 * Signals server traffic by its type text alone. Neither the reply nor the request is attached, so
 * a listener that needs one has to get it elsewhere.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// The last server reply changed, or a request went out.
class ServerEvent : public platform::core::Event {
  public:
    static constexpr const char* UPDATE = "server updated";
    static constexpr const char* EXECUTE_REQUEST = "server execute request";

    explicit ServerEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<ServerEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
