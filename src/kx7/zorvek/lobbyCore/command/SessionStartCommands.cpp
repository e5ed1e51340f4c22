/*
 * Carries a user from a stored account or a registration button to a finished login. One command
 * picks the login request by the stored login type, another turns a window button into a code
 * check, a registration or a login, a third sorts the server's registration answer, and the last
 * runs the steps after a login. They share the user model, whose flags pass decisions on to a
 * later command. The stored-account login clears the keep-alive flag, and the end of the
 * post-login steps sets it again.
 */
#include "kx7/zorvek/lobbyCore/command/SessionStartCommands.hpp"

#include "kx7/zorvek/loginService/enum/LoginType.hpp"
#include "kx7/zorvek/loginService/enum/LoginTypeAction.hpp"
#include "kx7/zorvek/loginService/vo/LoginVO.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Scheduler.hpp"

namespace kx7::zorvek::lobbyCore::command {

namespace {

using LoginTypeAction = loginService::enum_::LoginTypeAction;
using PromoCodeValidationVO = facebookService::mobile::vo::PromoCodeValidationVO;

// Codes are compared as text with the answer's registration message. This one occurs in both
// halves of RegistrationResponseCommand::run(), with a different result in each.
constexpr const char* kUserAlreadyRegistered = "10059";
constexpr const char* kInvalidPromoCode = "30210";
constexpr const char* kPromoCodeValid = "10022";

}  // namespace

InitiateLoginCommand::InitiateLoginCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "InitiateLoginCommand"),
      mUserModel(in.getInstance<model::UserModel>()),
      mKeepAliveModel(in.getInstance<model::KeepAliveModel>()),
      mAccount(in.getInstance<service::IUserServerService>()) {}

// Sends at most one request, chosen by the login type. A type that matches none of the three sends
// nothing, though the keep-alive flag is already cleared by then.
void InitiateLoginCommand::run() {
    // No keep-alive may be armed until this login has answered.
    mKeepAliveModel->setUpdateKeepAliveAfterLogin(false);
    const std::string type = mUserModel->loginTypeAction();
    if (type == LoginTypeAction::DEVICE_ID) {
        mAccount->loginUserWithDeviceID(mUserModel->deviceID());
    } else if (type == LoginTypeAction::FACEBOOK) {
        const std::string token = mUserModel->accessToken();
        if (!token.empty()) {
            mAccount->loginUserWithFacebook(token);
        }
    } else if (type == LoginTypeAction::EMAIL_PWD) {
        // The stored password is the digest already.
        mAccount->loginUserWithEmailAndPWD(mUserModel->userEmail(), mUserModel->password(), false);
    }
}

