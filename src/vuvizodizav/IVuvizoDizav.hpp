#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::net {
class BasicMessage;
class MessageHeader;
class MessageBody;
}  // namespace vuvizodizav::net

namespace vuvizodizav {

// The framework model as the request builders and the game transport read it. The model
// announces its changes as events dispatched on itself.
class IVuvizoDizav : public platform::core::EventDispatcher {
  public:
    virtual std::string userName() const = 0;
    // Base64 text of the MD5 digest of the login password.
    virtual std::string password() const = 0;
    // "Fun", "Money" or "Preview".
    virtual std::string playMode() const = 0;
    virtual std::string uToken() const = 0;
    virtual std::string ugiToken() const = 0;
    virtual std::string gsid() const = 0;
    virtual std::shared_ptr<net::BasicMessage> requestMessage() const = 0;
    virtual std::shared_ptr<net::MessageBody> requestMessageBody() const = 0;
    virtual std::shared_ptr<net::MessageHeader> requestMessageHeader() const = 0;
    // "0.01" while none is selected.
    virtual std::string selectedDenomination() const = 0;
    // Empty asks for every player-info section.
    virtual std::vector<std::string> getPlayerInfo_NeededParams() const = 0;
    // Server root of the game transport; "" leaves the choice to the transport.
    virtual std::string serviceURL() const = 0;
};

}  // namespace vuvizodizav
