#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"

namespace kx7::zorvek::lobbyCore::service {

// The device's network state. Each stored state dispatches checkNetwork and the connection word
// on connectionInformationSignal, each when one is set.
class INetworkInfoService {
  public:
    using ConnectionSignal = vuvizodizav::slots::intern::signal::ShowNotificationInsideTheGame;

    virtual ~INetworkInfoService() = default;
    virtual bool isConnected() const = 0;
    // Stores the state and announces it as above.
    virtual void setIsConnected(bool connected) = 0;
    virtual bool isConnectedWifi() const = 0;
    // Reads the device's state again and stores it without announcing it.
    virtual void updateInfo() = 0;
    virtual void setCheckNetwork(std::shared_ptr<signal::CheckNetwork> signal) = 0;
    virtual std::shared_ptr<ConnectionSignal> connectionInformationSignal() const = 0;
    virtual void setConnectionInformationSignal(std::shared_ptr<ConnectionSignal> signal) = 0;
};

}  // namespace kx7::zorvek::lobbyCore::service
