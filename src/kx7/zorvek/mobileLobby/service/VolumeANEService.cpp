/*
 * Turns changes of the device's mute state into the mute-all and unmute-all signals. The
 * constructor only fetches its collaborators; initializeService obtains the native service,
 * records its current state and subscribes. From then on onChange compares each notification with
 * that record and dispatches on a real flip.
 */
#include "kx7/zorvek/mobileLobby/service/DeviceServices.hpp"
#include "platform/native/NativeServices.hpp"

namespace kx7::zorvek::mobileLobby::service {

VolumeANEService::VolumeANEService(platform::inject::Injector& in)
    : mMute(in.getInstance<signal::MuteAllSounds>()),
      mUnmute(in.getInstance<signal::UnmuteAllSounds>()),
      mLogger(in.getInstance<platform::inject::Logger>()) {}

void VolumeANEService::initializeService() {
    if (mService) {
        mLogger->info("VolumeANEService: the device volume service is started already");
        return;
    }
    auto service = platform::native::NativeServices::deviceVolume();
    if (!service) {
        mLogger->info("VolumeANEService: the device offers no volume service");
        return;
    }
    mService = std::move(service);
    // The state at start is not read: only the switch's changes count.
    mMuted = mService->isMuted();
    mChange = mService->onChange.add([this] { onChange(); });
}

// Answers false as long as no native service has been obtained.
bool VolumeANEService::isMuted() const {
    return mService && mService->isMuted();
}

void VolumeANEService::onChange() {
    const bool muted = mService->isMuted();
    // A notification that leaves the state as recorded ends here, so neither signal repeats.
    if (muted == mMuted)
        return;
    mMuted = muted;
    if (muted)
        mMute->dispatch();
    else
        mUnmute->dispatch();
}

}  // namespace kx7::zorvek::mobileLobby::service
