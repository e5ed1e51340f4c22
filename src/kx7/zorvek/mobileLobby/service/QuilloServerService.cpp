/*
 * Builds the lobby's registration and login requests as XML, hands them to the transport and turns
 * the replies into user model changes and signals. A request goes from a draft method through
 * send; its reply comes back later through onResponseReceived, which picks a handler by actionType
 * alone. What a handler can't read from the reply, such as the promo check flag, the registration
 * record or the e-mail login's credentials, is kept in members set before sending. There is one
 * set of these, so a later request overwrites what an earlier one left. A transport must be set
 * first, or send drops the request.
 */
#include "kx7/zorvek/mobileLobby/service/QuilloServerService.hpp"

#include <string_view>

#include "kx7/zorvek/facebookService/mobile/enum/RegistrationStatusMessageName.hpp"
#include "kx7/zorvek/facebookService/mobile/vo/PromoCodeValidationVO.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/XmlElement.hpp"
#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "kx7/zorvek/lobbyCore/service/enum/LoginTypeAction.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "kx7/zorvek/loginService/enum/LoginType.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "kx7/zorvek/mobileLobby/service/Constants/ServerErrorCodes.hpp"
#include "platform/core/Log.hpp"
#include "platform/native/NativeServices.hpp"
#include "vuvizodizav/events/ServiceErrorEvent.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"
#include "vuvizodizav/net/Message.hpp"
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"

namespace kx7::zorvek::mobileLobby::service {

namespace {

namespace env = lobbyCore::service;
namespace svs = lobbyCore::service::signal;
namespace ls = lobbyCore::signal;
namespace reply = lobbyCore::service::reply;
using Status = facebookService::mobile::enum_::RegistrationStatusMessageName;
using Codes = Constants::ServerErrorCodes;
using lobbyCore::service::MessageInfoType;
using vuvizodizav::events::ServiceErrorEvent;
using vuvizodizav::events::ServiceEvent;

// The element is added even for an empty value, so the server gets an empty field rather than a
// missing one.
void appendField(pugi::xml_node request, const char* name, const std::string& value) {
    request.append_child(name).text().set(value.c_str());
}

// The notice a registration reply is judged by: the first message right inside a clientMessage.
pugi::xml_node firstNotice(const pugi::xml_document& doc) {
    // The search is depth first, so the earliest match in document order wins. Without a match the
    // node is null and its attributes read as empty strings, which onRegistrationReply relies on.
    return doc.find_node([](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == "message" &&
               std::string_view(n.parent().name()) == "clientMessage";
    });
}

// The texts of the named children of node, joined.
std::string childTexts(const pugi::xml_node& node, const char* name) {
    // There is no separator: two children holding "10" and "K" give "10K". A null node or a
    // missing child gives an empty string, which callers use as the sign that the reply did not
    // carry the value.
    std::string joined;
    for (const pugi::xml_node& child : node.children(name)) {
        joined += child.text().get();
    }
    return joined;
}

// Yields an empty id when the event is no ServiceErrorEvent or carries no message data, so the
// retry handlers still dispatch their signals in that case.
std::string messageIdOf(const platform::core::Event& event) {
    const auto* error = dynamic_cast<const ServiceErrorEvent*>(&event);
    const auto* data = error ? error->messageData() : nullptr;
    return data ? data->id : std::string();
}

}  // namespace

QuilloServerService::QuilloServerService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<lobbyCore::model::UserModel>()),
      mLoggedIn(in.getInstance<svs::LoggedInSignal>()),
      mPromoCodeCheckReceived(in.getInstance<ls::PromoCodeCheckReceived>()),
      mFacebookLoginChecked(in.getInstance<ls::FacebookLoginChecked>()),
      mUserEmailLoginChecked(in.getInstance<ls::UserEmailLoginChecked>()),
      mServiceRetryAttempt(in.getInstance<ls::ServiceRetryAttempt>()),
      mServiceRetryFail(in.getInstance<ls::ServiceRetryFail>()),
      mRetryErrorByActionType(in.getInstance<signal::HandleRetryMessageErrorByActionTypeSignal>()),
      mUpdateRequestBuffer(in.getInstance<ls::UpdateRequestBuffer>()),
      mStatusMessage(in.getInstance<facebookService::mobile::signal::RegistrationStatusMessage>()),
      mMessageReceivedWithId(in.getInstance<svs::MessageReceivedWithId>()),
      mRegistrationResponse(in.getInstance<svs::RegistrationResponse>()),
      mLogger(in.getInstance<platform::inject::Logger>()) {
    // The lobby maps its transport after binding this service; it is handed over when present.
    if (in.satisfies<vuvizodizav::net::IService>()) {
        setWebService(in.getInstance<vuvizodizav::net::IService>());
    }
}

