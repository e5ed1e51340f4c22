#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "kx7/zorvek/facebookService/mobile/signal/FacebookSignals.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/service/signal/ServiceSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/ViewVOs.hpp"
#include "kx7/zorvek/mobileLobby/signal/MobileSignals.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/net/IService.hpp"

namespace kx7::zorvek::lobbyCore::model {
class UserModel;
}

namespace kx7::zorvek::mobileLobby::service {

// The account service: writes "UserRegistration" and "UserLogin", reads their replies into the
// user model and the registration window's status texts. It listens to the shared transport
// for good, so it also reports every request and reply of the lobby to the request buffer and
// relays the transport's errors as lobby signals.
class QuilloServerService final : public lobbyCore::service::IUserServerService {
  public:
    static constexpr const char* PATH = "/PreExecuteXml";
    static constexpr const char* REGISTRATION = "UserRegistration";
    static constexpr const char* LOGIN = "UserLogin";
    static constexpr const char* KEEP_ALIVE = "KeepAlive";
    static constexpr const char* DEFAULT_PROMO_CODE = "10K";
    static constexpr const char* VENDOR = "@VENDOR";
    static constexpr const char* PROMO_CODE_TEST_USER = "PROMO_CODE_TEST_USER";

    explicit QuilloServerService(platform::inject::Injector& in);

    void registerUserWithDevice(const std::string& deviceId = "") override;
    std::shared_ptr<lobbyCore::service::signal::RegistrationResponse> registrationResponse()
        const override {
        return mRegistrationResponse;
    }
    std::string deviceID() override;
    void loginUserWithDeviceID(const std::string& deviceId) override;
    void loginUserWithFacebook(const std::string& facebookID) override;
    void registerWithPromoCode(const std::string& code) override;
    void registerUserWithEmailAndPassword(
        std::shared_ptr<lobbyCore::view::vo::RegistrationVO> vo) override;
    void loginUserWithEmailAndPWD(const std::string& email, const std::string& password,
                                  bool digestNeeded = false) override;
    void checkPromoCode(const std::string& code) override;
    void addMessageRetryListeners() override;
    void removeaMessageRetryListeners() override;

    const std::shared_ptr<vuvizodizav::net::IService>& webService() const { return mService; }
    // Attaches every listener to the new transport (and drops them from the old one); the
    // transport already held is ignored.
    void setWebService(std::shared_ptr<vuvizodizav::net::IService> service);

    // Base64 of the MD5 digest of the password's UTF-8 bytes.
    static std::string hashPassword(const std::string& password);

    bool promoCodeValidation() const { return mPromoCodeValidation; }
    const std::string& promoCode() const { return mPromoCode; }
    const std::shared_ptr<lobbyCore::view::vo::RegistrationVO>& registrationVO() const {
        return mRegistrationVO;
    }

  private:
    // A fresh registration request; its field list is the returned "request" element.
    static pugi::xml_node registrationDraft(lobbyCore::service::LobbyRequest& request);
    // A fresh login request; its credentials go on the returned "userLogin" element.
    static pugi::xml_node loginDraft(lobbyCore::service::LobbyRequest& request);
    void sendDeviceRegistration(const std::string& userName, const std::string& promoCode);
    void send(const lobbyCore::service::LobbyRequest& request);

    void onRequestSent(platform::core::Event& event);
    void onResponseReceived(const std::string& body);
    void onRegistrationReply(const pugi::xml_document& reply);
    void onLoginReply(const pugi::xml_document& reply);
    void filterFirstCall(const pugi::xml_document& reply);
    void handleLoginMessageError(const std::string& code);
    void checkValidationOfLoginData();
    void invalidateFacebookLogin();
    void forgetEmailLogin();
    void storeEmailAccount(const pugi::xml_document& reply);
    void onServiceError(platform::core::Event& event);
    void onRetryAttempt(platform::core::Event& event);
    void onRetryMessageError(platform::core::Event& event);
    void dispatchStatus(const std::string& text);
    void debug(const std::string& what, const std::string& xml);

    std::shared_ptr<lobbyCore::model::UserModel> mUserModel;
    std::shared_ptr<lobbyCore::service::signal::LoggedInSignal> mLoggedIn;
    std::shared_ptr<lobbyCore::signal::PromoCodeCheckReceived> mPromoCodeCheckReceived;
    std::shared_ptr<lobbyCore::signal::FacebookLoginChecked> mFacebookLoginChecked;
    std::shared_ptr<lobbyCore::signal::UserEmailLoginChecked> mUserEmailLoginChecked;
    std::shared_ptr<lobbyCore::signal::ServiceRetryAttempt> mServiceRetryAttempt;
    std::shared_ptr<lobbyCore::signal::ServiceRetryFail> mServiceRetryFail;
    std::shared_ptr<signal::HandleRetryMessageErrorByActionTypeSignal> mRetryErrorByActionType;
    std::shared_ptr<lobbyCore::signal::UpdateRequestBuffer> mUpdateRequestBuffer;
    std::shared_ptr<facebookService::mobile::signal::RegistrationStatusMessage> mStatusMessage;
    std::shared_ptr<lobbyCore::service::signal::MessageReceivedWithId> mMessageReceivedWithId;
    std::shared_ptr<lobbyCore::service::signal::RegistrationResponse> mRegistrationResponse;
    std::shared_ptr<platform::inject::Logger> mLogger;

    std::shared_ptr<vuvizodizav::net::IService> mService;
    platform::core::ScopedConnection mSentListener;
    platform::core::ScopedConnection mReplyListener;
    platform::core::ScopedConnection mAcceptedListener;
    platform::core::ScopedConnection mErrorListener;
    platform::core::ScopedConnection mRetryAttemptListener;
    platform::core::ScopedConnection mRetryErrorListener;

    std::string mDeviceID;
    bool mPromoCodeValidation = false;
    std::string mPromoCode = DEFAULT_PROMO_CODE;
    std::shared_ptr<lobbyCore::view::vo::RegistrationVO> mRegistrationVO;
    // The e-mail login waiting for its reply, if the last login sent was one; a reply that does
    // not repeat its credentials must not make the stored account lose them.
    bool mEmailLoginSent = false;
    std::string mLoginEmail;
    std::string mLoginDigest;
};

}  // namespace kx7::zorvek::mobileLobby::service
