#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::model {
class UserModel;
}

namespace kx7::zorvek::lobbyCore::service {

// Sends "KeepAlive" every 15 s while it runs. Three keep-alives in a row without an answer
// raise the not-answering state; the next reply of any kind clears it. The replies carry the
// server's requests to run actions.
class KeepAliveService final : public IKeepAliveService {
  public:
    static constexpr const char* ACTION_TYPE = "KeepAlive";
    static constexpr const char* PATH = "/ExecuteXML";
    static constexpr std::int64_t INTERVAL_MS = 15000;
    // Unanswered keep-alives that make the server count as not answering.
    static constexpr std::int64_t UNANSWERED_LIMIT = 3;

    explicit KeepAliveService(platform::inject::Injector& in);
    ~KeepAliveService() override;

    void requestKeepAlive() override;
    void initialize() override;
    void startRequestingKeepAlive() override;
    void stopKeepAliveTimer() override;

    // The complete request, with the user token held now.
    std::shared_ptr<pugi::xml_document> messageDraft() const;

    bool serverError() const { return mServerError; }
    bool hasServiceStoped() const { return mHasServiceStoped; }
    unsigned sentRequests() const { return mSentRequests; }
    unsigned receivedRequests() const { return mReceivedRequests; }

  private:
    void setServerError(bool value);
    void onTick();
    void onReply(const std::string& body);

    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<signal::KeepAliveResponseNotReceived> mResponseNotReceived;
    std::shared_ptr<signal::ServiceErrorCodeSignal> mErrorCode;
    std::shared_ptr<platform::inject::Logger> mLogger;
    LobbyReplyListener mReplies;
    platform::core::ScopedConnection mServiceErrorListener;
    platform::signals::ScopedConnection mResetListener;

    std::unique_ptr<platform::core::Timer> mKeepAliveTimer;
    bool mHasServiceStoped = true;
    bool mServerError = false;
    unsigned mSentRequests = 0;
    unsigned mReceivedRequests = 0;
};

}  // namespace kx7::zorvek::lobbyCore::service