std::string QuilloServerService::hashPassword(const std::string& password) {
    return vuvizodizav::utils::Encrypt::passwordDigest(password);
}

// Passing null detaches this service, and requests made afterwards are dropped by send. The early
// return for the same transport keeps its listeners as they are, including retry listeners that
// were removed on purpose.
void QuilloServerService::setWebService(std::shared_ptr<vuvizodizav::net::IService> service) {
    if (service == mService) {
        return;
    }
    // Every listener goes with the old transport: its late errors are no longer the lobby's.
    mSentListener.disconnect();
    mReplyListener.disconnect();
    mAcceptedListener.disconnect();
    mErrorListener.disconnect();
    removeaMessageRetryListeners();
    mService = std::move(service);
    if (!mService) {
        return;
    }
    // The service owns these connections and drops them before it goes, so no handler outlives
    // its object.
    mSentListener = mService->addEventListener(
        ServiceEvent::REQUEST_SENT, [this](platform::core::Event& e) { onRequestSent(e); });
    mReplyListener = mService->addEventListener(
        ServiceEvent::RESPONSE_RECEIVED, [this](platform::core::Event& e) {
            // The cast is unchecked, unlike the one in onRequestSent: whoever dispatches
            // RESPONSE_RECEIVED must pass a ServiceEvent.
            onResponseReceived(static_cast<ServiceEvent&>(e).body());
        });
    mAcceptedListener =
        mService->addEventListener(ServiceEvent::REQUEST_ACCEPTED, [](platform::core::Event&) {});
    mErrorListener = mService->addEventListener(
        ServiceErrorEvent::SERVICE_ERROR, [this](platform::core::Event& e) { onServiceError(e); });
    addMessageRetryListeners();
}

// Callers outside may switch the retry listeners off and on while the other four stay attached.
// The connected() checks make a repeated call leave an attached listener alone, so one lost
// message is not reported twice.
void QuilloServerService::addMessageRetryListeners() {
    if (!mService) {
        return;
    }
    if (!mRetryAttemptListener.connected()) {
        mRetryAttemptListener =
            mService->addEventListener(ServiceErrorEvent::SERVICE_MESSAGE_NOT_RECEIVED_ERROR,
                                       [this](platform::core::Event& e) { onRetryAttempt(e); });
    }
    if (!mRetryErrorListener.connected()) {
        mRetryErrorListener = mService->addEventListener(
            ServiceErrorEvent::SERVICE_RETRY_ERROR,
            [this](platform::core::Event& e) { onRetryMessageError(e); });
    }
}

void QuilloServerService::removeaMessageRetryListeners() {
    mRetryAttemptListener.disconnect();
    mRetryErrorListener.disconnect();
}

// More than a getter: it refreshes mDeviceID, which onRegistrationReply later reports, and marks
// the user model as a device user even when the platform gives no id and the result is empty.
std::string QuilloServerService::deviceID() {
    const auto info = platform::native::NativeServices::deviceInfo();
    mDeviceID = info ? info->uniqueId() : std::string();
    mUserModel->setDevice(true);
    return mDeviceID;
}

