#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "kx7/zorvek/mobileLobby/service/DeviceServices.hpp"
#include "platform/display/AssetManager.hpp"
#include "vuvizodizav/slots/intern/service/IDeviceService.hpp"

namespace kx7::zorvek::mobileLobby::command {

// Brings the device services up once, after the lobby context: local notifications, push
// registration and the device's volume.
class InitNotificationsServiceCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit InitNotificationsServiceCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "InitNotificationsServiceCommand"),
          mNotifications(in.getInstance<service::NotificationsService>()),
          mPush(in.getInstance<service::IPushNotificationService>()),
          mVolume(in.getInstance<service::IVolumeANEService>()),
          mAppSettings(in.getInstance<lobbyCore::model::AppSettingsModel>()),
          mAppSettingsChanged(in.getInstance<lobbyCore::signal::AppSettingsChanged>()),
          mReinstate(in.getInstance<signal::ReinstateNotifications>()),
          mCancelAll(in.getInstance<signal::CancelAllNotifications>()) {}

  protected:
    void run() override {
        mNotifications->initializeService();
        mPush->initializeService();
        mVolume->initializeService();
        mNotifications->setAppSettingsChanged(mAppSettingsChanged);
        mNotifications->setReinstateNotifications(mReinstate);
        mNotifications->setCancelAllNotifications(mCancelAll);
        mNotifications->followAppSettings(*mAppSettings);
    }

  private:
    std::shared_ptr<service::NotificationsService> mNotifications;
    std::shared_ptr<lobbyCore::model::AppSettingsModel> mAppSettings;
    std::shared_ptr<lobbyCore::signal::AppSettingsChanged> mAppSettingsChanged;
    std::shared_ptr<signal::ReinstateNotifications> mReinstate;
    std::shared_ptr<signal::CancelAllNotifications> mCancelAll;
    std::shared_ptr<service::IPushNotificationService> mPush;
    std::shared_ptr<service::IVolumeANEService> mVolume;
};

// The push token reached the lobby: it goes to the server with the device's platform.
class PushDataNotificationRegisteredCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit PushDataNotificationRegisteredCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "PushDataNotificationRegisteredCommand"),
          mSender(in.getInstance<service::SendPushDataService>()),
          mDevice(in.getInstance<vuvizodizav::slots::intern::service::IDeviceService>()),
          mToken(*in.getInstance<std::string>()) {}

  protected:
    void run() override { mSender->saveToken(mToken, mDevice->os()); }

  private:
    std::shared_ptr<service::SendPushDataService> mSender;
    std::shared_ptr<vuvizodizav::slots::intern::service::IDeviceService> mDevice;
    std::string mToken;
};

// Notifications turned off: the stored notice goes and the device withdraws it.
class CancelAllNotificationsCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit CancelAllNotificationsCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "CancelAllNotificationsCommand"),
          mNotifications(in.getInstance<service::NotificationsService>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<service::NotificationsService> mNotifications;
};

// The free credits' ready notice follows each free-credits time: scheduled for the moment they
// are due, once per due time, and withdrawn when they are due already.
class CreateNativeNotificationForRemainingTimeForFreeCreditsCommand
    : public lobbyCore::command::LobbyCommand {
  public:
    explicit CreateNativeNotificationForRemainingTimeForFreeCreditsCommand(
        platform::inject::Injector& in);

    // The due time as the stored notice's payload: local date and time to the second.
    static std::string payloadFor(std::int64_t epochMs);

  protected:
    void run() override;

  private:
    std::shared_ptr<service::NotificationsService> mNotifications;
    std::shared_ptr<lobbyCore::model::AppSettingsModel> mAppSettings;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<lobbyCore::signal::vo::FreeCreditsRemainingTimeVO> mTime;
};

}  // namespace kx7::zorvek::mobileLobby::command
