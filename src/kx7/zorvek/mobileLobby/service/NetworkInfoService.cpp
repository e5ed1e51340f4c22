/*
 * Keeps the lobby's connection flag in step with the device and announces it through two optional
 * signals. A change reported by the device is stored and announced, while updateInfo only renews
 * the stored flag.
 */
#include "kx7/zorvek/mobileLobby/service/NetworkInfoService.hpp"

#include "platform/native/NativeServices.hpp"

namespace kx7::zorvek::mobileLobby::service {

NetworkInfoService::NetworkInfoService()
    : mNative(platform::native::NativeServices::networkInfo()) {
    setIsConnected(mNative->state().connected);
    mSubscription = mNative->onChange.add([this](const platform::native::NetworkState& s) {
        // The refresh in updateInfo may raise this event before it returns; the state is then
        // stored without a dispatch, so that asking for the state announces nothing.
        if (mUpdating) {
            mConnected = s.connected;
        } else {
            setIsConnected(s.connected);
        }
    });
}

NetworkInfoService::~NetworkInfoService() = default;

void NetworkInfoService::updateInfo() {
    mUpdating = true;
    const platform::native::NetworkState state = mNative->refresh();
    mUpdating = false;
    mConnected = state.connected;
}

void NetworkInfoService::setIsConnected(bool connected) {
    mConnected = connected;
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
