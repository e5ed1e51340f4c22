#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "kx7/zorvek/mobileLobby/service/InAppPurchaseServiceFP.hpp"
#include "kx7/zorvek/mobileLobby/service/QuilloServerService.hpp"
#include "kx7/zorvek/mobileLobby/service/SendPushDataService.hpp"
#include "kx7/zorvek/mobileLobby/signal/MobileSignals.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/native/DeviceVolume.hpp"
#include "platform/native/LocalNotifications.hpp"
#include "platform/native/PushNotifications.hpp"

// The device-bound services of the mobile shell. The store, notifications, push and account
// work behind them is not built yet: their operations change nothing and report nothing.
namespace kx7::zorvek::mobileLobby::service {

class IPushNotificationService {
  public:
    virtual ~IPushNotificationService() = default;
    virtual void initializeService() = 0;
    virtual void registerPushNotificationInService() = 0;
};
// Push registration over the device's push extension: keeps the token the push service gives
// and hands it to the lobby when asked, at once or as soon as one arrives.
class PushNotificationsService final : public IPushNotificationService {
  public:
    explicit PushNotificationsService(platform::inject::Injector& in);
    ~PushNotificationsService() override;
    PushNotificationsService(const PushNotificationsService&) = delete;
    PushNotificationsService& operator=(const PushNotificationsService&) = delete;

    void initializeService() override;
    // Dispatches PushDataNotificationRegistered with the token; without one, once for the next
    // token, however often it is asked before that.
    void registerPushNotificationInService() override;
    const std::string& token() const { return mToken; }

  private:
    void onRegistered(const std::string& token);

    std::shared_ptr<signal::PushDataNotificationRegistered> mRegistered;
    std::shared_ptr<platform::inject::Logger> mLogger;
    std::shared_ptr<platform::native::IPushNotifications> mNative;
    platform::core::ScopedConnection mRegisteredListener;
    platform::core::ScopedConnection mFailedListener;
    bool mInitialized = false;
    bool mWaiting = false;
    std::string mToken;
};

struct NotificationIDItem {
    const char* label;
    int id;
};
// The app's local notifications.
struct NotificationID {
    static constexpr NotificationIDItem GAME_LEVEL_FREE_CREDITS_READY{
        "game level free credits ready", 4001};
};

// Local notifications over the device's extension, started once. It follows the player's
// notifications switch: on, the notices are set up again from the server's times; off, they are
// withdrawn. Where the device has none, or the player refused them, it does nothing.
class NotificationsService final {
  public:
    explicit NotificationsService(platform::inject::Injector& in);
    ~NotificationsService();
    NotificationsService(const NotificationsService&) = delete;
    NotificationsService& operator=(const NotificationsService&) = delete;

    void initializeService();
    bool isSupported() const;
    bool started() const { return mService != nullptr; }
    void notify(const platform::native::LocalNotice& notice);
    void cancel(int id);

    void setAppSettingsChanged(std::shared_ptr<lobbyCore::signal::AppSettingsChanged> s) {
        mAppSettingsChanged = std::move(s);
    }
    void setReinstateNotifications(std::shared_ptr<signal::ReinstateNotifications> s) {
        mReinstate = std::move(s);
    }
    void setCancelAllNotifications(std::shared_ptr<signal::CancelAllNotifications> s) {
        mCancelAll = std::move(s);
    }
    // Every publication of the app settings: loaded, changed, or the device's mute.
    void followAppSettings(lobbyCore::model::AppSettingsModel& settings);
    void onAppSettingsLoaded(const std::shared_ptr<lobbyCore::model::vo::AppSettingsVO>& vo);
    void onAppSettingsUpdated(const std::shared_ptr<lobbyCore::model::vo::AppSettingsVO>& vo);

  private:
    void testAuthorization();
    void onSettings(const std::shared_ptr<lobbyCore::model::vo::AppSettingsVO>& vo);

    std::shared_ptr<platform::inject::Logger> mLogger;
    std::shared_ptr<platform::native::ILocalNotifications> mService;
    std::shared_ptr<lobbyCore::signal::AppSettingsChanged> mAppSettingsChanged;
    std::shared_ptr<signal::ReinstateNotifications> mReinstate;
    std::shared_ptr<signal::CancelAllNotifications> mCancelAll;
    platform::core::ScopedConnection mDelivered, mAuthorization, mLoaded, mUpdated;
    bool mNotifications = false;
};

class IVolumeANEService {
  public:
    virtual ~IVolumeANEService() = default;
    virtual void initializeService() = 0;
    // The device's mute switch; false while the service is not started.
    virtual bool isMuted() const = 0;
};
// Follows the device's mute switch and reports its changes as MuteAllSounds and UnmuteAllSounds.
class VolumeANEService final : public IVolumeANEService {
  public:
    explicit VolumeANEService(platform::inject::Injector& in);
    void initializeService() override;
    bool isMuted() const override;

  private:
    void onChange();

    std::shared_ptr<signal::MuteAllSounds> mMute;
    std::shared_ptr<signal::UnmuteAllSounds> mUnmute;
    std::shared_ptr<platform::inject::Logger> mLogger;
    std::shared_ptr<platform::native::IDeviceVolume> mService;
    platform::core::ScopedConnection mChange;
    bool mMuted = false;
};

class MobileDataStorageService final : public lobbyCore::service::IDataStorageService {};

}  // namespace kx7::zorvek::mobileLobby::service
