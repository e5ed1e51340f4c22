#pragma once

#include <string>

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

// The desktop has no push service: it never yields a token.
class DesktopPushNotifications final : public IPushNotifications {
  public:
    void start() override {}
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
