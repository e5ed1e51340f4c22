/*
 * Drives the registration window as a chain of requests and answers. A button press is remembered
 * in the view and makes it read its inputs; the resulting request is checked here and sent on, and
 * the answer picks the next screen by the button remembered. The window is dimmed while some
 * requests are out, so paths that end one without a further answer must undim it. Two flags carry
 * a refused social login over into a registration: one waits for the views to be ready, the other
 * marks the registration as under way.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/RegistrationNotificationMediator.hpp"

#include <cmath>

#include "kx7/zorvek/lobbyCore/command/validator/EmailValidator.hpp"
#include "kx7/zorvek/lobbyCore/command/validator/PasswordValidator.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/RegistrationNames.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

using Names = model::enum_::ButtonRegistrationName;
using Screens = model::enum_::RegistrationScreenName;
using command::validator::EmailValidator;
using command::validator::PasswordValidator;

RegistrationNotificationMediator::RegistrationNotificationMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mUserRegistration(in.getInstance<signal::vo::UserRegistration>()),
      mPromoCodeCheckReceived(in.getInstance<signal::PromoCodeCheckReceived>()),
      mFacebookLoginChecked(in.getInstance<signal::FacebookLoginChecked>()),
      mUserEmailLoginChecked(in.getInstance<signal::UserEmailLoginChecked>()),
      mStatusMessage(in.getInstance<facebookService::mobile::signal::RegistrationStatusMessage>()),
      mFacebook(in.getInstance<facebookService::core::IFacebookService>()),
      mDevice(in.getInstance<vuvizodizav::slots::intern::service::IDeviceService>()),
      mUser(in.getInstance<model::UserModel>()),
      mCloseOnFly(in.getInstance<signal::vo::CloseRegistrationWindowOnFlySignal>()),
      mAppSettings(in.getInstance<model::AppSettingsModel>()) {}

void RegistrationNotificationMediator::initialize() {
    const auto& popup = view();
    // An empty culture falls back to en-GB, so the popup has a language to build its texts with.
    popup->setCulture(mAppSettings->culture().empty() ? "en-GB" : mAppSettings->culture());
    popup->setScaleFactor(mUser->scaleFactor());
    addListener(popup->buttonName, [this](const std::string& name) { onButton(name); });
    addListener(popup->updateVO,
                [this](const std::shared_ptr<vo::RegistrationVO>& r) { onRequest(r); });
    addListener(popup->viewsInitialized, [this] { onViewsInitialized(); });
    // Acceptance needs nothing here; a refusal shows its text and leaves the form up for another
    // try.
    addListener(*mUserEmailLoginChecked, [this](bool accepted) {
        if (!accepted) {
            view()->updateLoginValidationText("Wrong nickname or password!");
        }
    });
    addListener(*mPromoCodeCheckReceived, [this](const ValidationPtr& a) { onPromoAnswer(a); });
    addListener(*mFacebookLoginChecked, [this](bool ok) { onFacebookLoginChecked(ok); });
    addListener(mUser->openRegistrationWindow,
                [this](const std::string& source) { onOpenRequest(source); });
    addListener(*mStatusMessage, [this](const ValidationPtr& status) {
        if (!status) {
            return;
        }
        const std::string& id = status->promoMessageText();
        // Success counts as an end too: each of these three ids clears the flag, so a later "User
        // Login Error" undims the window again. Example: with the flag set, a login error leaves
        // the window dimmed, and a following "User Registration Failure" clears the flag and
        // undims it.
        const bool registrationEnded = id == "User Registration Failure" ||
                                       id == "User Registration Error" ||
                                       id == "User Registration Success";
        // The refused social login is followed by the device's registration: its own answer,
        // not the login's, gives the window back its taps.
        const bool supersededLogin = id == "User Login Error" && mSocialRegistrationOut;
        if (registrationEnded) {
            mSocialRegistrationOut = false;
        }
        // A final refusal ends the request: the window takes taps again.
        if (id == "User Registration Failure" || id == "User Registration Error" ||
            (id == "User Login Error" && !supersededLogin) || id == "FB Login Failed" ||
            id == "FB Login Canceled") {
            view()->undim();
        }
        // The text waits for the context, but the undimming above does not, so an early refusal
        // still frees the window.
        if (mUser->contextInitialized()) {
            view()->updatePromoValidationTextField(*status);
        }
    });
}

// Places the popup before its text inputs are added, then resumes a social registration that
// arrived too early. An iOS suffix not listed here keeps the position the view already has.
void RegistrationNotificationMediator::onViewsInitialized() {
    const auto& popup = view();
    const auto& device = mDevice->deviceInfo();
    if (device.type == "iOS" && device.suffix == "3-5") {
        popup->setupGlobalPoint(9, 10);
    } else if (device.type == "iOS" && device.suffix == "4") {
        popup->setupGlobalPoint(53, 10);
    } else if (device.type == "iOS" && device.suffix == "9") {
        popup->setupGlobalPoint(18, 40);
    } else if (device.type == "Android") {
        // Android has no fixed offsets: the popup's own position is used, cut to whole numbers.
        popup->setupGlobalPoint(int(popup->x()), int(popup->y()));
    }
    popup->addStageTextInputs();
    if (mSocialRegistrationPending) {
        // Cleared before the view is added, so the deferred registration runs once even if the
        // views are initialized again.
        mSocialRegistrationPending = false;
        mSocialRegistrationOut = true;
        popup->addPromoRegistrationView(Names::FACEBOOK_LOGIN);
    }
}

void RegistrationNotificationMediator::onButton(const std::string& name) {
    const auto& popup = view();
    // Remembered before the branches, because onPromoAnswer later chooses the next screen by this
    // name.
    popup->setButtonClicked(name);
    if (name == Names::EMAIL_LOGIN) {
        popup->removeMainRegistrationView();
        popup->addEmailLoginView();
    } else if (name == Names::RETURN_TO_SELECTION) {
        popup->removeEmailLoginView();
        popup->addMainRegistrationView();
    } else if (name == Names::LOGIN_EMAIL_BUTTON) {
        popup->readEmailLoginFormInput();
    } else if (name == Names::CREATE_ACCOUNT_EMAIL) {
        // The code is read before the reset, which would otherwise wipe it.
        popup->readPromoCodeInput();
        popup->resetAllRegistrationInput();
    } else if (name == Names::RETURN_TO_EMAIL_LOGIN) {
        popup->removeEmailRegistrationView();
        popup->addMainRegistrationView();
        popup->resetAllRegistrationInput();
    } else if (name == Names::SIGN_UP_WITH_EMAIL) {
        popup->readEmailRegistrationFormInput();
    } else if (name == Names::FACEBOOK_LOGIN_CHECK_PROMOCODE) {
        popup->readPromoCodeInput();
        // Set while the code is still being checked; the social login itself starts in
        // onPromoAnswer, once the code is found valid.
        popup->setRegistrationType(Names::FACEBOOK_REG);
    } else if (name == Names::GUEST_REG) {
        // Dimmed before the read, because the read may raise the request at once and a refusal in
        // onRequest then has to undim after this, not before.
        popup->dim();
        popup->readPromoCodeInput();
    } else if (name == Names::SEND_PROMO_CODE || name == Names::START_PLAYING_NOW) {
        popup->dim();
        popup->readPromoCodeInput();
    } else if (name == Names::DELETE_TEXT) {
        popup->clearTappedInput();
    } else if (name == Names::CLOSE_EMAIL_REG_BUTTON) {
        mCloseOnFly->dispatch();
    }
}

// Checks the address first, so a bad address together with an empty password reports the address.
// One message is shown at a time.
bool RegistrationNotificationMediator::loginAccepted(const vo::RegistrationVO& request) {
    if (!EmailValidator::check(request.email())) {
        view()->showValidationEmailLoginText("Enter Valid Email");
        return false;
    }
    if (request.password().empty() || request.email().empty()) {
        view()->showValidationEmailLoginText("Enter All Fields");
        return false;
    }
    return true;
}

// Success moves on to the promo code screen with the e-mail type set. Otherwise the first failing
// rule gives the text, in the order address, password, repeat, empty field. Example: a valid
// address and password with a different repeat gives "Enter Same Password", even if the user name
// is empty too.
bool RegistrationNotificationMediator::signUpAccepted(const vo::RegistrationVO& request) {
    const auto& popup = view();
    const bool email = EmailValidator::check(request.email());
    const bool password = PasswordValidator::check(request.password());
    if (email && password && !request.username().empty() &&
        request.password() == request.passwordConfirm() && !request.password().empty()) {
        popup->addPromoRegistrationView(Names::EMAIL_REG);
        popup->setRegistrationType(Names::EMAIL_REG);
        return true;
    }
    if (!email) {
        popup->showValidationText("Enter Valid Email");
    } else if (!password) {
        popup->showValidationText("Password Minimum Characters");
    } else if (request.password() != request.passwordConfirm()) {
        popup->showValidationText("Enter Same Password");
    } else {
        // Reached when address, password rule and repeat all hold, so what is left is an empty
        // user name or an empty password.
        popup->showValidationText("Enter All Fields");
    }
    return false;
}

// Checks the request by the button it came from, then sends it on. Kinds without a branch here are
// passed on unchecked, and a null request is ignored.
void RegistrationNotificationMediator::onRequest(const std::shared_ptr<vo::RegistrationVO>& r) {
    if (!r) {
        return;
    }
    const std::string& kind = r->buttonName();
    bool refused = false;
    if (kind == Names::SIGN_UP_WITH_EMAIL) {
        if (signUpAccepted(*r)) {
            r->setRegistrationType(Names::EMAIL_REG);
        }
    } else if (kind == Names::SEND_PROMO_CODE) {
        // Just this button insists on a code; requests from other buttons may carry an empty one.
        refused = r->promoCode().empty();
        if (refused) {
            view()->showValidationPromoText("Please enter promo code!");
        }
    } else if (kind == Names::LOGIN_EMAIL_BUTTON) {
        refused = !loginAccepted(*r);
    }
    if (refused) {
        // Nothing was sent, so no answer will come to lift the dimming set by onButton.
        view()->undim();
        return;
    }
    mUserRegistration->dispatch(r);
}

void RegistrationNotificationMediator::onPromoAnswer(const ValidationPtr& answer) {
    const auto& popup = view();
    // Every answer ends the request that dimmed the window, open or not.
    popup->undim();
    if (!answer || !popup->active()) {
        return;
    }
    // The view's last button decides what the answer means: a valid code opens the e-mail form
    // after CREATE_ACCOUNT_EMAIL, or starts the social login after FACEBOOK_LOGIN_CHECK_PROMOCODE.
    // Other buttons get just the text below.
    const std::string& clicked = popup->buttonClicked();
    if (clicked == Names::CREATE_ACCOUNT_EMAIL && answer->promoCodeValid()) {
        popup->removeMainRegistrationView();
        popup->addEmailRegistrationFormView("default");
    } else if (clicked == Names::FACEBOOK_LOGIN_CHECK_PROMOCODE && answer->promoCodeValid()) {
        // Dimmed again, since the undim above ended the code check and the social login is a new
        // wait.
        popup->dim();
        // Listeners from an earlier try go first, so one cancel is not handled twice.
        dropSocialListeners();
        // Cancel and failure share this ending: whichever comes first drops both listeners and
        // frees the window.
        const auto end = [this] {
            dropSocialListeners();
            view()->undim();
        };
        mLoginCanceled = mFacebook->loginCanceled().add(end);
        mLoginFailed = mFacebook->loginFailed().add(end);
        // Sent after both listeners are in place, so a login that fails at once is still noticed.
        mUserRegistration->dispatch(std::make_shared<vo::RegistrationVO>(Names::FACEBOOK_LOGIN));
    }
    popup->updatePromoValidationTextField(*answer);
}

void RegistrationNotificationMediator::dropSocialListeners() {
    mLoginCanceled = {};
    mLoginFailed = {};
}

// A refused social login turns into a registration. It goes ahead now if the main screen has its
// promo input, and is otherwise left for onViewsInitialized.
void RegistrationNotificationMediator::onFacebookLoginChecked(bool accepted) {
    if (accepted) {
        return;
    }
    // Tested from the outside in, because the main screen may be null and must not be asked for
    // its input then.
    if (view()->viewInit() && view()->mainScreen() && view()->mainScreen()->promoCodeInput()) {
        mSocialRegistrationOut = true;
        view()->addPromoRegistrationView(Names::FACEBOOK_LOGIN);
    } else {
        mSocialRegistrationPending = true;
    }
}

// Clears the current screen for any source. "email" brings the sign-up form after a delay,
// "default" the main screen if the views are ready, and another source leaves the window without a
// screen.
void RegistrationNotificationMediator::onOpenRequest(const std::string& source) {
    const auto& popup = view();
    popup->removeCurrentScreen();
    if (source == "email") {
        // The delayed call captures the popup weakly and not this mediator, so it neither keeps a
        // closed popup alive nor touches a mediator that has gone.
        std::weak_ptr<RegistrationNotificationView> weak = popup;
        mSignUpLater = tweens::later(0.6, weak, [weak] {
            if (auto p = weak.lock()) {
                p->addEmailRegistrationFormView("email");
            }
        });
    } else if (source == "default" && popup->viewInit()) {
        popup->addMainRegistrationView();
    }
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
