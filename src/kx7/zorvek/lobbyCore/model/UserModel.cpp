/*
 * Holds the player's identity, login state and download records, and mirrors much of it into two
 * local stores: a plain one, and a protected one for the password and token. The constructor moves
 * secrets out of the plain store and reads the file version and list; loadUserData reads the
 * stored identity and may start a login. Logins are requested by dispatching mInitiateLogin after
 * the members are set. Server messages enter through processEvent, which passes the actions of
 * keep-alive messages on for execution. Setters that write to a store flush it at once, except
 * updateNickName, whose value waits for a later flush.
 */
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"

#include <cmath>
#include <filesystem>

#include "kx7/zorvek/lobbyCore/model/enum/SharedObjectVariables.hpp"
#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "kx7/zorvek/loginService/enum/LoginTypeAction.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace kx7::zorvek::lobbyCore::model {

using enum_::SharedObjectVariables;
using loginService::enum_::LoginTypeAction;
using platform::runtime::LocalStore;

namespace {

// The three readers below check the type first because get throws on a mismatch. A missing key or
// a value of another type thus reads as empty text, false or NaN, and a damaged store cannot break
// the start.
std::string textOf(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}
bool boolOf(const nlohmann::json& value) {
    return value.is_boolean() && value.get<bool>();
}
double realOf(const nlohmann::json& value) {
    return value.is_number() ? value.get<double>() : std::numeric_limits<double>::quiet_NaN();
}
// Decides which store a key belongs to. storedText and setStoredText both ask it, so a secret is
// read from the same store it was written to.
bool isSecretKey(const std::string& key) {
    return key == SharedObjectVariables::USER_PWD || key == SharedObjectVariables::UTOKEN;
}

}  // namespace

// getOrCreate: a model built outside the lobby's context (tools, single-model tests) still
// works; in the context every one of these is a singleton through its command mapping.
UserModel::UserModel(platform::inject::Injector& in)
    : mInjector(in.weak_from_this()),
      mInitiateLogin(in.getOrCreate<signal::InitiateLogin>()),
      mSaveUserPreferences(in.getOrCreate<signal::vo::SaveUserPreferences>()),
      mRegisterFacebookAccount(in.getOrCreate<signal::RegisterFacebookAccount>()),
      mExecuteEvents(in.getOrCreate<signal::ExecuteKeepAliveServiceEvents>()),
      mTestForInboxNotification(in.getOrCreate<signal::TestForInboxNotification>()),
      mUserGamesInfoUpdated(in.getOrCreate<signal::UserGamesInfoUpdated>()),
      mLoginAction(in.getOrCreate<signal::LoginAction>()),
      mUpdateProgressBarWhenNewLevel(in.getOrCreate<signal::UpdateProgressBarWhenNewLevel>()),
      mUpdateProgressBarWhenNewPlayerLevel(
          in.getOrCreate<signal::UpdateProgressBarWhenNewPlayerLevel>()),
      mUpdateCreditMenuViewProducts(in.getOrCreate<signal::UpdateCreditMenuViewProducts>()),
      mUserFriendsDataVO(std::make_shared<UserDataVO>("", "", "")) {
    mPromoCodeCreditsReceived = std::make_shared<gs::PromoCodeGameNotificationReadySignal>();
    moveSecretsToProtectedStore();
    // The download commands compare the configuration with these before any login.
    auto plain = store();
    const nlohmann::json version = plain->value(SharedObjectVariables::FILES_VERSION);
    if (version.is_string()) {
        mFilesVersion = version.get<std::string>();
    }
    const nlohmann::json files = plain->value(SharedObjectVariables::FILES_ARRAY);
    // Without a stored object mFiles stays unset, which differs from an empty map: the one says
    // that no list was stored, the other that the list has no entries.
    if (files.is_object()) {
        std::map<std::string, std::string> map;
        for (const auto& [key, value] : files.items()) {
            if (value.is_string()) {
                map[key] = value.get<std::string>();
            }
        }
        mFiles = std::move(map);
    }
}

UserModel::~UserModel() {
    if (mFriendsUpdatedCall) {
        mFriendsUpdatedCall->kill();
    }
    // The model lives as long as the lobby: a nickname still unsaved reaches the disk at the
    // close, unless its storage folder is gone already.
    if (mUncommittedNickName) {
        // The error_code form of is_directory reports a failure without throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        if (std::filesystem::is_directory(mUncommittedNickName->path().parent_path(), ec)) {
            mUncommittedNickName->flush();
        }
    }
}

