/*
 * Starts the device's push registration once and passes its token to the lobby. The token and the
 * lobby's request may come in either order: mToken keeps the one, mWaiting the other, and
 * whichever comes second causes the dispatch.
 */
#include "kx7/zorvek/mobileLobby/service/DeviceServices.hpp"
#include "platform/native/NativeServices.hpp"

namespace kx7::zorvek::mobileLobby::service {

PushNotificationsService::PushNotificationsService(platform::inject::Injector& in)
    : mRegistered(in.getInstance<signal::PushDataNotificationRegistered>()),
      mLogger(in.getInstance<platform::inject::Logger>()) {}

PushNotificationsService::~PushNotificationsService() = default;

void PushNotificationsService::initializeService() {
    if (mInitialized) {
        mLogger->debug("PushNotificationsService: already initialised");
        return;
    }
    mInitialized = true;
    mNative = platform::native::NativeServices::pushNotifications();
    mRegisteredListener =
        mNative->onRegistered.add([this](const std::string& token) { onRegistered(token); });
    mFailedListener = mNative->onRegistrationFailed.add([this](const std::string& reason) {
        mLogger->warn("PushNotificationsService: registration failed: {0}", {reason});
    });
    // Started last, so that a token or failure raised during the call already finds its listener.
    mNative->start();
}

void PushNotificationsService::registerPushNotificationInService() {
    if (!mToken.empty()) {
        mRegistered->dispatch(mToken);
        return;
    }
    mWaiting = true;
}

void PushNotificationsService::onRegistered(const std::string& token) {
    if (token.empty()) {
        return;
    }
    mToken = token;
    if (mWaiting) {
        // Cleared so that one request gets one dispatch: a later token replaces the stored one
        // without being announced.
        mWaiting = false;
        mRegistered->dispatch(mToken);
    }
}

}  // namespace kx7::zorvek::mobileLobby::service
