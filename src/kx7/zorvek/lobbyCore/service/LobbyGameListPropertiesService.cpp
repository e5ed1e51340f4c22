/*
 * Requests the game list over the shared transport and turns the matching reply into signals.
 * requestLobbyList builds a new document and sends it; the reply comes back through mReplies to
 * onReply, which ignores other actions' replies. A server error goes out as an error-code signal,
 * while a readable list goes out as parsed JSON, after which the user model processes the same
 * reply.
 */
#include "kx7/zorvek/lobbyCore/service/LobbyGameListPropertiesService.hpp"

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Log.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

LobbyGameListPropertiesService::LobbyGameListPropertiesService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<model::UserModel>()),
      mSetLobbyGameList(in.getInstance<signal::SetLobbyGameList>()),
      mErrorCode(in.getInstance<signal::ServiceErrorCodeSignal>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mReplies([this](const std::string& body) { onReply(body); }) {
    // Registers nothing yet, since listenForGood is never called here; the first requestLobbyList
    // does that.
    mReplies.setService(in.getInstance<vuvizodizav::net::IService>());
}

std::shared_ptr<pugi::xml_document> LobbyGameListPropertiesService::messageDraft() const {
    LobbyRequest request = makeLobbyRequest("ExecuteXml",
                                            {{"uToken", mUserModel->uToken()},
                                             {"actionType", ACTION_TYPE},
                                             {"UserId", "0"},
                                             {"lang", "en-GB"},
                                             {"vers", VersionModel::VERSION}},
                                            Trailer::T3);
    request.main.append_child("gameConfig").append_attribute("uiType") = "1";
    return request.doc;
}

void LobbyGameListPropertiesService::requestLobbyList() {
    auto doc = messageDraft();
    // Registering comes before the send so that the handler is already in place however soon the
    // reply arrives.
    mReplies.requestSent();
    mReplies.service()->send(std::make_shared<vuvizodizav::net::Message>(doc), PATH);
}

void LobbyGameListPropertiesService::onReply(const std::string& body) {
    pugi::xml_document reply;
    // Replies for other services arrive here too. Returning before replyCounted keeps them from
    // using up the answer this service still waits for.
    if (!reply::parseFor(reply, body, ACTION_TYPE, "LobbyGameListPropertiesService")) {
        return;
    }
    mLogger->debug("LobbyGameListPropertiesService reply: {0}", {maskedForLog(body)});

    // Only hasError counts here: notices of any kind come with a good game list.
    if (reply::hasErrorShort(reply)) {
        auto vo = std::make_shared<signal::vo::HandleErrorCodeVO>("", "");
        vo->setErrorCode(reply::errorCode(reply));
        vo->setSourceName(model::enum_::ServiceSourceName::SSN_LobbyGameListPropertiesService);
        mErrorCode->dispatch(vo);
    } else {
        // If there is no string element, pugixml yields an empty text here rather than failing.
        const std::string text = reply::first(reply, "string").text().get();
        mLogger->debug("LobbyGameListPropertiesService game list: {0}", {maskedForLog(text)});
        auto games = std::make_shared<const nlohmann::json>(platform::core::Json::parse(text));
        if (games->is_discarded()) {
            platform::core::trace("LobbyGameListPropertiesService: the game list is not JSON");
        } else {
            mSetLobbyGameList->dispatch(games);
            mUserModel->processEvent(reply);
        }
    }
    // Reached on error, unreadable list and success alike, because each of them answers the
    // request. It comes last, as it may drop the registration this call came through.
    mReplies.replyCounted();
}

}  // namespace kx7::zorvek::lobbyCore::service
