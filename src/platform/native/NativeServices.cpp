/*
 * Holds one process-wide slot per device service and hands out shared pointers to what is in it. A
 * getter fills an empty slot with the desktop implementation and returns the same object from then
 * on, while install() puts another object in the slot. Installing should come before the first
 * use: code that already fetched a service keeps the one it got.
 */
#include "platform/native/NativeServices.hpp"

#include <utility>

#include "platform/native/DesktopDeviceInfo.hpp"
#include "platform/native/DesktopExecutionModes.hpp"
#include "platform/native/DesktopNetworkInfo.hpp"
#include "platform/native/DesktopSocialNetwork.hpp"

namespace platform::native {

namespace {

// An empty pointer means "not made yet". That is the only state the getters test, so a new service
// needs a slot here, a getter and an install().
struct Installed {
    std::shared_ptr<IDeviceInfo> deviceInfo;
    std::shared_ptr<INetworkInfo> networkInfo;
    std::shared_ptr<IDeviceVolume> deviceVolume;
    std::shared_ptr<IExecutionModes> executionModes;
    std::shared_ptr<ISocialNetwork> socialNetwork;
    std::shared_ptr<IPushNotifications> pushNotifications;
    std::shared_ptr<ILocalNotifications> localNotifications;
    std::shared_ptr<IStoreBilling> storeBilling;
};

Installed& installed() {
    // Built on the first call rather than at program start, so it is ready even when another
    // static's initialiser asks for a service.
    static Installed services;
    return services;
}

}  // namespace

std::shared_ptr<IDeviceInfo> NativeServices::deviceInfo() {
    // The slot is taken by reference, so the assignment below is kept for later calls; a copy
    // would make a new service each time.
    auto& slot = installed().deviceInfo;
    if (!slot)
        slot = std::make_shared<DesktopDeviceInfo>();
    return slot;
}

std::shared_ptr<INetworkInfo> NativeServices::networkInfo() {
    auto& slot = installed().networkInfo;
    if (!slot) {
        // Kept as the concrete type until watching has started, then moved into the interface
        // slot. If starting throws, the slot stays empty and the next call tries again. An
        // installed service is returned as it is, without being started here.
        auto desktop = std::make_shared<DesktopNetworkInfo>();
        desktop->startWatching();
        slot = std::move(desktop);
    }
    return slot;
}

std::shared_ptr<IDeviceVolume> NativeServices::deviceVolume() {
    auto& slot = installed().deviceVolume;
    if (!slot)
        slot = std::make_shared<DesktopDeviceVolume>();
    return slot;
}

std::shared_ptr<IExecutionModes> NativeServices::executionModes() {
    auto& slot = installed().executionModes;
    if (!slot)
        slot = std::make_shared<DesktopExecutionModes>();
    return slot;
}

std::shared_ptr<ISocialNetwork> NativeServices::socialNetwork() {
    auto& slot = installed().socialNetwork;
    if (!slot)
        slot = std::make_shared<DesktopSocialNetwork>();
    return slot;
}

std::shared_ptr<IPushNotifications> NativeServices::pushNotifications() {
    auto& slot = installed().pushNotifications;
    if (!slot)
        slot = std::make_shared<DesktopPushNotifications>();
    return slot;
}

std::shared_ptr<IStoreBilling> NativeServices::storeBilling() {
    auto& slot = installed().storeBilling;
    if (!slot)
        slot = std::make_shared<DesktopStoreBilling>();
    return slot;
}

std::shared_ptr<ILocalNotifications> NativeServices::localNotifications() {
    auto& slot = installed().localNotifications;
    if (!slot)
        slot = std::make_shared<DesktopLocalNotifications>();
    return slot;
}

void NativeServices::install(std::shared_ptr<ILocalNotifications> service) {
    // Replaces whatever was there, made or installed. As with the other overloads, a null pointer
    // empties the slot, so the next getter call makes the desktop service again.
    installed().localNotifications = std::move(service);
}

void NativeServices::install(std::shared_ptr<IStoreBilling> service) {
    installed().storeBilling = std::move(service);
}

void NativeServices::install(std::shared_ptr<IDeviceInfo> service) {
    installed().deviceInfo = std::move(service);
}

void NativeServices::install(std::shared_ptr<INetworkInfo> service) {
    installed().networkInfo = std::move(service);
}

void NativeServices::install(std::shared_ptr<IDeviceVolume> service) {
    installed().deviceVolume = std::move(service);
}

void NativeServices::install(std::shared_ptr<IExecutionModes> service) {
    installed().executionModes = std::move(service);
}

void NativeServices::install(std::shared_ptr<ISocialNetwork> service) {
    installed().socialNetwork = std::move(service);
}

void NativeServices::install(std::shared_ptr<IPushNotifications> service) {
    installed().pushNotifications = std::move(service);
}

void NativeServices::reset() {
    // Lets go of the process's own references only. A service still held elsewhere lives on, but
    // later getters no longer return it.
    installed() = Installed{};
}

}  // namespace platform::native