// Requests -------------------------------------------------------------------------------------

pugi::xml_node QuilloServerService::registrationDraft(env::LobbyRequest& request) {
    // The returned node is a handle into request.doc, so the caller must keep request alive while
    // it fills in the fields.
    request = env::makeLobbyRequest(
        "PreExecuteXml",
        {{"lang", "en-GB"}, {"actionType", REGISTRATION}, {"vers", env::VersionModel::VERSION}},
        env::Trailer::T1);
    // The fields end up under userMessage/request, with the type attribute on userMessage telling
    // the server what to do with them.
    pugi::xml_node userMessage = request.main.append_child("userMessage");
    userMessage.append_attribute("type") = "RegisterUser";
    return userMessage.append_child("request");
}

// Unlike registration, a login carries its credentials as attributes. Each caller adds its own
// kind: vendor for a device, uid with pwd for e-mail, fbToken for Facebook. As with
// registrationDraft, the node lives only as long as request's document.
pugi::xml_node QuilloServerService::loginDraft(env::LobbyRequest& request) {
    request = env::makeLobbyRequest("PreExecuteXml",
                                    {{"connectionContext", "GameService"},
                                     {"lang", "en-GB"},
                                     {"actionType", LOGIN},
                                     {"vers", env::VersionModel::VERSION}},
                                    env::Trailer::T2);
    return request.main.append_child("userLogin");
}

// Without a transport the request is neither queued nor reported to the caller. State that the
// caller set beforehand, such as mPromoCodeValidation or mRegistrationVO, stays as if the request
// were under way.
void QuilloServerService::send(const env::LobbyRequest& request) {
    if (!mService) {
        platform::core::trace("QuilloServerService: no transport, a request is dropped");
        return;
    }
    mService->send(std::make_shared<vuvizodizav::net::Message>(request.doc), PATH);
    debug("request", platform::core::Xml::serialize(*request.doc));
}

// Takes the bare device id and adds the suffix itself: "abc" is registered as "abc@VENDOR".
// loginUserWithDeviceID builds the same name, so a change to one must be made to the other or
// devices can no longer log in to their accounts.
void QuilloServerService::sendDeviceRegistration(const std::string& deviceId,
                                                 const std::string& promoCode) {
    if (deviceId.empty()) {
        // Without a unique id every such device would share the one account "@VENDOR".
        platform::core::trace("QuilloServerService: no device id, no device registration sent");
        return;
    }
    env::LobbyRequest request;
    pugi::xml_node fields = registrationDraft(request);
    appendField(fields, "UserName", deviceId + VENDOR);
    appendField(fields, "PromotionalCode", promoCode);
    send(request);
}

// Clears the record and the check flag first, so that the reply is not announced with the data of
// an earlier e-mail registration or as a promo code check. An id passed in is used as it is; only
// an empty one goes through deviceID(), with its effect on the user model.
void QuilloServerService::registerUserWithDevice(const std::string& deviceId) {
    mRegistrationVO.reset();
    mPromoCodeValidation = false;
    mDeviceID = deviceId.empty() ? deviceID() : deviceId;
    sendDeviceRegistration(mDeviceID, DEFAULT_PROMO_CODE);
}

// Same as registerUserWithDevice but with the caller's code, and the id is read afresh from the
// platform. With no id nothing is sent and no reply will follow.
void QuilloServerService::registerWithPromoCode(const std::string& code) {
    mRegistrationVO.reset();
    mPromoCodeValidation = false;
    sendDeviceRegistration(deviceID(), code);
}

// The check is itself a registration request, made for a fixed test user. Its reply has the same
// actionType as a real one, so mPromoCodeValidation is the only thing that lets
// onRegistrationReply and its listeners tell the two apart.
void QuilloServerService::checkPromoCode(const std::string& code) {
    mPromoCodeValidation = true;
    env::LobbyRequest request;
    pugi::xml_node fields = registrationDraft(request);
    appendField(fields, "UserName", PROMO_CODE_TEST_USER);
    appendField(fields, "PromotionalCode", code);
    send(request);
}

