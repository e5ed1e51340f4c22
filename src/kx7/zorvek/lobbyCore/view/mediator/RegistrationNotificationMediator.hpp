/*
 * Stands between the registration window and the lobby's account, promo code and Facebook signals.
 * What the player does comes in as a button name or as a RegistrationVO, two form checks answer
 * with a bool, and promo code and login results have handlers of their own. The signals, models
 * and services are shared objects that the mediator keeps alive while it exists, and two flags
 * remember the state of a social registration between calls.
 */
#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "kx7/zorvek/facebookService/mobile/signal/FacebookSignals.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/RegistrationSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/RegistrationNotificationView.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "vuvizodizav/slots/intern/service/IDeviceService.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// Turns the registration window's taps and inputs into account requests, checks the forms,
// and shows what comes back on the window's message lines.
class RegistrationNotificationMediator : public ViewMediator<RegistrationNotificationView> {
  public:
    explicit RegistrationNotificationMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    using ValidationPtr = std::shared_ptr<facebookService::mobile::vo::PromoCodeValidationVO>;
    void onViewsInitialized();
    void onButton(const std::string& name);
    void onRequest(const std::shared_ptr<vo::RegistrationVO>& request);
    // Both form checks take the request as const, so they can't correct or fill in a field; the
    // return value tells only whether the form passed.
    bool loginAccepted(const vo::RegistrationVO& request);
    bool signUpAccepted(const vo::RegistrationVO& request);
    void onPromoAnswer(const ValidationPtr& answer);
    void onFacebookLoginChecked(bool accepted);
    void onOpenRequest(const std::string& source);
    void dropSocialListeners();

    std::shared_ptr<signal::vo::UserRegistration> mUserRegistration;
    std::shared_ptr<signal::PromoCodeCheckReceived> mPromoCodeCheckReceived;
    std::shared_ptr<signal::FacebookLoginChecked> mFacebookLoginChecked;
    std::shared_ptr<signal::UserEmailLoginChecked> mUserEmailLoginChecked;
    std::shared_ptr<facebookService::mobile::signal::RegistrationStatusMessage> mStatusMessage;
    std::shared_ptr<facebookService::core::IFacebookService> mFacebook;
    std::shared_ptr<vuvizodizav::slots::intern::service::IDeviceService> mDevice;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<signal::vo::CloseRegistrationWindowOnFlySignal> mCloseOnFly;
    std::shared_ptr<model::AppSettingsModel> mAppSettings;
    // Held as members because a scoped connection ends with the object that holds it, so these two
    // last no longer than the mediator.
    platform::signals::ScopedConnection mLoginCanceled;
    platform::signals::ScopedConnection mLoginFailed;
    // Both flags start false, so a fresh mediator assumes that no social registration is under
    // way.
    bool mSocialRegistrationPending = false;
    // The device's registration that follows a refused social login is on its way.
    bool mSocialRegistrationOut = false;
    std::shared_ptr<platform::tween::Tween> mSignUpLater;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
