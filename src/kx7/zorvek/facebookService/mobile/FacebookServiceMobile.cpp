/*
 * Connects the device's social-network layer to the signals the lobby listens to. The native
 * object is made on first use, and its listeners are attached once, before the first request that
 * needs an answer. Events then come back through onEvent as status messages and signals, and data
 * through onData as value objects. Two flags are kept apart: mIsLoggedIn for a session the device
 * holds, mUserLoggedIn for a login made through this service, which the data requests depend on.
 */
#include "kx7/zorvek/facebookService/mobile/FacebookServiceMobile.hpp"

#include "kx7/zorvek/lobbyCore/service/SocialNetworkSettings.hpp"
#include "kx7/zorvek/mobileLobby/SharedObjectKeys.hpp"
#include "platform/native/NativeServices.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace kx7::zorvek::facebookService::mobile {

FacebookServiceMobile::FacebookServiceMobile(platform::inject::Injector& in)
    : mLogger(in.getInstance<platform::inject::Logger>()),
      mStatusMessage(in.getInstance<signal::RegistrationStatusMessage>()) {}

FacebookServiceMobile::~FacebookServiceMobile() = default;

void FacebookServiceMobile::createExtension() {
    if (!mNative) {
        mNative = platform::native::NativeServices::socialNetwork();
    }
}

bool FacebookServiceMobile::initialize() {
    // Has to be read before createExtension, which sets mNative. Native init runs only when this
    // call is the one that makes the object, so initialize belongs before the other methods.
    const bool first = !mNative;
    createExtension();
    if (first && mNative->isSupported()) {
        mNative->init();
        // mUserLoggedIn stays false here: a session kept from an earlier run allows no data
        // requests until login is called.
        mIsLoggedIn = mNative->isAuthenticated();
    }
    return false;
}

bool FacebookServiceMobile::userAlreadyAuthenticated() {
    createExtension();
    return mNative->isSupported() && mNative->isAuthenticated();
}

void FacebookServiceMobile::listen() {
    createExtension();
    // Several methods call this before their request; the flag keeps a second pair of listeners
    // from delivering every answer twice.
    if (!mListening) {
        mListening = true;
        mEventListener =
            mNative->onEvent.add([this](platform::native::SocialEvent e) { onEvent(e); });
        mDataListener =
            mNative->onData.add([this](const platform::native::SocialData& d) { onData(d); });
    }
}

void FacebookServiceMobile::login() {
    listen();
    // The flag alone may be out of date, so the native layer is asked whether the session still
    // stands.
    if (mIsLoggedIn && mNative->isAuthenticated()) {
        // The session is already there, so no login event will follow: ask for the data the
        // lobby logs in with now, or the social login would never reach the server.
        mUserLoggedIn = true;
        requestSocialData();
        mLoggedIn.dispatch();
        return;
    }
    mNative->login({"email", "user_friends"});
}

void FacebookServiceMobile::logOut() {
    createExtension();
    mNative->logout();
    // Both flags drop at once, so data requests stop immediately; mLoggedOut is dispatched only
    // when the native event arrives.
    mIsLoggedIn = false;
    mUserLoggedIn = false;
}

void FacebookServiceMobile::getUserData() {
    if (!mUserLoggedIn) {
        return;
    }
    listen();
    requestSocialData();
}

void FacebookServiceMobile::increaseFacebookFriendsLength() {
    // Grows even while nobody is logged in, so the next login asks for the longer page.
    mFacebookTop += kFriendsPageStep;
    if (!mUserLoggedIn) {
        return;
    }
    listen();
    mNative->requestFriends(mFacebookTop);
}

void FacebookServiceMobile::inviteFriends() {
    listen();
    mNative->inviteFriends(lobbyCore::service::SocialNetworkSettings::inviteLink());
}

void FacebookServiceMobile::updateFacebookScore(std::int64_t score) {
    mLogger->debug("FacebookServiceMobile: posting the score {0}", {std::to_string(score)});
    listen();
    mNative->postScore(score);
}

void FacebookServiceMobile::requestSocialData() {
    mNative->requestUserData();
    mNative->requestFriends(mFacebookTop);
    mNative->requestScores();
}

void FacebookServiceMobile::status(const char* text) {
    // The status signal carries this type of object, so the text is wrapped in one with the other
    // fields fixed.
    mStatusMessage->dispatch(std::make_shared<vo::PromoCodeValidationVO>("00000", text, "", false));
}

void FacebookServiceMobile::clearServerUrlOverride() {
    auto store = platform::runtime::LocalStore::get(mobileLobby::SharedObjectKeys::SERVER_URL);
    if (!store->data().empty()) {
        store->clear();
        store->flush();
    }
}

void FacebookServiceMobile::onEvent(platform::native::SocialEvent event) {
    using platform::native::SocialEvent;
    switch (event) {
        case SocialEvent::LoggedIn:
            // The flags are set before anything is dispatched, so a listener that asks
            // userLoggedIn gets the new answer.
            mIsLoggedIn = true;
            mUserLoggedIn = true;
            requestSocialData();
            status(LOGGED_IN);
            mLoggedIn.dispatch();
            break;
        case SocialEvent::LoginCancelled:
            status(LOGIN_CANCELED);
            mLoginCanceled.dispatch();
            break;
        case SocialEvent::LoginFailed:
            status(LOGIN_FAILED);
            mLoginFailed.dispatch();
            break;
        case SocialEvent::LoggedOut:
            mIsLoggedIn = false;
            mUserLoggedIn = false;
            // Logging out also drops the stored server address, and the flush writes the emptied
            // store out.
            clearServerUrlOverride();
            status(LOGGED_OUT);
            mLoggedOut.dispatch();
            break;
        case SocialEvent::PermissionsRefreshed:
            break;
        case SocialEvent::InviteCompleted:
            mFriendsInvited.dispatch();
            break;
        case SocialEvent::InviteCancelled:
            mLogger->debug("FacebookServiceMobile: the invite dialog closed without invitations");
            break;
        default:
            mLogger->debug("FacebookServiceMobile: unexpected social-network event");
            // An unknown event shows the failure text but leaves the flags alone and does not
            // dispatch mLoginFailed.
            status(LOGIN_FAILED);
            break;
    }
}

void FacebookServiceMobile::onData(const platform::native::SocialData& data) {
    if (data.errorCode != 0) {
        // A failed request's data is no answer: nothing of it reaches the lobby.
        mLogger->debug("FacebookServiceMobile: {0} request failed with code {1}",
                       {data.kind, std::to_string(data.errorCode)});
        return;
    }
    // The check for an object comes first because value() works only on one; scores that arrive as
    // an array go on to the lobby.
    if (data.kind == "scores" && data.data.is_object() &&
        data.data.value("success", false) == true) {
        // The answer to a score post, not the player's scores.
        mLogger->debug("FacebookServiceMobile: score posted");
        return;
    }
    // The access token stays out of the log.
    mLogger->debug("FacebookServiceMobile: {0} data received", {data.kind});
    mUserDataReceived->dispatch(
        std::make_shared<vo::UserDataVO>(data.data, data.kind, data.accessToken));
}

}  // namespace kx7::zorvek::facebookService::mobile
