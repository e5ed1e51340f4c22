#pragma once

#include <memory>

#include "kx7/zorvek/facebookService/mobile/signal/FacebookSignals.hpp"

namespace kx7::zorvek::facebookService::core {

// The social-network service.
class IFacebookService {
  public:
    virtual ~IFacebookService() = default;
    virtual void initialize() = 0;
    virtual void inviteFriends() = 0;
    // The service's own user-data signal; the lobby publishes this very instance.
    virtual std::shared_ptr<mobile::signal::UserDataRecieved> userDataReceived() const = 0;
};

}  // namespace kx7::zorvek::facebookService::core
