/*
 * Writes player settings, game preferences, the nickname and the social link to the server as
 * "userMessage" requests, and feeds the replies to the user model or the error signal. Each save
 * builds its document with a draft method and passes it to one common send. Nickname saves are
 * also serialised through mNickName: one is in flight, and at most one newer waits until that one
 * is answered or dropped. Replies and transport failures are matched to it by msgId. Each request
 * counted as sent is counted off again by its reply or by its cancellation.
 */
#include "kx7/zorvek/lobbyCore/service/UserDataManipulationService.hpp"

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/events/ServiceErrorEvent.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace {

// The server's code for settings it stored on another device: the session logs in again.
constexpr std::string_view kUserDataUpdated = "10026";

// One setting is one "option" element; pugixml copies both texts, so callers may pass temporaries.
void option(pugi::xml_node root, const std::string& type, const std::string& value) {
    pugi::xml_node node = root.append_child("option");
    node.append_attribute("type") = type.c_str();
    node.append_attribute("value") = value.c_str();
}

const char* flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

UserDataManipulationService::UserDataManipulationService(platform::inject::Injector& in)
    : mGameSettings(in.getInstance<model::GameSettingsModel>()),
      mAppSettings(in.getInstance<model::AppSettingsModel>()),
      mUserModel(in.getInstance<model::UserModel>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mErrorCode(in.getInstance<signal::ServiceErrorCodeSignal>()),
      mReplies([this](const std::string& body) { onReply(body); }) {
    mReplies.setService(in.getInstance<vuvizodizav::net::IService>());
    // Without a transport there is nothing to listen to, and send refuses each request later on.
    if (const auto& transport = mReplies.service()) {
        using vuvizodizav::events::ServiceErrorEvent;
        // Both events lead to the same handler; the flag tells a failure that the transport will
        // retry from one it has given up.
        mFailureListener = transport->addEventListener(
            ServiceErrorEvent::SERVICE_ERROR,
            [this](platform::core::Event& e) { onTransportFailure(e, false); });
        mGivenUpListener = transport->addEventListener(
            ServiceErrorEvent::SERVICE_RETRY_ERROR,
            [this](platform::core::Event& e) { onTransportFailure(e, true); });
    }
}

// The returned request node is a handle into the document, so it is usable only while the draft's
// doc lives. withLang adds the "lang" field and changes nothing else.
UserDataManipulationService::Draft UserDataManipulationService::draft(const char* messageType,
                                                                      bool withLang) const {
    LobbyRequest request = withLang ? makeLobbyRequest("ExecuteXml",
                                                       {{"uToken", mUserModel->uToken()},
                                                        {"lang", "en-GB"},
                                                        {"actionType", ACTION_TYPE},
                                                        {"vers", VersionModel::VERSION}},
                                                       Trailer::T1)
                                    : makeLobbyRequest("ExecuteXml",
                                                       {{"uToken", mUserModel->uToken()},
                                                        {"actionType", ACTION_TYPE},
                                                        {"vers", VersionModel::VERSION}},
                                                       Trailer::T1);
    pugi::xml_node message = request.main.append_child("userMessage");
    message.append_attribute("type") = messageType;
    return {request.doc, message.append_child("request")};
}

// root is an output: it is pointed at the new element to which the caller adds its options.
UserDataManipulationService::Draft UserDataManipulationService::settingsDraft(
    pugi::xml_node& root) const {
    Draft d = draft("UpdatePersonalSettings", true);
    root = d.request.append_child("personalSettings").append_child("root");
    return d;
}

// The mask picks the settings and the model gives their values: soundFX set in the mask while it
// is off in the model sends "false". A mask with nothing set still yields a complete request, with
// an empty root.
std::shared_ptr<pugi::xml_document> UserDataManipulationService::gameSettingsDraft(
    const model::vo::GameSettingsVO& mask) const {
    pugi::xml_node root;
    Draft d = settingsDraft(root);
    if (mask.backgroundMusic()) {
        option(root, "backgroundMusic", flag(mGameSettings->playerBackgroundMusic()));
    }
    if (mask.followMe()) {
        option(root, "followMeEnabled", flag(mGameSettings->followMeEnabled()));
    }
    if (mask.gestures()) {
        option(root, "gesturesEnabled", flag(mGameSettings->gesturesEnabled()));
    }
    if (mask.soundFX()) {
        option(root, "soundFX", flag(mGameSettings->soundFX()));
    }
    return d.doc;
}

std::shared_ptr<pugi::xml_document> UserDataManipulationService::appSettingsDraft(
    const model::vo::AppSettingsVO& mask) const {
    pugi::xml_node root;
    Draft d = settingsDraft(root);
    const model::AppSettingsModel& app = *mAppSettings;
    if (mask.instructions()) {
        option(root, "instructionsEnabled", flag(app.instructionsEnabled()));
    }
    if (mask.notifications()) {
        option(root, "notificationsEnabled", flag(app.notificationsEnabled()));
    }
    if (mask.wofNotification()) {
        option(root, "wofNotificationsEnabled", flag(app.wofNotificationsEnabled()));
    }
    if (mask.wofTutorialNotification()) {
        option(root, "wofTutorialNotificationsEnabled",
               flag(app.wofTutorialNotificationsEnabled()));
    }
    if (mask.lobbySounds()) {
        option(root, "lobbySoundsEnabled", flag(app.playerLobbySoundsEnabled()));
    }
    // The mask's culture only signals the change by not being empty; the text sent is the model's.
    if (!mask.culture().empty()) {
        option(root, "culture", app.culture());
    }
    return d.doc;
}

std::shared_ptr<pugi::xml_document> UserDataManipulationService::preferenceDraft(
    const nlohmann::json& preference) const {
    pugi::xml_node root;
    Draft d = settingsDraft(root);
    std::string gameId;
    if (const auto id = preference.find("gameId"); id != preference.end()) {
        // dump would put quotes around a string, so a string is taken as it is. Both "12" and 12
        // give "userGamePreference_12"; without a gameId the name ends at the underscore.
        gameId = id->is_string() ? id->get<std::string>() : id->dump();
    }
    // The whole object travels as JSON text inside the attribute; pugixml escapes its quotes when
    // the document is written.
    option(root, "userGamePreference_" + gameId, preference.dump());
    return d.doc;
}

std::shared_ptr<pugi::xml_document> UserDataManipulationService::facebookDraft(
    const std::string& facebookUserId, const std::string& facebookAccessToken) const {
    Draft d = draft("ConnectToFacebook", true);
    d.request.append_child("FacebookUserId").text().set(facebookUserId.c_str());
    d.request.append_child("FacebookAccessToken").text().set(facebookAccessToken.c_str());
    return d.doc;
}

std::shared_ptr<pugi::xml_document> UserDataManipulationService::nickNameDraft() const {
    Draft d = draft("UpdateNickName", false);
    d.request.append_child("NickName").text().set(mUserModel->nickName().c_str());
    return d.doc;
}

void UserDataManipulationService::saveGameSettings(const model::vo::GameSettingsVO& mask) {
    send(gameSettingsDraft(mask));
}

void UserDataManipulationService::saveAppSettings(const model::vo::AppSettingsVO& mask) {
    send(appSettingsDraft(mask));
}

void UserDataManipulationService::connectToFacebook(const std::string& facebookUserId,
                                                    const std::string& facebookAccessToken) {
    send(facebookDraft(facebookUserId, facebookAccessToken));
}

void UserDataManipulationService::saveUserPreference(const nlohmann::json& preference) {
    // Tested before drafting, so that a value which is no object is logged and costs no request.
    if (!preference.is_object()) {
        mLogger->warn("UserDataManipulationService: a game preference is not an object");
        return;
    }
    send(preferenceDraft(preference));
}

void UserDataManipulationService::saveNickName() {
    // Drafted now: the nickname the player has just saved, whenever it goes out.
    std::shared_ptr<pugi::xml_document> doc = nickNameDraft();
    // Three cases follow: send at once, replace a save whose sending failed, or park this one
    // behind the save still in flight.
    if (!mNickName.inFlight) {
        sendNickName(doc);
        return;
    }
    if (mNickName.failed) {
        // The broken one would only be sent again, possibly after this one.
        mReplies.service()->cancelMessage(mNickName.msgId);
        // The cancelled message gets no reply of its own to count, so its earlier requestSent is
        // balanced here.
        mReplies.replyCounted();
        // Cleared before the new send, which fills in the state afresh and may fail to send at
        // all.
        mNickName = {};
        sendNickName(doc);
        return;
    }
    // Overwrites a save already waiting, as only the latest nickname matters. With A in flight,
    // saving B and then C drops B, and C goes out once A is done.
    mNickName.waiting = std::move(doc);
}

// With no transport the state stays untouched, so the nickname does not count as in flight and
// later saves are not held back.
void UserDataManipulationService::sendNickName(const std::shared_ptr<pugi::xml_document>& doc) {
    const std::shared_ptr<vuvizodizav::net::Message> message = send(doc);
    if (!message) {
        return;
    }
    mNickName.inFlight = true;
    mNickName.failed = false;
    // Read after the send, when the transport has had its chance to stamp the id. An empty id
    // stays possible and is treated separately when replies and failures come in.
    mNickName.msgId = message->firstAction().attribute("msgId").value();
}

// The waiting document is taken out first, because the reset would discard it.
void UserDataManipulationService::nickNameDone() {
    std::shared_ptr<pugi::xml_document> next = std::move(mNickName.waiting);
    mNickName = {};
    if (next) {
        sendNickName(next);
    }
}

void UserDataManipulationService::onTransportFailure(platform::core::Event& event, bool givenUp) {
    // Failures matter here for the nickname alone, and without an id they cannot be matched to it.
    if (!mNickName.inFlight || mNickName.msgId.empty()) {
        return;
    }
    // The cast gives null for another event type, and the message data may be missing too; both
    // cases end below.
    const auto* error = dynamic_cast<const vuvizodizav::events::ServiceErrorEvent*>(&event);
    const auto* data = error ? error->messageData() : nullptr;
    if (!data || data->id != mNickName.msgId) {
        return;
    }
    // Waits for the transport's own retry only while nothing newer is parked. If the transport
    // gave up or a newer save waits, the broken message is dropped and the queue moves on.
    if (!givenUp && !mNickName.waiting) {
        // The transport sends it again by itself; a later save replaces it.
        mNickName.failed = true;
        return;
    }
    // Dropped from the transport, so that no resend of it can reach the server after the
    // save that follows.
    mReplies.service()->cancelMessage(mNickName.msgId);
    // Balances the dropped message's requestSent, as no reply will do it.
    mReplies.replyCounted();
    nickNameDone();
}

// Returns the message so that the nickname save can read its id; null means nothing was sent or
// counted.
std::shared_ptr<vuvizodizav::net::Message> UserDataManipulationService::send(
    const std::shared_ptr<pugi::xml_document>& doc) {
    if (!mReplies.service()) {
        mLogger->warn("UserDataManipulationService: no transport to send through");
        return nullptr;
    }
    // Copying, masking and serialising are worth doing only when the line is really logged.
    if (mLogger->enabled(platform::inject::kLogDebug)) {
        // The access token is an element the general masking does not know.
        pugi::xml_document copy;
        // reset makes a deep copy, so masking the token here leaves the outgoing document intact.
        copy.reset(*doc);
        for (pugi::xml_node token : platform::core::Xml::descendants(copy, "FacebookAccessToken")) {
            token.text().set("***");
        }
        mLogger->debug("UserDataManipulationService request: {0}",
                       {maskedForLog(platform::core::Xml::serialize(copy))});
    }
    // Counted ahead of the send, so a reply delivered during it is already expected.
    mReplies.requestSent();
    auto message = std::make_shared<vuvizodizav::net::Message>(doc);
    mReplies.service()->send(message, PATH);
    return message;
}

void UserDataManipulationService::onReply(const std::string& body) {
    pugi::xml_document reply;
    // A body not accepted for this action changes neither the count nor the nickname state.
    if (!reply::parseFor(reply, body, ACTION_TYPE, "UserDataManipulationService")) {
        return;
    }
    if (mLogger->enabled(platform::inject::kLogDebug)) {
        mLogger->debug("UserDataManipulationService reply: {0}", {maskedForLog(body)});
    }
    // A transport that stamps no ids gives no way to tell the replies apart: any one ends the
    // wait.
    bool answersNickName = mNickName.inFlight && mNickName.msgId.empty();
    if (mNickName.inFlight && !answersNickName) {
        // A reply may hold several actions; one with the nickname's id is enough. This is settled
        // before the dispatches below, whose listeners may change mNickName.
        reply::each(reply, "action", [&](const pugi::xml_node& action) {
            answersNickName =
                answersNickName || mNickName.msgId == action.attribute("msgId").value();
        });
    }
    // Counted first: a listener below may send the next request.
    mReplies.replyCounted();
    // Read for good replies as well, since the code for settings updated elsewhere is looked for
    // where no full error is reported.
    const std::string code = reply::errorCode(reply);
    if (reply::hasErrorFull(reply)) {
        mErrorCode->dispatch(std::make_shared<signal::vo::HandleErrorCodeVO>(
            code, model::enum_::ServiceSourceName::SSN_UserDataManipulationService));
    } else {
        // The login is started again before the model reads the reply, which is still processed.
        if (code == kUserDataUpdated) {
            mUserModel->reInitiateLogin();
        }
        mUserModel->processEvent(reply);
    }
    // A refused save is answered all the same: the next one may go.
    if (answersNickName && mNickName.inFlight) {
        // Runs after the dispatches, so a nickname parked by one of their listeners goes out here
        // as well.
        nickNameDone();
    }
}

}  // namespace kx7::zorvek::lobbyCore::service