void QuilloServerService::registerUserWithEmailAndPassword(
    std::shared_ptr<lobbyCore::view::vo::RegistrationVO> vo) {
    if (!vo) {
        return;
    }
    // The record must come in with the plain password. It holds the digest after this call, so
    // passing the same record again would send a digest of the digest.
    const std::string digest = hashPassword(vo->password());
    // An empty code becomes "10K", the code that a device registration uses too.
    const std::string promoCode = vo->promoCode().empty() ? DEFAULT_PROMO_CODE : vo->promoCode();
    mPromoCodeValidation = false;

    env::LobbyRequest request;
    pugi::xml_node fields = registrationDraft(request);
    appendField(fields, "Email", vo->email());
    appendField(fields, "password", digest);
    appendField(fields, "PromotionalCode", promoCode);
    // The e-mail address doubles as the account name, matching the uid that
    // loginUserWithEmailAndPWD sends. The name the user chose goes into NickName only.
    appendField(fields, "UserName", vo->email());
    appendField(fields, "NickName", vo->username());
    // From here on the values are the same for every account; the record supplies only the e-mail,
    // password, promo code and nickname.
    appendField(fields, "FirstName", "User_First_Name");
    appendField(fields, "LastName", "User_Last_Name");
    appendField(fields, "currency", "EUR");
    appendField(fields, "Gender", "F");
    appendField(fields, "BirthDate", "1990-2-28");
    appendField(fields, "SendNotificationsToEmail", "true");

    // The caller's record keeps the digest: the user model stores that, never the password.
    vo->setPassword(digest);
    // Kept until the reply arrives, when onRegistrationReply passes it on in the registration
    // response. vo is empty from here on, so its fields must be read before this line.
    mRegistrationVO = std::move(vo);
    send(request);
}

// The check for an empty id comes before forgetEmailLogin, so a call that sends nothing leaves a
// waiting e-mail login untouched.
void QuilloServerService::loginUserWithDeviceID(const std::string& deviceId) {
    if (deviceId.empty()) {
        platform::core::trace("QuilloServerService: no device id, no device login sent");
        return;
    }
    forgetEmailLogin();
    env::LobbyRequest request;
    loginDraft(request).append_attribute("vendor") = (deviceId + VENDOR).c_str();
    send(request);
}

void QuilloServerService::loginUserWithEmailAndPWD(const std::string& email,
                                                   const std::string& password, bool digestNeeded) {
    // With digestNeeded false, the default, password must already be a digest and is sent
    // unchanged; a plain password needs true.
    mPromoCodeValidation = false;
    const std::string digest = digestNeeded ? hashPassword(password) : password;
    // Remembered before sending, because storeEmailAccount falls back on these values when the
    // reply leaves them out.
    mEmailLoginSent = true;
    mLoginEmail = email;
    mLoginDigest = digest;
    env::LobbyRequest request;
    pugi::xml_node userLogin = loginDraft(request);
    userLogin.append_attribute("uid") = email.c_str();
    userLogin.append_attribute("pwd") = digest.c_str();
    send(request);
}

// The remembered e-mail login is dropped first; otherwise a successful Facebook reply could be
// stored as that e-mail account while the model's emailLoginRequest is still set.
void QuilloServerService::loginUserWithFacebook(const std::string& facebookID) {
    forgetEmailLogin();
    env::LobbyRequest request;
    loginDraft(request).append_attribute("fbToken") = facebookID.c_str();
    send(request);
}

// Transport events -----------------------------------------------------------------------------

