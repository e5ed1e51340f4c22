#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::net {
class Message;
}

namespace vuvizodizav::events {

// A step of the transport. `data` holds the request (a shared Message) for the two request
// events and the reply body text for RESPONSE_RECEIVED.
class ServiceEvent : public platform::core::Event {
  public:
    static constexpr const char* REQUEST_ACCEPTED =
        "com.vuvizodizav.events.ServiceEvent.REQUEST_ACCEPTED";
    static constexpr const char* REQUEST_SENT = "com.vuvizodizav.events.ServiceEvent.REQUEST_SENT";
    static constexpr const char* RESPONSE_RECEIVED =
        "com.vuvizodizav.events.ServiceEvent.RESPONSE_RECEIVED";

    explicit ServiceEvent(std::string type, std::any payload = {}, bool bubbles = false,
                          bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {
        data = std::move(payload);
    }

    // The request of REQUEST_ACCEPTED and REQUEST_SENT; null for other payloads.
    std::shared_ptr<net::Message> message() const {
        auto* m = std::any_cast<std::shared_ptr<net::Message>>(&data);
        return m ? *m : nullptr;
    }
    // The reply body of RESPONSE_RECEIVED; "" for other payloads.
    std::string body() const {
        auto* s = std::any_cast<std::string>(&data);
        return s ? *s : std::string();
    }

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<ServiceEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