UserRegistrationCommand::UserRegistrationCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "UserRegistrationCommand"),
      mVO(in.getInstance<view::vo::RegistrationVO>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mAccount(in.getInstance<service::IUserServerService>()),
      mValidatePromoCode(in.getInstance<signal::ValidatePromoCode>()),
      mLoginAction(in.getInstance<signal::LoginAction>()) {}

// Writes into the registration record itself, not a copy, so the code check and registerByRecord()
// both read the filled-in code: an empty one becomes "10K", a typed one stays.
void UserRegistrationCommand::defaultPromoCode() {
    if (mVO->promoCode().empty()) {
        mVO->setPromoCode(DEFAULT_PROMO_CODE);
    }
}

// The e-mail path hands over the whole record, while any other registration type sends the promo
// code alone.
void UserRegistrationCommand::registerByRecord() {
    if (mVO->registrationType() == EMAIL_REGISTRATION) {
        mUserModel->setEmailLoginRequest(false);
        mAccount->registerUserWithEmailAndPassword(mVO);
    } else {
        mAccount->registerWithPromoCode(mVO->promoCode());
    }
}

void UserRegistrationCommand::run() {
    if (!mVO) {
        return;
    }
    const std::string& button = mVO->buttonName();
    if (button == "facebook_login_promocode" || button == "create_account_email") {
        defaultPromoCode();
        // Only the check is asked for here, no registration. The 1 is
        // ValidatePromotionCodeCommand::VALIDATE, which leads to the validating service; a 2 would
        // activate the code instead.
        mValidatePromoCode->dispatch(
            std::make_shared<signal::vo::PromoCodeVO>(mVO->promoCode(), 1));
    } else if (button == "facebook_login") {
        // Set before the dispatch, because UserLoggedInCommand reads it once that login is through
        // and then logs in a second time for the registration.
        mUserModel->setFacebookRegRequired(true);
        mLoginAction->dispatch(std::make_shared<loginService::vo::LoggedInVO>(
            loginService::enum_::LoginType::FACEBOOK));
    } else if (button == "facebook_start_playing_now") {
        defaultPromoCode();
        registerByRecord();
    } else if (button == "send_promo_code") {
        // No default is filled in on this path: an empty code goes out empty.
        registerByRecord();
    } else if (button == "guest_registration") {
        mUserModel->setFacebookRegRequired(false);
        // A guest from here on: the guest's login is no e-mail login the window waits for.
        mUserModel->setEmailLoginRequest(false);
        // None on a first run: the account service then uses the device's unique id.
        mAccount->registerUserWithDevice(mUserModel->deviceID());
    } else if (button == "login_email_button") {
        mUserModel->setEmailLoginRequest(true);
        if (!mVO->email().empty() && !mVO->password().empty()) {
            // The last argument is true here, while InitiateLoginCommand passes false for a
            // password already held as a digest.
            mAccount->loginUserWithEmailAndPWD(mVO->email(), mVO->password(), true);
        }
    } else if (button == "return_to_selection") {
        mUserModel->setEmailLoginRequest(false);
    }
}

RegistrationResponseCommand::RegistrationResponseCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "RegistrationResponseCommand"),
      mVO(in.getInstance<service::vo::RegistrationResponseVO>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mPromoCodeCheckReceived(in.getInstance<signal::PromoCodeCheckReceived>()) {}

// The promo code itself is read from the response, so the listener gets the result code, the text
// and the verdict together with the promo code they belong to.
void RegistrationResponseCommand::reportPromoCode(const std::string& code, const std::string& text,
                                                  bool valid) {
    mPromoCodeCheckReceived->dispatch(
        std::make_shared<PromoCodeValidationVO>(code, text, mVO->promoCode(), valid));
}

void RegistrationResponseCommand::run() {
    if (!mVO) {
        return;
    }
    const std::string& code = mVO->registrationMessage();
    // A code check ends in a report and returns, so its answer never reaches the account steps
    // below.
    if (mVO->promoValidation()) {
        if (code == kInvalidPromoCode) {
            reportPromoCode(code, "Invalid Promo Code", false);
        } else if (code == kUserAlreadyRegistered) {
            reportPromoCode(code, "User Already Registered", false);
        } else if (code == kPromoCodeValid) {
            reportPromoCode(code, "Promo Code Valid", true);
        } else {
            // A code outside the three counts as not valid and carries no text, but the listener
            // still gets the code.
            reportPromoCode(code, "", false);
        }
        return;
    }
    const std::string& status = mVO->registrationInfoType();
    const auto& record = mVO->registrationVO();
    if (status == "Success") {
        if (record) {
            mUserModel->registerUserWithEmailPassword(record);
        } else {
            mUserModel->registrationComplete(mVO);
        }
    } else if (status == "Critical") {
        // Example: "30210" is logged and ends here, "10059" with a record reports the taken
        // e-mail, and "10059" without one completes the registration for this device.
        if (code != kUserAlreadyRegistered) {
            logger().error("Registration refused with code {0}", {code});
        } else if (record) {
            // The e-mail is taken: the window says so on its form, no login follows.
            reportPromoCode(code, "User Already Registered", false);
        } else {
            // The server knows this device: store it and log in with it as after a registration.
            mUserModel->setDeviceID("");
            mUserModel->registrationComplete(mVO);
        }
    } else if (status == "Error") {
        logger().error("Registration failed");
    }
}

UserLoggedInCommand::UserLoggedInCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "UserLoggedInCommand"),
      mVO(in.getInstance<loginService::vo::LoggedInVO>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mFreeCreditsModel(in.getInstance<model::FreeCreditsModel>()),
      mKeepAliveModel(in.getInstance<model::KeepAliveModel>()),
      mGameList(in.getInstance<service::ILobbyGameListService>()),
      mLoginService(in.getInstance<loginService::service::ILoginService>()),
      mFriendsStatistics(in.getInstance<service::IGetFacebookFriendStatisticsService>()),
      mPushNotifications(in.getInstance<mobileLobby::service::IPushNotificationService>()),
      mPlayerInfo(in.getInstance<service::IGetPlayerInfoService>()),
      mCloseButtonsFreeCreditsCollected(in.getInstance<signal::CloseButtonsFreeCreditsCollected>()),
      mCheckNetwork(in.getInstance<signal::CheckNetwork>()) {}

void UserLoggedInCommand::run() {
    mUserModel->setLoggedIn(mVO);
    // Works once per setting of the flag: it is cleared here, so the next login does not dispatch
    // again unless the flag was set anew.
    if (mFreeCreditsModel->hasModelBeenUpdatedFirstTime()) {
        mCloseButtonsFreeCreditsCollected->dispatch(false);
        mFreeCreditsModel->setHasModelBeenUpdatedFirstTime(false);
    }
    if (!mUserModel->experienceUpdated()) {
        mGameList->requestLobbyList();
    }
    // On the social path run() is entered twice. This pass clears the flag and leaves, with the
    // first call and the keep-alive still undone; the next login finds the flag false and goes
    // through. The steps above run in both passes.
    if (mUserModel->facebookRegRequired()) {
        // The social registration logs in once more; the rest waits for that login.
        mLoginService->login(std::make_shared<loginService::vo::LoginVO>(
            true, loginService::enum_::LoginType::FACEBOOK));
        mUserModel->setFacebookRegRequired(false);
        return;
    }
    mCheckNetwork->dispatch();
    const auto& clock = platform::core::Timebase::clock();
    const int today = platform::core::toLocalDateTime(clock.nowMs()).day;
    // Only the day field is compared and stored: with 14 held and 15 today the model is written,
    // with 15 held it is left alone.
    if (!(mUserModel->todayDate() == static_cast<double>(today))) {
        mUserModel->setTodayDate(today);
    }
    // Tested before firstInstallation is set below: the first login asks for no statistics.
    if (mUserModel->loginTypeAction() == LoginTypeAction::FACEBOOK &&
        mUserModel->firstInstallation() && !mUserModel->facebookFriendsStatisticsLoaded()) {
        mFriendsStatistics->requestUserFriendsStatistics(mUserModel->friendsList());
    }
    mPushNotifications->registerPushNotificationInService();
    mUserModel->resetPreferencesDictionary();
    mUserModel->setFirstInstallation(true);
    mUserModel->setReLogin(false);
    // The first-call reply is read when the delay runs out, not now.
    std::weak_ptr<service::IGetPlayerInfoService> playerInfo = mPlayerInfo;
    // Weak pointers keep the pending timer from holding the service and the model alive. If either
    // is gone when it fires, the call is dropped.
    std::weak_ptr<model::UserModel> userModel = mUserModel;
    platform::core::Timebase::scheduler().setTimeout(FIRST_CALL_DELAY_MS, [playerInfo, userModel] {
        auto service = playerInfo.lock();
        auto model = userModel.lock();
        if (service && model) {
            service->handleFirstCallFromLogin(model->firstCallResponse());
        }
    });
    // Counterpart of the false set by InitiateLoginCommand. It comes before the timer is
    // triggered, and with requests still buffered the timer is not triggered from here.
    mKeepAliveModel->setUpdateKeepAliveAfterLogin(true);
    if (mKeepAliveModel->requestBuffer().empty()) {
        mKeepAliveModel->triggerKeepAliveTimer();
    }
}

}  // namespace kx7::zorvek::lobbyCore::command