void QuilloServerService::onRequestSent(platform::core::Event& event) {
    const auto* sent = dynamic_cast<const ServiceEvent*>(&event);
    if (!sent || !sent->message()) {
        return;
    }
    const pugi::xml_node action = sent->message()->firstAction();
    // Keep-alives are left out here and in onResponseReceived alike, so the buffer never holds a
    // "SEND" whose "RECEIVED" is withheld.
    if (!action || std::string_view(action.attribute("actionType").value()) == KEEP_ALIVE) {
        return;
    }
    mUpdateRequestBuffer->dispatch(
        std::make_shared<ls::vo::BufferRequestInfoVO>("SEND", action.attribute("msgId").value()));
}

// Sees the replies to all requests on the shared transport, not just this class's own. The first
// action element decides: its msgId goes to the signals, and only the two account action types are
// handled further.
void QuilloServerService::onResponseReceived(const std::string& body) {
    pugi::xml_document doc;
    if (!doc.load_string(body.c_str())) {
        platform::core::trace("QuilloServerService: a reply is not XML");
        return;
    }
    const pugi::xml_node action = reply::first(doc, "action");
    if (!action) {
        return;
    }
    const std::string msgId = action.attribute("msgId").value();
    const std::string actionType = action.attribute("actionType").value();
    // Announced before the reply is handled, and for keep-alives too, which only the request
    // buffer below leaves out.
    mMessageReceivedWithId->dispatch(msgId);
    if (actionType != KEEP_ALIVE) {
        mUpdateRequestBuffer->dispatch(
            std::make_shared<ls::vo::BufferRequestInfoVO>("RECEIVED", msgId));
    }
    if (actionType == REGISTRATION) {
        debug("registration reply", body);
        onRegistrationReply(doc);
    } else if (actionType == LOGIN) {
        debug("login reply", body);
        onLoginReply(doc);
    }
}

// Works out two results: a status text for the registration window and a response object for
// RegistrationResponse listeners. A reply with no notice or an unknown infoType matches no branch,
// so it sends no text but still dispatches a response with an empty status.
void QuilloServerService::onRegistrationReply(const pugi::xml_document& doc) {
    const pugi::xml_node notice = firstNotice(doc);
    const std::string infoType = notice.attribute("infoType").value();
    const std::string code = notice.attribute("code").value();

    std::string status;
    std::string codeKept;
    std::string text;
    bool replyNamesPromoCode = false;
    if (infoType == MessageInfoType::FAILURE) {
        status = infoType;
        // The two results can differ: for COM_VendorUserAlreadyRegistered the text says success,
        // while the response still has the FAILURE status and the code. Listeners that need the
        // difference must look at the code.
        codeKept = code;
        // A device the server already knows is as good as a new registration.
        text = code == Codes::COM_VendorUserAlreadyRegistered ? Status::USER_REGISTRATION_SUCCESS
                                                              : Status::USER_REGISTRATION_FAILURE;
        replyNamesPromoCode = code == Codes::COM_ErrorSavingUser;
    } else if (infoType == MessageInfoType::SUCCESS) {
        status = infoType;
        text = Status::USER_REGISTRATION_SUCCESS;
        replyNamesPromoCode = true;
    } else if (infoType == MessageInfoType::ERROR) {
        status = infoType;
        text = Status::USER_REGISTRATION_ERROR;
    }
    // mPromoCode changes only on the reply to a check. In other cases the response repeats the
    // code from the last check, or "10K" if there was none. A check reply without the field sets
    // it to an empty string.
    if (replyNamesPromoCode && mPromoCodeValidation) {
        mPromoCode = childTexts(reply::first(doc, "request"), "PromotionalCode");
    }
    if (!text.empty()) {
        dispatchStatus(text);
    }
    mRegistrationResponse->dispatch(
        std::make_shared<lobbyCore::service::vo::RegistrationResponseVO>(
            status, mDeviceID, codeKept, mPromoCodeValidation, "", mPromoCode, mRegistrationVO));
}

