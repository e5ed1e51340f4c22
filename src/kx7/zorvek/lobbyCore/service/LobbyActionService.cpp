/*
 * Carries one request and its reply for a subclass. The subclass gets a draft from request,
 * appends its body to the draft's main node and passes it to send. Replies enter through onReply,
 * which ends in either failed or handle, never both. Log lines with request or reply text go
 * through the masking helper first.
 */
#include "kx7/zorvek/lobbyCore/service/LobbyActionService.hpp"

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

LobbyActionService::LobbyActionService(platform::inject::Injector& in, const char* actionType,
                                       const char* sourceName)
    : mActionType(actionType),
      mSourceName(sourceName),
      mUserModel(in.getInstance<model::UserModel>()),
      mErrorCode(in.getInstance<signal::ServiceErrorCodeSignal>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mReplies([this](const std::string& body) { onReply(body); }) {
    mReplies.setService(in.getInstance<vuvizodizav::net::IService>());
}

LobbyRequest LobbyActionService::request(const char* root, Trailer trailer, bool withToken) const {
    // The token is read when the draft is built, so a draft kept for later still carries the old
    // one.
    if (withToken) {
        return makeLobbyRequest(root,
                                {{"uToken", mUserModel->uToken()},
                                 {"actionType", mActionType},
                                 {"UserId", "0"},
                                 {"lang", "en-GB"},
                                 {"vers", VersionModel::VERSION}},
                                trailer);
    }
    return makeLobbyRequest(root,
                            {{"actionType", mActionType},
                             {"UserId", "0"},
                             {"lang", "en-GB"},
                             {"vers", VersionModel::VERSION}},
                            trailer);
}

void LobbyActionService::send(const LobbyRequest& request, const char* path) {
    // Without a transport the request is dropped with a warning and not noted as sent, so no reply
    // is awaited for it.
    if (!mReplies.service()) {
        mLogger->warn("{0}: no transport to send on", {mSourceName});
        return;
    }
    mLogger->debug("{0} request: {1}",
                   {mSourceName, maskedForLog(platform::core::Xml::serialize(*request.doc))});
    // Noted before the post, so a reply delivered while send is still running finds its request
    // already recorded.
    mReplies.requestSent();
    mReplies.service()->send(std::make_shared<vuvizodizav::net::Message>(request.doc), path);
}

bool LobbyActionService::isError(const pugi::xml_document& reply) const {
    return reply::hasErrorFull(reply);
}

void LobbyActionService::processEvent(const pugi::xml_document& reply) {
    mUserModel->processEvent(reply);
}

void LobbyActionService::onReply(const std::string& body) {
    pugi::xml_document reply;
    // A body that parseFor refuses is neither counted nor handled, so the pending request stays
    // open.
    if (!reply::parseFor(reply, body, mActionType, mSourceName)) {
        return;
    }
    // Counted first: what a reply sets off may send the next request of this action.
    mReplies.replyCounted();
    mLogger->debug("{0} reply: {1}", {mSourceName, maskedForLog(body)});
    if (isError(reply)) {
        const std::string code = reply::errorCode(reply);
        // The shared error routing hears of the code before the subclass does, and the return
        // keeps error replies away from handle.
        mErrorCode->dispatch(std::make_shared<signal::vo::HandleErrorCodeVO>(code, mSourceName));
        failed(code);
        return;
    }
    handle(reply);
}

}  // namespace kx7::zorvek::lobbyCore::service
