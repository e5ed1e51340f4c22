#pragma once

#include <memory>

#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::zorvek::facebookService::mobile {

// The social-network service over the device's social-network extension. The desktop has no
// such extension yet: initialize and the invitation do nothing.
class FacebookServiceMobile final : public core::IFacebookService {
  public:
    explicit FacebookServiceMobile(platform::inject::Injector& in)
        : mLogger(in.getInstance<platform::inject::Logger>()),
          mStatusMessage(in.getInstance<signal::RegistrationStatusMessage>()) {}

    void initialize() override {}
    void inviteFriends() override {}
    std::shared_ptr<signal::UserDataRecieved> userDataReceived() const override {
        return mUserDataReceived;
    }

  private:
    std::shared_ptr<platform::inject::Logger> mLogger;
    std::shared_ptr<signal::RegistrationStatusMessage> mStatusMessage;
    std::shared_ptr<signal::UserDataRecieved> mUserDataReceived =
        std::make_shared<signal::UserDataRecieved>();
};

}  // namespace kx7::zorvek::facebookService::mobile