// ---- stores ----

std::shared_ptr<LocalStore> UserModel::store() const {
    return LocalStore::get(kStoreName);
}

std::shared_ptr<LocalStore> UserModel::protectedStore() const {
    return LocalStore::getProtected(kProtectedStoreName);
}

// A digest or token left in the plain store by an earlier version goes to the protected one;
// a value already there is the newer one and stays.
void UserModel::moveSecretsToProtectedStore() const {
    auto plain = store();
    auto secret = protectedStore();
    bool moved = false;
    for (const char* key : {SharedObjectVariables::USER_PWD, SharedObjectVariables::UTOKEN}) {
        const nlohmann::json value = plain->value(key);
        if (value.is_null()) {
            continue;
        }
        // If both stores hold a token, the protected one is kept and the plain one is just removed
        // below. If only the plain store has it, it is copied first.
        if (secret->value(key).is_null()) {
            secret->set(key, value);
        }
        plain->remove(key);
        moved = true;
    }
    if (moved) {
        // The protected copy reaches the disk before the plain one is dropped.
        if (secret->flush()) {
            plain->flush();
        }
    }
}

std::string UserModel::storedText(const std::string& key) const {
    // The move runs again before each read of a secret, so a value that reached the plain store
    // after construction is found as well.
    if (isSecretKey(key)) {
        moveSecretsToProtectedStore();
        return textOf(protectedStore()->value(key));
    }
    return textOf(store()->value(key));
}

void UserModel::setStoredText(const std::string& key, const std::string& value) {
    auto target = isSecretKey(key) ? protectedStore() : store();
    target->set(key, value);
    target->flush();
}

// ---- identity ----

void UserModel::loadUserData() {
    auto plain = store();
    const auto value = [&plain](const char* key) { return plain->value(key); };

    mIsDeviceRegistered = boolOf(value(SharedObjectVariables::DEVICE_ID_REGISTERED));
    const nlohmann::json version = value(SharedObjectVariables::FILES_VERSION);
    mFilesVersion = version.is_string() ? std::optional(version.get<std::string>()) : std::nullopt;
    const nlohmann::json files = value(SharedObjectVariables::FILES_ARRAY);
    if (files.is_object()) {
        std::map<std::string, std::string> map;
        for (const auto& [key, entry] : files.items()) {
            if (entry.is_string()) {
                map[key] = entry.get<std::string>();
            }
        }
        mFiles = std::move(map);
    } else {
        mFiles.reset();
    }
    mTodayDate = realOf(value(SharedObjectVariables::TODAYS_DATE));
    mLoginTypeAction = textOf(value(SharedObjectVariables::REGISTRATION_TYPE));
    mFacebookID = textOf(value(SharedObjectVariables::FACEBOOK_ID));
    // Cleared first, because the loop only adds or overwrites entries and games no longer in the
    // store would otherwise remain.
    mDeviceDownloadInfo.clear();
    const nlohmann::json downloads = value(SharedObjectVariables::DICTIONARY);
    if (downloads.is_object()) {
        for (const auto& [gameId, entry] : downloads.items()) {
            mDeviceDownloadInfo[gameId] = boolOf(entry);
        }
    }
    mDevice = boolOf(value(SharedObjectVariables::DEVICE_DECT));
    mFirstInstallation = boolOf(value(SharedObjectVariables::FIRST_INSTALLATION));
    mFacebookRegRequired = boolOf(value(SharedObjectVariables::FB_INSTALLATION));
    mUserEmail = textOf(value(SharedObjectVariables::USER_EMAIL));
    mPassword = storedText(SharedObjectVariables::USER_PWD);
    mUserName = textOf(value(SharedObjectVariables::USER_NAME));
    mNickName = textOf(value(SharedObjectVariables::NICKNAME));

    const std::string serviceURL = textOf(value(SharedObjectVariables::SERVICE_URL));
    if (!serviceURL.empty()) {
        mServiceURL = serviceURL;
    }
    setDeviceID(textOf(value(SharedObjectVariables::DEVICE_ID)));

    // Only a complete email account logs in by itself here. With email and password stored but
    // FIRST_INSTALLATION missing, the flag reads false and no login goes out. The check stands
    // last so that all members are loaded before the command is dispatched.
    if (mLoginTypeAction == LoginTypeAction::EMAIL_PWD && !mUserEmail.empty() &&
        !mPassword.empty() && mFirstInstallation) {
        mInitiateLogin->dispatch();
    }
}