// The order matters: the token and user id are stored first, then the account data, and only then
// do LoggedInSignal listeners run, so that they find the model filled in. The model gets the whole
// reply last.
void QuilloServerService::onLoginReply(const pugi::xml_document& doc) {
    const bool failed = reply::hasErrorFull(doc);
    // Runs before the failure branch, so the player info is kept even when the login is refused.
    filterFirstCall(doc);
    if (failed) {
        // The recovery comes before the status: for an invalid user name on an unregistered
        // device, a device registration may already be sent when USER_LOGIN_ERROR goes out.
        handleLoginMessageError(reply::errorCode(doc));
        dispatchStatus(Status::USER_LOGIN_ERROR);
        return;
    }
    const pugi::xml_node action = reply::first(doc, "action");
    mUserModel->setUToken(action.attribute("uToken").value());
    mUserModel->setServerUserId(action.attribute("UserId").value());
    if (mUserModel->facebookRegRequired() &&
        mUserModel->loginTypeAction() == lobbyCore::service::enum_::LoginTypeAction::FACEBOOK) {
        // The flag is cleared after the dispatch, so listeners still see facebookRegRequired as
        // true while they handle the signal.
        mFacebookLoginChecked->dispatch(true);
        mUserModel->setFacebookRegRequired(false);
    }
    if (mUserModel->emailLoginRequest()) {
        mUserModel->setEmailLoginRequest(false);
        // Only the e-mail login itself: a guest or social login after it is no e-mail account.
        if (mEmailLoginSent) {
            // Must come before forgetEmailLogin below, which clears the address and digest this
            // call falls back on.
            storeEmailAccount(doc);
        }
    }
    forgetEmailLogin();
    // Its commands run the whole post-login sequence before the nickname is set.
    mLoggedIn->dispatch(
        std::make_shared<loginService::vo::LoggedInVO>(loginService::enum_::LoginType::AUTO_LOGIN));
    const pugi::xml_node response = reply::first(doc, "response");
    mUserModel->updateNickName(response.child("NickName").text().get());
    dispatchStatus(Status::USER_LOGIN_SUCCESS);
    mUserModel->processEvent(doc);
}

// Looks at element children of messages at any depth in the reply. If several have the type
// "PlayerInfo", the model is called for each in document order, so the last call is for the last
// one.
void QuilloServerService::filterFirstCall(const pugi::xml_document& doc) {
    for (const pugi::xpath_node& messages : doc.select_nodes("//messages")) {
        for (const pugi::xml_node& child : messages.node().children()) {
            if (child.type() == pugi::node_element &&
                std::string_view(child.attribute("type").value()) == "PlayerInfo") {
                mUserModel->setFirstCallResponse(
                    std::make_shared<lobbyCore::model::vo::XmlElement>(child));
            }
        }
    }
}

// Each value is taken from the reply if it is there and from the sent login if not. When the reply
// has a NickName but neither Email nor userLogin, the account is stored with the address as both
// e-mail and uid and with the digest that was sent.
void QuilloServerService::storeEmailAccount(const pugi::xml_document& doc) {
    const pugi::xml_node response = reply::first(doc, "response");
    const pugi::xml_node firstMessage = reply::first(doc, "message");
    const pugi::xml_node userLogin =
        firstMessage ? reply::first(firstMessage, "userLogin") : pugi::xml_node();
    // What the reply does not repeat is taken from the login that was sent, so that the stored
    // account keeps its e-mail address and digest.
    std::string email = childTexts(response, "Email");
    if (email.empty()) {
        email = mLoginEmail;
    }
    // On a null userLogin the attributes read as empty, so a reply without that element takes the
    // fallbacks below.
    std::string digest = userLogin.attribute("pwd").value();
    if (digest.empty()) {
        digest = mLoginDigest;
    }
    std::string uid = userLogin.attribute("uid").value();
    if (uid.empty()) {
        uid = mLoginEmail;
    }
    mUserModel->registerUserWithEmailPassword(std::make_shared<lobbyCore::view::vo::RegistrationVO>(
                                                  "", "", email, digest, digest, uid, ""),
                                              true);
}

