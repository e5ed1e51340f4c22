/*
 * Runs a repeating timer that posts keep-alives and judges the server by the gap between two
 * counters, requests sent and replies received. initialize creates the timer and must come before
 * startRequestingKeepAlive, which does nothing without one. Each tick sends first and then checks
 * the gap; onReply closes the gap, passes server events to the user model and stops the timer on
 * an error reply. The user model's reset signal stops the timer too.
 */
#include "kx7/zorvek/lobbyCore/service/KeepAliveService.hpp"

#include <exception>
#include <string_view>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "platform/core/Log.hpp"
#include "vuvizodizav/events/ServiceErrorEvent.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

KeepAliveService::KeepAliveService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<model::UserModel>()),
      mResponseNotReceived(in.getInstance<signal::KeepAliveResponseNotReceived>()),
      mErrorCode(in.getInstance<signal::ServiceErrorCodeSignal>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mReplies([this](const std::string& body) { onReply(body); }) {
    mReplies.setService(in.getInstance<vuvizodizav::net::IService>());
}

KeepAliveService::~KeepAliveService() = default;

std::shared_ptr<pugi::xml_document> KeepAliveService::messageDraft() const {
    LobbyRequest request = makeLobbyRequest("ExecuteXml",
                                            {{"lang", "en-GB"},
                                             {"actionType", ACTION_TYPE},
                                             {"uToken", mUserModel->uToken()},
                                             {"vers", VersionModel::VERSION}},
                                            Trailer::T1);
    pugi::xml_node keepAlive = request.main.append_child("keepAlive");
    keepAlive.append_attribute("doRequest") = "false";
    keepAlive.append_attribute("action") = "Unknown";
    return request.doc;
}

void KeepAliveService::requestKeepAlive() {
    const auto& transport = mReplies.service();
    // Returning before the counter rises means that a missing transport never counts as an
    // unanswered server.
    if (!transport) {
        return;
    }
    mReplies.listenForGood();
    // This method runs on every tick, so the check keeps a single error listener instead of adding
    // one per request.
    if (!mServiceErrorListener.connected()) {
        mServiceErrorListener = transport->addEventListener(
            vuvizodizav::events::ServiceErrorEvent::SERVICE_ERROR,
            [this](platform::core::Event& e) {
                const auto* error = dynamic_cast<vuvizodizav::events::ServiceErrorEvent*>(&e);
                mLogger->debug("KeepAliveService transport error: {0}",
                               {error ? error->text : std::string()});
            });
    }
    auto doc = messageDraft();
    // Counted before the post, and the catch below leaves it counted, which is how a refused post
    // widens the gap.
    ++mSentRequests;
    mLogger->debug("KeepAliveService request at {0}, sent {1}",
                   {localClockText(), std::to_string(mSentRequests)});
    try {
        transport->send(std::make_shared<vuvizodizav::net::Message>(doc), PATH);
    } catch (const std::exception& e) {
        // Sent from a timer: a refused post counts as unanswered instead of ending the loop.
        mLogger->debug("KeepAliveService: the request was not sent: {0}", {e.what()});
    }
}

void KeepAliveService::initialize() {
    // A repeated call stops the old timer and replaces it; the new one stays idle until
    // startRequestingKeepAlive.
    if (mKeepAliveTimer) {
        mKeepAliveTimer->stop();
    }
    mKeepAliveTimer = std::make_unique<platform::core::Timer>(platform::core::Timebase::scheduler(),
                                                              INTERVAL_MS, 0);
    mKeepAliveTimer->onTick = [this] { onTick(); };
    if (!mResetListener.connected()) {
        // The user model is a singleton of the same context; the scoped connection ends the
        // listener with this service.
        mResetListener = mUserModel->resetVariablesAfterLogin.add([this] { stopKeepAliveTimer(); });
    }
}

void KeepAliveService::startRequestingKeepAlive() {
    if (!mKeepAliveTimer) {
        return;
    }
    // Nothing is sent here; the first request goes out on the timer's first tick. Both counters
    // restart at zero, but a raised not-answering state stays until a reply clears it.
    mHasServiceStoped = false;
    mKeepAliveTimer->reset();
    mKeepAliveTimer->start();
    mSentRequests = 0;
    mReceivedRequests = 0;
    mLogger->debug("KeepAliveService started at {0}", {localClockText()});
}

void KeepAliveService::stopKeepAliveTimer() {
    if (!mKeepAliveTimer) {
        return;
    }
    // The flag also silences onReply: an error reply that arrives after the stop is logged and
    // counted but not reported.
    mHasServiceStoped = true;
    mKeepAliveTimer->reset();
    mLogger->debug("KeepAliveService stopped at {0}", {localClockText()});
}

void KeepAliveService::setServerError(bool value) {
    // Listeners hear only changes, so further unanswered ticks do not dispatch the signal again.
    if (mServerError == value) {
        return;
    }
    mServerError = value;
    mResponseNotReceived->dispatch(value);
}

void KeepAliveService::onTick() {
    // The request just sent is already part of the gap. With no replies, the third tick has sent 3
    // and received 0, so the gap of 3 reaches the limit.
    requestKeepAlive();
    // Signed: a reply to a keep-alive sent before a restart may put received above sent.
    const std::int64_t unanswered =
        static_cast<std::int64_t>(mSentRequests) - static_cast<std::int64_t>(mReceivedRequests);
    if (unanswered >= UNANSWERED_LIMIT) {
        if (!mServerError) {
            mLogger->debug("KeepAliveService: {0} keep-alives unanswered",
                           {std::to_string(unanswered)});
        }
        setServerError(true);
    }
}

void KeepAliveService::onReply(const std::string& body) {
    pugi::xml_document reply;
    if (!reply::parseFor(reply, body, ACTION_TYPE, "KeepAliveService")) {
        return;
    }
    mLogger->debug("KeepAliveService reply at {0}, received {1}",
                   {localClockText(), std::to_string(mReceivedRequests + 1)});

    if (reply::hasErrorFull(reply)) {
        mLogger->debug("KeepAliveService error reply: {0}", {maskedForLog(body)});
        if (!mHasServiceStoped) {
            // Stopping first sets the flag tested above, so only one error is reported per run,
            // even if several error replies are on their way.
            stopKeepAliveTimer();
            auto vo = std::make_shared<signal::vo::HandleErrorCodeVO>("", "");
            vo->setErrorCode(reply::errorCode(reply));
            vo->setSourceName(model::enum_::ServiceSourceName::SSN_KeepAliveService);
            mErrorCode->dispatch(vo);
        }
    } else {
        // The Main message holds the first keepAlive; the Events message's is the second.
        const std::vector<pugi::xml_node> keepAlives = reply::all(reply, "keepAlive");
        const pugi::xml_node events = keepAlives.size() >= 2 ? keepAlives[1] : pugi::xml_node();
        // An empty node tests false, so a reply with fewer than two keepAlive elements triggers no
        // event processing.
        if (events && std::string_view(events.attribute("doRequest").value()) == "true") {
            mUserModel->processEvent(reply);
        }
    }

    // Error replies count as answers too, since the server did respond.
    ++mReceivedRequests;
    if (mServerError) {
        // Both counters restart, or the old backlog would raise the state again: with 5 sent and 1
        // received, the next tick would give 6 - 1 = 5, still over the limit.
        mSentRequests = 0;
        mReceivedRequests = 0;
        setServerError(false);
    }
}

}  // namespace kx7::zorvek::lobbyCore::service
