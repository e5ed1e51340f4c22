#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::net {
class Message;
}

namespace vuvizodizav::events {

// A step of the transport: it carries the request (a shared Message) for the two request events
// and the reply body text for RESPONSE_RECEIVED. The reply body is referred to, not copied,
// while the event is dispatched; a clone owns a copy.
class ServiceEvent : public platform::core::Event {
  public:
    static constexpr const char* REQUEST_ACCEPTED =
        "com.vuvizodizav.events.ServiceEvent.REQUEST_ACCEPTED";
    static constexpr const char* REQUEST_SENT = "com.vuvizodizav.events.ServiceEvent.REQUEST_SENT";
    static constexpr const char* RESPONSE_RECEIVED =
        "com.vuvizodizav.events.ServiceEvent.RESPONSE_RECEIVED";

    // The constants above as shared type texts, for senders that make an event per request.
    static const platform::core::EventType& requestAcceptedType() {
        static const platform::core::EventType type{REQUEST_ACCEPTED};
        return type;
    }
    static const platform::core::EventType& requestSentType() {
        static const platform::core::EventType type{REQUEST_SENT};
        return type;
    }
    static const platform::core::EventType& responseReceivedType() {
        static const platform::core::EventType type{RESPONSE_RECEIVED};
        return type;
    }

    // A request event.
    ServiceEvent(const platform::core::EventType& type, std::shared_ptr<net::Message> message)
        : Event(type), message_(std::move(message)) {}
    // A reply event; body must outlive the dispatch (clones copy it).
    ServiceEvent(const platform::core::EventType& type, const std::string& body)
        : Event(type), body_(&body) {}
    explicit ServiceEvent(std::string type) : Event(std::move(type)) {}

    // The request of REQUEST_ACCEPTED and REQUEST_SENT; null for a reply event.
    const std::shared_ptr<net::Message>& message() const { return message_; }
    // The reply body of RESPONSE_RECEIVED; "" for a request event.
    const std::string& body() const { return body_ ? *body_ : ownBody_; }

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::unique_ptr<platform::core::Event>(new ServiceEvent(*this));
    }

  protected:
    ServiceEvent(const ServiceEvent& other)
        : Event(other), message_(other.message_), ownBody_(other.body()) {}

  private:
    std::shared_ptr<net::Message> message_;
    std::string ownBody_;
    const std::string* body_ = nullptr;
};

}  // namespace vuvizodizav::events
