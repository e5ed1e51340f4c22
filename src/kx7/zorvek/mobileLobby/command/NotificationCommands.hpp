#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/mobileLobby/service/DeviceServices.hpp"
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
          mVolume(in.getInstance<service::IVolumeANEService>()) {}

  protected:
    void run() override {
        mNotifications->initialize();
        mPush->initializeService();
        mVolume->initializeService();
    }

  private:
    std::shared_ptr<service::NotificationsService> mNotifications;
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

}  // namespace kx7::zorvek::mobileLobby::command
