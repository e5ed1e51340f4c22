#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// Payload of the two unanswered-request events; responseActionType is set only on the retry
// error.
struct MessageErrorData {
    int count = 0;
    std::string id;
    std::string responseActionType;
};

// A failure of the transport: an error event with a text and error id 0 that also carries data.
class ServiceErrorEvent : public platform::core::Event {
  public:
    static constexpr const char* SERVICE_ERROR =
        "com.vuvizodizav.events.ServiceErrorEvent.SERVICE_ERROR";
    static constexpr const char* SERVICE_MESSAGE_NOT_RECEIVED_ERROR =
        "com.vuvizodizav.events.ServiceErrorEvent.SERVICE_MESSAGE_NOT_RECEIVED_ERROR";
    static constexpr const char* SERVICE_RETRY_ERROR =
        "com.vuvizodizav.events.ServiceErrorEvent.SERVICE_RETRY_ERROR";

    // The constants above as shared type texts.
    static const platform::core::EventType& serviceErrorType() {
        static const platform::core::EventType type{SERVICE_ERROR};
        return type;
    }
    static const platform::core::EventType& messageNotReceivedType() {
        static const platform::core::EventType type{SERVICE_MESSAGE_NOT_RECEIVED_ERROR};
        return type;
    }
    static const platform::core::EventType& retryErrorType() {
        static const platform::core::EventType type{SERVICE_RETRY_ERROR};
        return type;
    }

    ServiceErrorEvent(std::string type, std::string text, std::any payload = {})
        : Event(std::move(type), false, false), text(std::move(text)) {
        data = std::move(payload);
    }
    ServiceErrorEvent(const platform::core::EventType& type, std::string text,
                      std::any payload = {})
        : Event(type, false, false), text(std::move(text)) {
        data = std::move(payload);
    }

    std::string text;
    int errorID = 0;

    // The record of the unanswered-request events; null for other payloads.
    const MessageErrorData* messageData() const { return std::any_cast<MessageErrorData>(&data); }

    // Text form for traces; the text is already masked by whoever made the event.
    std::string toString() const {
        return "[ServiceErrorEvent type=\"" + type() + "\" errorID=" + std::to_string(errorID) +
               " text=\"" + text + "\"]";
    }

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<ServiceErrorEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
