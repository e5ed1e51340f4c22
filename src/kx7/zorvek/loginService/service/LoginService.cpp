#include "kx7/zorvek/loginService/service/LoginService.hpp"

#include "kx7/zorvek/loginService/enum/LoginType.hpp"
#include "kx7/zorvek/loginService/enum/LoginTypeAction.hpp"

namespace kx7::zorvek::loginService::service {

LoginService::LoginService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<ILoginUserModel>()),
      mFacebook(in.getInstance<facebookService::core::IFacebookService>()),
      mRegisterDevice(in.getInstance<signal::RegisterDevice>()) {
    // The lobby's one instance, when the lobby maps it; a setter can still replace it.
    if (in.satisfies<lobbyCore::service::signal::LoggedInSignal>()) {
        mLoggedInSignal = in.getInstance<lobbyCore::service::signal::LoggedInSignal>();
    }
}

void LoginService::initialize() {
    // First, so that the stored user is loaded before the social network can answer.
    mRegisterDevice->dispatch();
    mFacebook->initialize();
    // The services restart when the network comes back; one listener is enough.
    if (!mLoggedOutListener.connected()) {
        mLoggedOutListener = mFacebook->loggedOut().add([this] { onSocialLoggedOut(); });
    }
}

void LoginService::login(std::shared_ptr<vo::LoginVO> login) {
    if (login && login->loginType() == enum_::LoginType::FACEBOOK) {
        mFacebook->login();
    }
}

void LoginService::logOut() {
    mFacebook->logOut();
}

void LoginService::onSocialLoggedOut() {
    if (mUserModel->loginTypeAction() == enum_::LoginTypeAction::EMAIL_PWD) {
        // The stored e-mail account logs in again.
        mUserModel->reInitiateLogin("0");
        return;
    }
    mRegisterDevice->dispatch();
    mUserModel->startRegistrationProcess();
}

}  // namespace kx7::zorvek::loginService::service
