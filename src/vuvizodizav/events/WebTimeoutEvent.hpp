#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// A tick of one of the two timers of a tracked send, carrying the message id.
class WebTimeoutEvent : public platform::core::Event {
  public:
    static constexpr const char* WEB_CHECK_MESSAGE_SENT = "messageCheck";
    static constexpr const char* WEBSERVICETIMER_EVENT = "messageTimeOut";

    WebTimeoutEvent(std::string type, std::string msgId, bool bubbles = false,
                    bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), msgId_(std::move(msgId)) {}

    const std::string& msgId() const { return msgId_; }

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<WebTimeoutEvent>(*this);
    }

  private:
    std::string msgId_;
};

}  // namespace vuvizodizav::events
