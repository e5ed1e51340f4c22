#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

namespace vuvizodizav {

// The game controller as the game transport calls it: every reply and every transport failure
// of the game arrives here.
class IController {
  public:
    virtual ~IController() = default;

    virtual void handle_ServerResponse(std::shared_ptr<pugi::xml_document> reply) = 0;
    // A load failed (I/O or security).
    virtual void handle_ServerError() = 0;
    // A sent message is still unanswered after the transport's wait.
    virtual void onRetryAttempt(const std::string& msgId) = 0;
    // A message was given up after its resends.
    virtual void onRetryMessageError(const std::string& msgId) = 0;
};

}  // namespace vuvizodizav
