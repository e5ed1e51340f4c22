#pragma once

#include <memory>

#include <pugixml.hpp>

#include "platform/core/Lifetime.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::bonus::signal {
class SendGameRequest;
}

namespace vuvizodizav::slots::bonus::service {

// The bonus's requests: the advance (objectId "0", bonLevel "0") and a pick.
class MessageService {
  public:
    explicit MessageService(platform::inject::Injector& in);

    // The advance, at once or that many seconds later.
    void sendDraftMessage(double delaySeconds = 0);
    void sendBonusObjectClicked(int item);

  private:
    void send(pugi::xml_node request);

    std::shared_ptr<signal::SendGameRequest> sendGameRequest_;
    pugi::xml_document template_;
    // A delayed advance does nothing once the bonus has gone.
    platform::core::Lifetime life_;
};

}  // namespace vuvizodizav::slots::bonus::service