// A code outside these four changes nothing in the model; the user still gets the general
// USER_LOGIN_ERROR text from onLoginReply.
void QuilloServerService::handleLoginMessageError(const std::string& code) {
    debug("login error code", code);
    if (code == Codes::LOG_InvalidUsername || code == Codes::LOG_InvalidPassword) {
        checkValidationOfLoginData();
    } else if (code == Codes::LOG_AppVersionUpdateObligatory) {
        mUserModel->setAppVersionUpdateObligatory(true);
    } else if (code == Codes::LOG_InvalidFacebookAccessToken) {
        invalidateFacebookLogin();
    }
}

// Chooses how to go on after a refused user name or password, and the first match wins. With
// facebookRegRequired set on a registered device and an e-mail login requested, the first test
// fails and the e-mail branch runs. Swapping the tests would send users down another login path.
void QuilloServerService::checkValidationOfLoginData() {
    if (mUserModel->facebookRegRequired() && !mUserModel->isDeviceRegistered()) {
        invalidateFacebookLogin();
    } else if (mUserModel->emailLoginRequest()) {
        // The window asks again; a login after this one is not the refused e-mail login.
        mUserModel->setEmailLoginRequest(false);
        forgetEmailLogin();
        mUserEmailLoginChecked->dispatch(false);
    } else if (!mUserModel->isDeviceRegistered()) {
        // Only a registration is sent here. Its reply goes to onRegistrationReply, which does not
        // log in by itself.
        registerUserWithDevice();
    } else {
        mUserModel->connectToFacebook();
    }
}

void QuilloServerService::forgetEmailLogin() {
    mEmailLoginSent = false;
    mLoginEmail.clear();
    mLoginDigest.clear();
}

void QuilloServerService::invalidateFacebookLogin() {
    // The model is logged out before the signal, so listeners find it in its logged-out state.
    mUserModel->logOutComplete();
    mFacebookLoginChecked->dispatch(false);
}

// The promo code signal is used for every transport error, whichever request failed, so its
// listeners must not take it as the answer to a check.
void QuilloServerService::onServiceError(platform::core::Event& event) {
    const auto* error = dynamic_cast<const ServiceErrorEvent*>(&event);
    debug("transport error", error ? error->toString() : event.type());
    mPromoCodeCheckReceived->dispatch(
        std::make_shared<facebookService::mobile::vo::PromoCodeValidationVO>(
            "00000", Status::SERVER_ERROR_NO_CONNECTION, "0", false));
}

void QuilloServerService::onRetryAttempt(platform::core::Event& event) {
    const std::string id = messageIdOf(event);
    debug("no reply yet to message", id);
    mServiceRetryAttempt->dispatch(id);
}

// The id signal and the action type signal both go out on each failure; without message data they
// carry empty strings, which listeners must accept.
void QuilloServerService::onRetryMessageError(platform::core::Event& event) {
    const std::string id = messageIdOf(event);
    const auto* error = dynamic_cast<const ServiceErrorEvent*>(&event);
    const auto* data = error ? error->messageData() : nullptr;
    debug("resends exhausted for message", id);
    mServiceRetryFail->dispatch(id);
    mRetryErrorByActionType->dispatch(data ? data->responseActionType : std::string());
}

// Only the text varies. The other fields are fixed, so listeners of this signal can tell outcomes
// apart by the text alone.
void QuilloServerService::dispatchStatus(const std::string& text) {
    mStatusMessage->dispatch(std::make_shared<facebookService::mobile::vo::PromoCodeValidationVO>(
        "00000", text, "", false));
}

// Requests and replies hold credentials such as pwd and fbToken, so text must go through
// maskedForLog before it reaches the logger. The level check skips that work when debug logging is
// off.
void QuilloServerService::debug(const std::string& what, const std::string& xml) {
    if (!mLogger->enabled(platform::inject::kLogDebug)) {
        return;
    }
    mLogger->debug("QuilloServerService {0}: {1}", {what, env::maskedForLog(xml)});
}

}  // namespace kx7::zorvek::mobileLobby::service