// A null result clears the login type, so no type of an earlier login remains.
void UserModel::setLoggedIn(std::shared_ptr<loginService::vo::LoggedInVO> vo) {
    mLoginType = vo ? vo->loginType() : std::string();
}

// Turns the lobby to the guest account of the device just registered: first the store, then the
// members, then the login. A social user gets two login requests, one from reInitiateLogin under
// the old type and one at the end as guest.
void UserModel::registrationComplete(std::shared_ptr<service::vo::RegistrationResponseVO> vo) {
    if (!vo) {
        return;
    }
    // A social user is logged in under that type before the store turns to the guest account.
    if (textOf(store()->value(SharedObjectVariables::REGISTRATION_TYPE)) ==
        LoginTypeAction::FACEBOOK) {
        // The "0" is merely passed on to exitGameEmergency, and only if a game is running;
        // otherwise it has no effect.
        reInitiateLogin("0");
    }
    const std::string deviceId = vo->deviceID();
    auto plain = store();
    plain->set(SharedObjectVariables::DEVICE_ID, deviceId);
    plain->set(SharedObjectVariables::REGISTRATION_TYPE, LoginTypeAction::DEVICE_ID);
    plain->set(SharedObjectVariables::DEVICE_ID_REGISTERED, true);
    mIsDeviceRegistered = true;
    plain->flush();

    mLoginTypeAction = LoginTypeAction::DEVICE_ID;
    mPassword.clear();
    resetDeviceId();
    setDeviceID(deviceId);
    // A guest has no name of their own, so the device id serves as the user name.
    mUserName = deviceId;
    // Set in the member only; setTodayDate would write it to the store too.
    mTodayDate = 0;
    initiateUserWithGuestAccount();
}

void UserModel::initiateUserWithGuestAccount() {
    mInitiateLogin->dispatch();
}

// Records an email account in the members and both stores. With isLoginIn true it ends there and
// the caller sees to the login; with false the user is marked as newly registered and the login is
// dispatched, after the stores have been written.
void UserModel::registerUserWithEmailPassword(std::shared_ptr<view::vo::RegistrationVO> vo,
                                              bool isLoginIn) {
    if (!vo) {
        return;
    }
    mLoginTypeAction = LoginTypeAction::EMAIL_PWD;
    mPassword = vo->password();
    mUserEmail = vo->email();
    mUserName = vo->username();

    // The password must go to the protected store directly. Put into the plain one, it would lose
    // to an older password already kept there when moveSecretsToProtectedStore next runs.
    auto secret = protectedStore();
    secret->set(SharedObjectVariables::USER_PWD, mPassword);
    secret->flush();
    auto plain = store();
    plain->set(SharedObjectVariables::REGISTRATION_TYPE, mLoginTypeAction);
    plain->set(SharedObjectVariables::USER_EMAIL, mUserEmail);
    plain->set(SharedObjectVariables::USER_NAME, mUserName);
    plain->flush();

    if (!isLoginIn) {
        mUserRegisteredWithEmail = true;
        mInitiateLogin->dispatch();
    }
}

// Logs in again with the identity the members hold now. State tied to the old session, such as the
// current levels by game, is dropped first, while the stores are left alone. The error code serves
// only to tell a running game why it is being closed.
void UserModel::reInitiateLogin(const std::string& errorCode) {
    resetVariablesAfterLogin.dispatch();
    mReLogin = true;
    mProfileViewUpdated = false;
    mCurrentLevelGameByGameIdDict.clear();
    // The running game goes before the login command runs.
    if (mIsUserPlaying) {
        exitGameEmergency.dispatch(errorCode);
    }
    mInitiateLogin->dispatch();
}

