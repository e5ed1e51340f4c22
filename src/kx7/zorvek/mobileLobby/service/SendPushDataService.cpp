/*
 * Sends a push token and platform name to the server and handles the reply. saveToken stores both
 * values, messageDraft builds the request from them and the model's current uToken, and mReplies
 * passes reply bodies to onReply. Each request noted with requestSent is matched by replyCounted
 * once its reply has been handled, whether or not that reply is an error.
 */
#include "kx7/zorvek/mobileLobby/service/SendPushDataService.hpp"

#include <string_view>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::mobileLobby::service {

namespace lsv = lobbyCore::service;

SendPushDataService::SendPushDataService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<lobbyCore::model::UserModel>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mReplies([this](const std::string& body) { onReply(body); }) {
    // The reply handler uses the model and the logger, so both are set up before the transport is
    // attached.
    mReplies.setService(in.getInstance<vuvizodizav::net::IService>());
}

// The uToken is read on each call, so a draft made before login lacks the one that login brings.
// The push values are empty until saveToken has run.
std::shared_ptr<pugi::xml_document> SendPushDataService::messageDraft() const {
    lsv::LobbyRequest request = lsv::makeLobbyRequest("ExecuteXml",
                                                      {{"lang", "en-GB"},
                                                       {"actionType", ACTION_TYPE},
                                                       {"uToken", mUserModel->uToken()},
                                                       {"vers", lsv::VersionModel::VERSION}},
                                                      lsv::Trailer::T1);
    pugi::xml_node data = request.main.append_child("SendPushDataMessage");
    data.append_attribute("deviceToken") = mToken.c_str();
    data.append_attribute("platform") = mOs.c_str();
    return request.doc;
}

void SendPushDataService::saveToken(const std::string& token, const std::string& os) {
    mToken = token;
    mOs = os;
    // The values are stored even without a transport, but nothing sends them later; saveToken has
    // to be called again.
    if (!mReplies.service()) {
        return;
    }
    auto doc = messageDraft();
    mLogger->debug("SendPushDataService request: {0}",
                   {lsv::maskedForLog(platform::core::Xml::serialize(*doc))});
    // Noted before the send, so a reply that arrives during the call already finds its request.
    mReplies.requestSent();
    mReplies.service()->send(std::make_shared<vuvizodizav::net::Message>(doc), PATH);
}

void SendPushDataService::onReply(const std::string& body) {
    pugi::xml_document reply;
    // A body that parseFor turns down leaves the count alone, as it does not answer this request.
    if (!lsv::reply::parseFor(reply, body, ACTION_TYPE, "SendPushDataService")) {
        return;
    }
    mLogger->debug("SendPushDataService reply: {0}", {lsv::maskedForLog(body)});
    if (lsv::reply::hasErrorFull(reply)) {
        mLogger->error("SendPushDataService: error {0}", {lsv::reply::errorCode(reply)});
        const pugi::xml_node info = lsv::reply::first(reply, "playerInfo");
        // Only the exact text "true" sets the flag; a missing attribute reads as empty and does
        // not.
        if (info && std::string_view(info.attribute("firstCall").value()) == "true") {
            mUserModel->setFirstCallError(true);
        }
    }
    mReplies.replyCounted();
}

}  // namespace kx7::zorvek::mobileLobby::service
