#pragma once

#include <memory>

#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "kx7/zorvek/lobbyCore/service/signal/ServiceSignals.hpp"
#include "kx7/zorvek/loginService/ILoginUserModel.hpp"
#include "kx7/zorvek/loginService/signal/LoginServiceSignals.hpp"
#include "kx7/zorvek/loginService/vo/LoginVO.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::loginService::service {

class ILoginService {
  public:
    virtual ~ILoginService() = default;
    virtual void initialize() = 0;
    virtual void login(std::shared_ptr<vo::LoginVO> login) = 0;
    virtual void logOut() = 0;
    virtual std::shared_ptr<lobbyCore::service::signal::LoggedInSignal> loggedInSignal() const = 0;
    virtual std::shared_ptr<facebookService::mobile::signal::UserDataRecieved> userDataRecieved()
        const = 0;
};

// The lobby's binding to the social network: starts the stored-registration check, starts and
// ends social logins, and reacts to a logout reported by the social network. The server login
// itself belongs to the account service.
class LoginService final : public ILoginService {
  public:
    explicit LoginService(platform::inject::Injector& in);

    void initialize() override;
    // Only "facebook" does anything; the outcome arrives as the social network's user data.
    void login(std::shared_ptr<vo::LoginVO> login) override;
    void logOut() override;
    std::shared_ptr<lobbyCore::service::signal::LoggedInSignal> loggedInSignal() const override {
        return mLoggedInSignal;
    }
    void setLoggedInSignal(std::shared_ptr<lobbyCore::service::signal::LoggedInSignal> signal) {
        mLoggedInSignal = std::move(signal);
    }
    // The lobby reads the social network's own signal instead.
    std::shared_ptr<facebookService::mobile::signal::UserDataRecieved> userDataRecieved()
        const override {
        return nullptr;
    }

  private:
    void onSocialLoggedOut();

    std::shared_ptr<ILoginUserModel> mUserModel;
    std::shared_ptr<facebookService::core::IFacebookService> mFacebook;
    std::shared_ptr<signal::RegisterDevice> mRegisterDevice;
    std::shared_ptr<lobbyCore::service::signal::LoggedInSignal> mLoggedInSignal;
    platform::signals::ScopedConnection mLoggedOutListener;
};

}  // namespace kx7::zorvek::loginService::service