void UserModel::logOutComplete() {
    mHasFacebookUserDataUpdated = false;
    mUserFacebookFriends = 0;
    mFriendsList.clear();
    mUserGamePreferences.clear();

    mLoginTypeAction = textOf(store()->value(SharedObjectVariables::PREVIOUS_LOGIN_TYPE));
    // The device login is kept as no type at all. A previous type of DEVICE_ID ends as an empty
    // member and a removed key, while a previous EMAIL_PWD stays in the member and is written back
    // as the registration type.
    if (mLoginTypeAction == LoginTypeAction::DEVICE_ID) {
        mLoginTypeAction.clear();
    }
    auto plain = store();
    plain->set(SharedObjectVariables::FACEBOOK_ID, "");
    if (mLoginTypeAction.empty()) {
        plain->remove(SharedObjectVariables::REGISTRATION_TYPE);
    } else {
        plain->set(SharedObjectVariables::REGISTRATION_TYPE, mLoginTypeAction);
    }
    plain->flush();
}

void UserModel::startRegistrationProcess() {
    mIsDeviceRegistered = false;
    // Before the context is initialized only the flag changes; the wish to open the window is not
    // remembered here.
    if (mContextInitialized) {
        openRegistrationWindow.dispatch("default");
    }
}

std::string UserModel::deviceID() const {
    // The id is read from the store on first use and then kept in the member. While the store has
    // none either, the member stays empty and each call looks again.
    if (mDeviceID.empty()) {
        mDeviceID = textOf(store()->value(SharedObjectVariables::DEVICE_ID));
    }
    return mDeviceID;
}

void UserModel::setDeviceID(std::string id) {
    if (id != mDeviceID) {
        mDeviceID = std::move(id);
    }
}

void UserModel::setUToken(std::string token) {
    // An unchanged token returns early and saves a write to disk, since setStoredText flushes each
    // time.
    if (token == mUToken) {
        return;
    }
    mUToken = std::move(token);
    setStoredText(SharedObjectVariables::UTOKEN, mUToken);
}

bool UserModel::userEmailLoggedIn() const {
    return mLoginTypeAction == LoginTypeAction::EMAIL_PWD && !mUserEmail.empty() &&
           !mPassword.empty();
}

bool UserModel::userFacebookLoggedIn() const {
    // Unlike the email check above, this one also needs mFirstInstallation; a social id alone does
    // not count as logged in.
    return mLoginTypeAction == LoginTypeAction::FACEBOOK && !mFacebookID.empty() &&
           mFirstInstallation;
}

void UserModel::updateNickName(const std::string& nickName) {
    mNickName = nickName;
    // Goes to disk with the next commit of the store, or when the model goes.
    mUncommittedNickName = store();
    mUncommittedNickName->set(SharedObjectVariables::NICKNAME, mNickName);
}

void UserModel::setDevice(bool value) {
    mDevice = value;
    auto plain = store();
    plain->set(SharedObjectVariables::DEVICE_DECT, value);
    plain->flush();
}

void UserModel::setTodayDate(double value) {
    mTodayDate = value;
    auto plain = store();
    // JSON has no NaN, so an unknown date is stored as null, which realOf turns back into NaN when
    // loadUserData reads it.
    plain->set(SharedObjectVariables::TODAYS_DATE,
               std::isnan(value) ? nlohmann::json() : nlohmann::json(value));
    plain->flush();
}

void UserModel::updateUserLastSession(const std::string& lastTimeSession,
                                      const std::string& lastDateSession) {
    mLastTimeSession = lastTimeSession;
    mLastDateSession = lastDateSession;
}

std::string UserModel::getLastSessionInfo() const {
    // With neither part known the answer is empty text instead of a lone ", ". A date of "03/05"
    // and a time of "10:15" give "03/05, 10:15".
    if (mLastDateSession.empty() && mLastTimeSession.empty()) {
        return {};
    }
    return mLastDateSession + ", " + mLastTimeSession;
}

void UserModel::saveSounds(bool lobbySounds) {
    mLobbySounds = lobbySounds;
    auto plain = store();
    // The double braces build an object, such as {"lobbySounds": true}, rather than a bare
    // boolean.
    plain->set(SharedObjectVariables::SOUNDS_OPTIONS, {{"lobbySounds", lobbySounds}});
    plain->flush();
}

// ---- server events ----

