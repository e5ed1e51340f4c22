#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/net/IService.hpp"

namespace kx7::zorvek::lobbyCore::model {
class UserModel;
}

namespace kx7::zorvek::lobbyCore::service {

// What the lobby's economy services share: the "ExecuteXml" envelope with the user's token,
// listening to the transport only while a request of their own is unanswered, the masked log
// lines, and the error report under the service's name. A subclass writes its body and reads
// its own good replies.
class LobbyActionService {
  public:
    LobbyActionService(platform::inject::Injector& in, const char* actionType,
                       const char* sourceName);
    virtual ~LobbyActionService() = default;
    LobbyActionService(const LobbyActionService&) = delete;
    LobbyActionService& operator=(const LobbyActionService&) = delete;

    bool listening() const { return mReplies.listening(); }

  protected:
    // root > xmlElement > action (uToken, actionType, UserId "0", lang "en-GB", vers) with the
    // trailer after messages; withToken false leaves uToken out.
    LobbyRequest request(const char* root = "ExecuteXml", Trailer trailer = Trailer::T3,
                         bool withToken = true) const;
    void send(const LobbyRequest& request, const char* path = "/ExecuteXML");
    // A reply of this action that passed the error test.
    virtual void handle(const pugi::xml_document& reply) = 0;
    // The full test by default; some actions look at hasError alone.
    virtual bool isError(const pugi::xml_document& reply) const;
    // After an error reply went to the error routing.
    virtual void failed(const std::string& code) { (void)code; }
    void processEvent(const pugi::xml_document& reply);

    model::UserModel& user() const { return *mUserModel; }
    platform::inject::Logger& logger() const { return *mLogger; }

  private:
    void onReply(const std::string& body);

    const char* mActionType;
    const char* mSourceName;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<signal::ServiceErrorCodeSignal> mErrorCode;
    std::shared_ptr<platform::inject::Logger> mLogger;
    LobbyReplyListener mReplies;
};

}  // namespace kx7::zorvek::lobbyCore::service
