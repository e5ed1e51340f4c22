#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::zorvek::lobbyCore::model {
class UserModel;
}

namespace kx7::zorvek::mobileLobby::service {

// Sends the device's push token and platform to the server ("SendPushData"). An error reply is
// only logged, apart from the first-call flag it may carry; it is not repeated.
class SendPushDataService final {
  public:
    static constexpr const char* ACTION_TYPE = "SendPushData";
    static constexpr const char* PATH = "/ExecuteXML";

    explicit SendPushDataService(platform::inject::Injector& in);

    void saveToken(const std::string& token, const std::string& os);
    std::shared_ptr<pugi::xml_document> messageDraft() const;

  private:
    void onReply(const std::string& body);

    std::shared_ptr<lobbyCore::model::UserModel> mUserModel;
    std::shared_ptr<platform::inject::Logger> mLogger;
    std::string mToken;
    std::string mOs;
    lobbyCore::service::LobbyReplyListener mReplies;
};

}  // namespace kx7::zorvek::mobileLobby::service
