#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/service/INetworkInfoService.hpp"
#include "platform/native/NetworkInfo.hpp"

namespace kx7::zorvek::mobileLobby::service {

// The device network state as the platform reports it: connected while at least one network
// interface other than loopback is active. The state read at creation is stored before any
// signal is set, so it is announced nowhere.
class NetworkInfoService final : public lobbyCore::service::INetworkInfoService {
  public:
    static constexpr const char* kConnected = "internetConnectionOk";
    static constexpr const char* kDisconnected = "noInternetConnection";

    NetworkInfoService();
    ~NetworkInfoService() override;
    NetworkInfoService(const NetworkInfoService&) = delete;
    NetworkInfoService& operator=(const NetworkInfoService&) = delete;

    bool isConnected() const override { return mConnected; }
    void setIsConnected(bool connected) override;
    // The lobby does not tell Wi-Fi apart.
    bool isConnectedWifi() const override { return false; }
    void updateInfo() override;
    void setCheckNetwork(std::shared_ptr<lobbyCore::signal::CheckNetwork> signal) override {
        mCheckNetwork = std::move(signal);
    }
    std::shared_ptr<ConnectionSignal> connectionInformationSignal() const override {
        return mConnectionInformation;
    }
    void setConnectionInformationSignal(std::shared_ptr<ConnectionSignal> signal) override {
        mConnectionInformation = std::move(signal);
    }

  private:
    std::shared_ptr<platform::native::INetworkInfo> mNative;
    platform::core::ScopedConnection mSubscription;
    bool mConnected = false;
    bool mUpdating = false;
    std::shared_ptr<lobbyCore::signal::CheckNetwork> mCheckNetwork;
    std::shared_ptr<ConnectionSignal> mConnectionInformation;
};

}  // namespace kx7::zorvek::mobileLobby::service
