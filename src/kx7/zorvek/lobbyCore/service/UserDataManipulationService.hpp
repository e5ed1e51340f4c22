#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::model {
class GameSettingsModel;
class AppSettingsModel;
class UserModel;
}  // namespace kx7::zorvek::lobbyCore::model

namespace kx7::zorvek::lobbyCore::service {

// "UserDataManipulation": sends only what changed, each setting as its own option with the
// model's current value. It listens to the transport only while a request is unanswered; an
// error reply goes to the error-code handling, a good one passes its server events on.
// Nickname saves go one at a time, so that the server keeps the last one the player saved: a
// save made while another is unanswered waits, replacing any save already waiting, and goes
// out when the one before is answered or has failed.
class UserDataManipulationService final : public IUserDataManipulationService {
  public:
    static constexpr const char* ACTION_TYPE = "UserDataManipulation";
    static constexpr const char* PATH = "/ExecuteXML";

    explicit UserDataManipulationService(platform::inject::Injector& in);

    void initialize() override {}
    void saveGameSettings(const model::vo::GameSettingsVO& mask) override;
    void saveAppSettings(const model::vo::AppSettingsVO& mask) override;
    void connectToFacebook(const std::string& facebookUserId,
                           const std::string& facebookAccessToken) override;
    void saveUserPreference(const nlohmann::json& preference) override;
    void saveNickName() override;

    // The requests as they are sent.
    std::shared_ptr<pugi::xml_document> gameSettingsDraft(
        const model::vo::GameSettingsVO& mask) const;
    std::shared_ptr<pugi::xml_document> appSettingsDraft(
        const model::vo::AppSettingsVO& mask) const;
    std::shared_ptr<pugi::xml_document> preferenceDraft(const nlohmann::json& preference) const;
    std::shared_ptr<pugi::xml_document> facebookDraft(const std::string& facebookUserId,
                                                      const std::string& facebookAccessToken) const;
    std::shared_ptr<pugi::xml_document> nickNameDraft() const;

    unsigned sent() const { return mReplies.sent(); }
    unsigned received() const { return mReplies.received(); }
    bool listening() const { return mReplies.listening(); }
    bool nickNameInFlight() const { return mNickName.inFlight; }
    bool nickNameWaiting() const { return mNickName.waiting != nullptr; }

  private:
    struct Draft {
        std::shared_ptr<pugi::xml_document> doc;
        pugi::xml_node request;
    };
    // The envelope down to the request element of a userMessage of type.
    Draft draft(const char* messageType, bool withLang) const;
    // The personal-settings root of a settings message.
    Draft settingsDraft(pugi::xml_node& root) const;
    // The message as sent, or null when there is no transport.
    std::shared_ptr<vuvizodizav::net::Message> send(const std::shared_ptr<pugi::xml_document>& doc);
    void onReply(const std::string& body);
    void sendNickName(const std::shared_ptr<pugi::xml_document>& doc);
    // The unanswered nickname save is over: the waiting one, if any, goes out.
    void nickNameDone();
    void onTransportFailure(platform::core::Event& event, bool givenUp);

    std::shared_ptr<model::GameSettingsModel> mGameSettings;
    std::shared_ptr<model::AppSettingsModel> mAppSettings;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<platform::inject::Logger> mLogger;
    std::shared_ptr<signal::ServiceErrorCodeSignal> mErrorCode;
    LobbyReplyListener mReplies;
    struct NickNameSaves {
        bool inFlight = false;
        // The transport's id of the unanswered save; "" when it stamps none.
        std::string msgId;
        // Its transfer broke: the transport would send it again by itself.
        bool failed = false;
        std::shared_ptr<pugi::xml_document> waiting;
    } mNickName;
    platform::core::ScopedConnection mFailureListener;
    platform::core::ScopedConnection mGivenUpListener;
};

}  // namespace kx7::zorvek::lobbyCore::service
