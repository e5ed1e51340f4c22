/*
 * Declares an inbox client whose two requests return nothing: the answers arrive later through the
 * user model and the signals held here. Each request and its reply are tied together only by the
 * action type, and the reply listener member connects the transport to onReply().
 */
#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/InboxSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::zorvek::lobbyCore::model {
class UserModel;
}

namespace kx7::zorvek::lobbyCore::service {

// The server's inbox: the list of due notices, then one notice at a time.
class GetNotificationService final : public IGetNotificationService {
  public:
    // Serves twice: as the actionType of the request and as the value onReply() compares with the
    // reply, so both sides change together.
    static constexpr const char* LIST_ACTION = "GetNotificationList";
    static constexpr const char* NOTICE_ACTION = "GetNotification";
    static constexpr const char* PATH = "/ExecuteXml";

    explicit GetNotificationService(platform::inject::Injector& in);

    void initialize() override {}
    void requestNotificationList() override;
    void requestNotificationFormList(const std::string& id) override;

    // The complete request; id "" leaves the notice element without one (the list's).
    std::shared_ptr<pugi::xml_document> messageDraft(const char* actionType,
                                                     const std::string& id) const;
    bool listening() const { return mReplies.listening(); }

  private:
    void send(const char* actionType, const std::string& id);
    void onReply(const std::string& body);
    void takeList(const pugi::xml_document& reply);
    // Dispatches the notice, or logs why it could not be read and leaves the signal alone.
    void takeNotice(const pugi::xml_document& reply);

    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<signal::NotificationInformationReceived> mReceived;
    std::shared_ptr<signal::ServiceErrorCodeSignal> mErrorCode;
    std::shared_ptr<platform::inject::Logger> mLogger;
    // Its handler captures this object and uses the members above. Being declared last, it is
    // destroyed first, while they still exist.
    LobbyReplyListener mReplies;
};

}  // namespace kx7::zorvek::lobbyCore::service
