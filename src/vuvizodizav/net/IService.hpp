#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/net/Header.hpp"

namespace vuvizodizav::net {

class Message;

// The transport as its callers see it: an event source (ServiceEvent, ServiceErrorEvent) that
// posts requests, tracks them by message id and matches the replies.
class IService : public platform::core::EventDispatcher {
  public:
    // count 0: a new tracked request; above 0: a resend under the id the request carries.
    virtual void send(std::shared_ptr<Message> message, const std::string& relativePath = "",
                      int count = 0) = 0;
    virtual const std::string& rootURL() const = 0;
    virtual void setRootURL(const std::string& value) = 0;
    virtual const Header& defaultHeader() const = 0;
    virtual const std::string& requestMethod() const = 0;
    virtual void retryMessage(const std::string& msgId) = 0;
    virtual void requestResendPendingMessages() = 0;
    virtual void cancelMessage(const std::string& msgId) = 0;
    virtual void setGUID(const std::string& value) = 0;
};

}  // namespace vuvizodizav::net
