#pragma once

#include <memory>

#include "kx7/zorvek/loginService/signal/LoginServiceSignals.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::loginService::service {

// The social-network login service. Its login and log-out are not built yet.
class ILoginService {
  public:
    virtual ~ILoginService() = default;
    virtual void initialize() = 0;
    virtual void logOut() = 0;
};

class LoginService final : public ILoginService {
  public:
    explicit LoginService(platform::inject::Injector& in)
        : mRegisterDevice(in.getInstance<signal::RegisterDevice>()) {}
    // Starts the lobby's check of the stored registration.
    void initialize() override { mRegisterDevice->dispatch(); }
    void logOut() override {}

  private:
    std::shared_ptr<signal::RegisterDevice> mRegisterDevice;
};

}  // namespace kx7::zorvek::loginService::service
