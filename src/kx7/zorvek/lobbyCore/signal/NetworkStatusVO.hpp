#pragma once

namespace kx7::zorvek::lobbyCore::signal {

// Whether the device is online; filled in by the network check after construction.
class NetworkStatusVO {
  public:
    NetworkStatusVO() = default;

    bool isConnected() const { return mIsConnected; }
    void setIsConnected(bool isConnected) { mIsConnected = isConnected; }

  private:
    bool mIsConnected = false;
};

}  // namespace kx7::zorvek::lobbyCore::signal
