#include "kx7/zorvek/mobileLobby/service/NetworkInfoService.hpp"

#include "platform/native/NativeServices.hpp"

namespace kx7::zorvek::mobileLobby::service {

NetworkInfoService::NetworkInfoService()
    : mNative(platform::native::NativeServices::networkInfo()) {
    const auto state = mNative->state();
    mConnected = state.connected;
    mWifi = state.wifi;
    mSubscription =
        mNative->onChange.add([this](const platform::native::NetworkState& s) { take(s); });
}

NetworkInfoService::~NetworkInfoService() {
    // mNative keeps the platform service alive, so the subscription can always be removed.
    mNative->onChange.remove(mSubscription);
}

void NetworkInfoService::updateInfo() {
    // A changed reading comes back through onChange.
    mNative->refresh();
}

void NetworkInfoService::take(const platform::native::NetworkState& state) {
    mWifi = state.wifi;
    mConnected = state.connected;
    // Held across the dispatches: a listener may replace the signals.
    auto checkNetwork = mCheckNetwork;
    auto information = mConnectionInformation;
    if (checkNetwork) {
        checkNetwork->dispatch();
    }
    if (information) {
        information->dispatch(mConnected ? kConnected : kDisconnected);
    }
}

}  // namespace kx7::zorvek::mobileLobby::service
