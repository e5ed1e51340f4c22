#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::zorvek::lobbyCore::model {
class UserModel;
}

namespace kx7::zorvek::lobbyCore::service {

// Asks for the lobby's game list after a login and hands the JSON the reply carries to the
// lobby screens.
class LobbyGameListPropertiesService final : public ILobbyGameListService {
  public:
    static constexpr const char* ACTION_TYPE = "LobbyGameList";
    static constexpr const char* PATH = "/ExecuteXML";

    explicit LobbyGameListPropertiesService(platform::inject::Injector& in);

    void initialize() override {}
    void requestLobbyList() override;

    // The complete request, with the user token held now.
    std::shared_ptr<pugi::xml_document> messageDraft() const;

    bool listening() const { return mReplies.listening(); }

  private:
    void onReply(const std::string& body);

    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<signal::SetLobbyGameList> mSetLobbyGameList;
    std::shared_ptr<signal::ServiceErrorCodeSignal> mErrorCode;
    std::shared_ptr<platform::inject::Logger> mLogger;
    LobbyReplyListener mReplies;
};

}  // namespace kx7::zorvek::lobbyCore::service
