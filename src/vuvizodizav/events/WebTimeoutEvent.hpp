#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// A tick of one of the two timers of a tracked send; `data` is a record with the message id.
class WebTimeoutEvent : public platform::core::Event {
  public:
    static constexpr const char* WEB_CHECK_MESSAGE_SENT = "messageCheck";
    static constexpr const char* WEBSERVICETIMER_EVENT = "messageTimeOut";

    struct Data {
        std::string msgId;
    };

    WebTimeoutEvent(std::string type, std::string msgId, bool bubbles = false,
                    bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {
        data = Data{std::move(msgId)};
    }

    std::string msgId() const {
        auto* d = std::any_cast<Data>(&data);
        return d ? d->msgId : std::string();
    }

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<WebTimeoutEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
