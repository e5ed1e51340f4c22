#pragma once

#include <string>

#include "platform/core/Lifetime.hpp"
#include "platform/runtime/CallbackList.hpp"

namespace platform::native {

// The device's push-notification extension: once started it registers the device with the push
// service and reports each registration token it is given.
class IPushNotifications {
  public:
    virtual ~IPushNotifications() = default;
    virtual void start() = 0;

    runtime::CallbackList<const std::string&> onRegistered;
    runtime::CallbackList<const std::string&> onRegistrationFailed;
};

// The desktop has no push service: it registers with a token of its own making, given on the
// main loop after the start, so that the lobby's registration runs as on a device.
class DesktopPushNotifications final : public IPushNotifications {
  public:
    void start() override;

  private:
    core::Lifetime life_;
};

// Tokens and failures come when the test hands them in.
class FakePushNotifications final : public IPushNotifications {
  public:
    void start() override { ++startCalls; }
    void registerToken(const std::string& token) { onRegistered.fire(token); }
    void failRegistration(const std::string& reason) { onRegistrationFailed.fire(reason); }

    int startCalls = 0;
};

}  // namespace platform::native