void UserModel::processEvent(const pugi::xml_node& response) {
    // The messages are gathered first and handled after the walk, because handling one may
    // dispatch a command, which should not run in the middle of the search.
    std::vector<pugi::xml_node> events;
    auto collect = [&events](const pugi::xml_node& message) {
        // A message without a type attribute reads as empty text here and is passed over.
        if (std::string_view(message.attribute("type").as_string()) == "Events") {
            events.push_back(message);
        }
    };
    // The node handed in may itself be the message.
    if (response.type() == pugi::node_element && std::string_view(response.name()) == "message") {
        collect(response);
    }
    service::reply::each(response, "message", collect);
    for (const auto& message : events) {
        processKeepAliveService(message);
    }
}

void UserModel::processKeepAliveService(const pugi::xml_node& message) {
    const pugi::xml_node keepAlive = service::reply::first(message, "keepAlive");
    if (!keepAlive) {
        return;
    }
    const std::string_view doRequest = keepAlive.attribute("doRequest").as_string();
    std::vector<std::string> names;
    service::reply::each(message, "actions", [&names](const pugi::xml_node& node) {
        names.emplace_back(node.attribute("name").as_string());
    });
    // Both conditions must hold: at least one action, and doRequest spelled exactly "true". A
    // missing attribute or a value such as "1" leaves the actions unprocessed.
    if (!names.empty() && doRequest == "true") {
        setActionToProcess(std::move(names));
    }
}

void UserModel::setActionToProcess(std::vector<std::string> actions) {
    // The new list replaces the old one and is in place before the dispatch, so the command can
    // find it. An empty list just clears what was there, without a signal.
    mActionToProcess = std::move(actions);
    if (!mActionToProcess.empty()) {
        mExecuteEvents->dispatch();
    }
}

void UserModel::setNotificationListIds(std::vector<std::string> ids) {
    // Follows the same pattern as setActionToProcess: replace first, then signal only if there is
    // something to look at.
    mNotificationListIds = std::move(ids);
    if (!mNotificationListIds.empty()) {
        mTestForInboxNotification->dispatch();
    }
}

// ---- downloads ----

bool UserModel::isAssetDownloaded(const std::string& id) const {
    return mDeviceDownloadInfo.contains(id);
}

void UserModel::addDownloadedAsset(const std::string& gameId) {
    mDeviceDownloadInfo[gameId] = true;
    auto plain = store();
    // The whole map is written each time, because DICTIONARY holds one object for all games;
    // loadUserData reads it back entry by entry.
    plain->set(SharedObjectVariables::DICTIONARY, nlohmann::json(mDeviceDownloadInfo));
    plain->flush();
}

void UserModel::setFiles(std::map<std::string, std::string> files) {
    mFiles = std::move(files);
    auto plain = store();
    // The dereference relies on the assignment above having filled the optional; setFilesVersion
    // does the same with the version.
    plain->set(SharedObjectVariables::FILES_ARRAY, nlohmann::json(*mFiles));
    plain->flush();
}

void UserModel::setFilesVersion(std::string version) {
    mFilesVersion = std::move(version);
    auto plain = store();
    plain->set(SharedObjectVariables::FILES_VERSION, *mFilesVersion);
    plain->flush();
}

// ---- login flow flags ----

void UserModel::setFirstInstallation(bool value) {
    // This flag does more than its own bookkeeping: loadUserData needs it for the automatic email
    // login, and userFacebookLoggedIn for its answer.
    mFirstInstallation = value;
    auto plain = store();
    plain->set(SharedObjectVariables::FIRST_INSTALLATION, value);
    plain->flush();
}

void UserModel::setFacebookRegRequired(bool value) {
    mFacebookRegRequired = value;
    auto plain = store();
    plain->set(SharedObjectVariables::FB_INSTALLATION, value);
    plain->flush();
}

void UserModel::setFirstCallReceived(bool value) {
    mFirstCallReceived = value;
    // Each call with true sends the signal, even if the flag was already set; a call with false
    // resets the flag silently.
    if (value) {
        firsCallReceivedSignal.dispatch();
    }
}

void UserModel::setAppVersionUpdateObligatory(bool value) {
    mAppVersionUpdateObligatory = value;
    // Before the context is initialized only the flag is kept, and no exit is sent later from
    // here. Unlike reInitiateLogin, this does not ask whether a game is running.
    if (value && mContextInitialized) {
        exitGameEmergency.dispatch("60509");
    }
}

}  // namespace kx7::zorvek::lobbyCore::model
