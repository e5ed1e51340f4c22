#pragma once

#include <memory>

#include "platform/native/DeviceInfo.hpp"
#include "platform/native/DeviceVolume.hpp"
#include "platform/native/ExecutionModes.hpp"
#include "platform/native/LocalNotifications.hpp"
#include "platform/native/NetworkInfo.hpp"
#include "platform/native/PushNotifications.hpp"
#include "platform/native/SocialNetwork.hpp"
#include "platform/native/StoreBilling.hpp"

namespace platform::native {

// The device extensions the process uses: the desktop stand-ins, made on first use, unless a test
// (or another platform) installed its own.
class NativeServices {
  public:
    static std::shared_ptr<IDeviceInfo> deviceInfo();
    // The desktop one is watching the interfaces from its creation on.
    static std::shared_ptr<INetworkInfo> networkInfo();
    static std::shared_ptr<IDeviceVolume> deviceVolume();
    static std::shared_ptr<IExecutionModes> executionModes();
    static std::shared_ptr<ISocialNetwork> socialNetwork();
    static std::shared_ptr<IPushNotifications> pushNotifications();
    static std::shared_ptr<IStoreBilling> storeBilling();
    static std::shared_ptr<ILocalNotifications> localNotifications();

    static void install(std::shared_ptr<IDeviceInfo> service);
    static void install(std::shared_ptr<INetworkInfo> service);
    static void install(std::shared_ptr<IDeviceVolume> service);
    static void install(std::shared_ptr<IExecutionModes> service);
    static void install(std::shared_ptr<ISocialNetwork> service);
    static void install(std::shared_ptr<IPushNotifications> service);
    static void install(std::shared_ptr<IStoreBilling> service);
    static void install(std::shared_ptr<ILocalNotifications> service);

    // Drops every installed or made service; the next use makes the desktop ones again.
    static void reset();
};

}  // namespace platform::native
