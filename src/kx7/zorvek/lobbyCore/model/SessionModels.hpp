#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "platform/inject/Injector.hpp"

// Session bookkeeping of the lobby's server services. Their rules (the keep-alive timer, the
// routing of error codes) are not built yet.
namespace kx7::zorvek::lobbyCore::model {

// The ids of pending requests and whether the keep-alive is armed.
class KeepAliveModel {
  public:
    explicit KeepAliveModel(platform::inject::Injector& in)
        : mUpdateKeepAliveStatus(in.getInstance<signal::UpdateKeepAliveStatus>()) {}

  private:
    std::shared_ptr<signal::UpdateKeepAliveStatus> mUpdateKeepAliveStatus;
};

// Routes a server error code by code and by the reporting service.
class HandleErrorModel {};

}  // namespace kx7::zorvek::lobbyCore::model
