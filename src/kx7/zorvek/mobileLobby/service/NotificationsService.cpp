/*
 * Starts the device's local notifications, obtains the player's authorization and turns changes of
 * the app settings into requests to reinstate or cancel the notices. The service pointer is set
 * only on a supported device and doubles as the started flag, so notify and cancel do nothing
 * before that. Loaded and updated settings take the same path through onSettings.
 */
#include "kx7/zorvek/mobileLobby/service/DeviceServices.hpp"
#include "platform/native/NativeServices.hpp"

namespace kx7::zorvek::mobileLobby::service {

namespace native = platform::native;

NotificationsService::NotificationsService(platform::inject::Injector& in)
    : mLogger(in.getInstance<platform::inject::Logger>()) {}

NotificationsService::~NotificationsService() = default;

bool NotificationsService::isSupported() const {
    return native::NativeServices::localNotifications()->isSupported();
}

void NotificationsService::initializeService() {
    auto device = native::NativeServices::localNotifications();
    if (!device->isSupported()) {
        mLogger->info("NotificationsService: the device has no local notifications");
        return;
    }
    if (mService) {
        mLogger->debug("NotificationsService: already started");
        return;
    }
    mService = std::move(device);
    // The notice id serves as the category name: 4001 becomes "4001".
    const std::string category = std::to_string(NotificationID::GAME_LEVEL_FREE_CREDITS_READY.id);
    mService->setUp(category, "ACCEPT_IDENTIFIER", "Accept");
    testAuthorization();
}

// Runs at start and again at each authorization change while its listener is connected, so each
// step must bear repetition; the connected checks keep a second listener from being added.
void NotificationsService::testAuthorization() {
    switch (mService->authorization()) {
        case native::NoticeAuthorization::Authorized:
            mAuthorization.disconnect();
            if (!mDelivered.connected()) {
                mDelivered = mService->onDelivered.add([this](const native::LocalNotice& n) {
                    mLogger->info("NotificationsService: notice {0} arrived",
                                  {std::to_string(n.id)});
                });
            }
            break;
        // A refusal is not followed by a new request. A listener from an earlier pass stays
        // connected, so a later grant still arrives here.
        case native::NoticeAuthorization::Denied:
            break;
        default:
            // The listener comes before the request, so that an answer given during the call is
            // heard.
            if (!mAuthorization.connected()) {
                mAuthorization = mService->onAuthorizationChanged.add(
                    [this](native::NoticeAuthorization) { testAuthorization(); });
            }
            mService->requestAuthorization();
            break;
    }
}

void NotificationsService::notify(const native::LocalNotice& notice) {
    if (mService) {
        mService->notify(notice);
    }
}

void NotificationsService::cancel(int id) {
    if (mService) {
        mService->cancel(id);
    }
}

void NotificationsService::followAppSettings(lobbyCore::model::AppSettingsModel& settings) {
    using VO = std::shared_ptr<lobbyCore::model::vo::AppSettingsVO>;
    mLoaded = settings.settingsValueLoaded().add([this](const VO& vo) { onAppSettingsLoaded(vo); });
    mUpdated =
        settings.settingsValueUpdated().add([this](const VO& vo) { onAppSettingsUpdated(vo); });
}

void NotificationsService::onAppSettingsLoaded(
    const std::shared_ptr<lobbyCore::model::vo::AppSettingsVO>& vo) {
    onSettings(vo);
}

void NotificationsService::onAppSettingsUpdated(
    const std::shared_ptr<lobbyCore::model::vo::AppSettingsVO>& vo) {
    onSettings(vo);
}

void NotificationsService::onSettings(
    const std::shared_ptr<lobbyCore::model::vo::AppSettingsVO>& vo) {
    if (!vo) {
        return;
    }
    // The switch is recorded even when nothing can be dispatched. Authorization is read afresh
    // below on each publication and not remembered from the start.
    mNotifications = vo->notifications();
    if (!mService || mService->authorization() != native::NoticeAuthorization::Authorized) {
        return;
    }
    if (mNotifications && mReinstate) {
        mReinstate->dispatch();
    } else if (!mNotifications && mCancelAll) {
        mCancelAll->dispatch();
    }
}

}  // namespace kx7::zorvek::mobileLobby::service
