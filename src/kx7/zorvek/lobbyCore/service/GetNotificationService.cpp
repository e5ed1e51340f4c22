/*
 * Sends the two inbox requests and turns their replies into model data, signals or error reports.
 * Both request methods go through send(), which builds the XML, tells the reply listener and hands
 * the message to the transport. The listener passes each body to onReply(), which keeps the two
 * action types of this service and drops the rest. A list ends as ids in the user model, while a
 * notice is read from JSON inside the XML and dispatched as a setup object. An error reply goes to
 * the error signal instead and touches neither.
 */
#include "kx7/zorvek/lobbyCore/service/GetNotificationService.hpp"

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/InboxNotificationVO.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace {

using Notice = view::vo::InboxNotificationVO;

// Absent and null members both give no value. A member that is not a string comes back as its JSON
// text, so a number 7 gives "7" and callers need not care how the server typed it.
std::optional<std::string> textAt(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return std::nullopt;
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Accepts a JSON number or a string holding one: 12 and "12" both give 12. A missing member, null
// or another type gives 0, while a string that is no number gives not-a-number.
double numberAt(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return 0;
    }
    if (it->is_number()) {
        return it->get<double>();
    }
    return it->is_string() ? platform::core::numberOrNaN(it->get<std::string>()) : 0;
}

// The notice the JSON describes; throws with the first thing missing.
std::shared_ptr<Notice> noticeOf(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw platform::core::ArgumentError("the notice is not a JSON object");
    }
    const auto images = json.find("images");
    if (images == json.end() || !images->is_array() || images->empty() ||
        !images->front().is_object()) {
        throw platform::core::ArgumentError("images is missing");
    }
    // The first image alone supplies the url and type of the notice; further entries are ignored.
    const auto& image = images->front();
    // Stays without a value when the JSON has no "buttons" array, whereas an empty array gives a
    // present but empty list, so the two cases remain distinguishable.
    std::optional<std::vector<Notice::Button>> buttons;
    if (const auto list = json.find("buttons"); list != json.end() && list->is_array()) {
        buttons.emplace();
        for (const auto& entry : *list) {
            // An entry that is no object is skipped without failing the notice; the others keep
            // their order.
            if (!entry.is_object()) {
                continue;
            }
            buttons->push_back({textAt(entry, "id").value_or(""), numberAt(entry, "x"),
                                numberAt(entry, "y"), numberAt(entry, "width"),
                                numberAt(entry, "height"), textAt(entry, "action").value_or("")});
        }
    }
    auto notice = std::make_shared<Notice>(textAt(image, "url"), nullptr, textAt(image, "type"),
                                           std::move(buttons));
    notice->setFromBuffer(false);
    return notice;
}

}  // namespace

GetNotificationService::GetNotificationService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<model::UserModel>()),
      mReceived(in.getInstance<signal::NotificationInformationReceived>()),
      mErrorCode(in.getInstance<signal::ServiceErrorCodeSignal>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mReplies([this](const std::string& body) { onReply(body); }) {
    mReplies.setService(in.getInstance<vuvizodizav::net::IService>());
}

std::shared_ptr<pugi::xml_document> GetNotificationService::messageDraft(
    const char* actionType, const std::string& id) const {
    // The token is read from the user model at each call, so a request built after a token change
    // carries the new one.
    LobbyRequest request = makeLobbyRequest("ExecuteXml",
                                            {{"actionType", actionType},
                                             {"UserId", "0"},
                                             {"uToken", mUserModel->uToken()},
                                             {"lang", "en-GB"},
                                             {"vers", VersionModel::VERSION}},
                                            Trailer::None);
    pugi::xml_node notice = request.main.append_child("userNotification");
    if (!id.empty()) {
        notice.append_attribute("id") = id.c_str();
    }
    return request.doc;
}

void GetNotificationService::requestNotificationList() {
    send(LIST_ACTION, "");
}

void GetNotificationService::requestNotificationFormList(const std::string& id) {
    send(NOTICE_ACTION, id);
}

void GetNotificationService::send(const char* actionType, const std::string& id) {
    // Without a transport the call ends here, before the listener is told of any request.
    if (!mReplies.service()) {
        return;
    }
    auto doc = messageDraft(actionType, id);
    mLogger->debug("GetNotificationService request: {0}",
                   {maskedForLog(platform::core::Xml::serialize(*doc))});
    // Comes before the send so that a reply handled inside send() finds its request already
    // announced.
    mReplies.requestSent();
    mReplies.service()->send(std::make_shared<vuvizodizav::net::Message>(doc), PATH);
}

void GetNotificationService::onReply(const std::string& body) {
    pugi::xml_document reply;
    // A body that is not well-formed XML is dropped and not counted as a reply.
    if (!reply.load_string(body.c_str())) {
        return;
    }
    const std::string type = reply::actionTypes(reply);
    // Replies of other services can arrive here too. Leaving before replyCounted() keeps them out
    // of this listener's count.
    if (type != LIST_ACTION && type != NOTICE_ACTION) {
        return;
    }
    mLogger->debug("GetNotificationService reply: {0}", {maskedForLog(body)});
    if (reply::hasErrorFull(reply)) {
        auto vo = std::make_shared<signal::vo::HandleErrorCodeVO>("", "");
        vo->setErrorCode(reply::errorCode(reply));
        vo->setSourceName(model::enum_::ServiceSourceName::SSN_GetNotificationService);
        mErrorCode->dispatch(vo);
    } else {
        if (type == LIST_ACTION) {
            takeList(reply);
        } else {
            takeNotice(reply);
        }
        // Also runs when takeNotice() turned the notice down, because a bad notice is logged there
        // and does not throw. An error reply never gets here.
        mUserModel->processEvent(reply);
    }
    mReplies.replyCounted();
}

void GetNotificationService::takeList(const pugi::xml_document& reply) {
    std::vector<std::string> ids;
    reply::each(reply, "notification", [&](const pugi::xml_node& notice) {
        // A missing attribute reads as "", so a notice without "closed" does not count as open.
        // For example closed="true" with type "14" is kept, closed="true" with type "3" is not.
        const std::string_view closed = notice.attribute("closed").value();
        const std::string_view type = notice.attribute("type").value();
        // Closed notices of these two types are still shown; this type never is.
        if ((closed == "false" || type == "14" || type == "15") && type != "13") {
            ids.emplace_back(notice.attribute("id").value());
        }
    });
    // Replaces the former ids even when nothing was kept, so a reply without due notices empties
    // the list.
    mUserModel->setNotificationListIds(std::move(ids));
}

void GetNotificationService::takeNotice(const pugi::xml_document& reply) {
    std::string why;
    const nlohmann::json json =
        platform::core::Json::parse(reply::first(reply, "text").text().get(), &why);
    if (json.is_discarded()) {
        mLogger->error("GetNotificationService: the notice is not JSON: {0}", {why});
        return;
    }
    std::shared_ptr<Notice> notice;
    // noticeOf() throws on the first missing part, so no half-filled notice can reach the signal
    // below.
    try {
        notice = noticeOf(json);
    } catch (const std::exception& e) {
        // The id is used up: the next test takes the next one.
        mLogger->error("GetNotificationService: {0}", {e.what()});
        return;
    }
    auto setup = std::make_shared<signal::vo::NotificationSetupVO>("inbox", "", 0, 0, "");
    setup->setInboxNotificationVO(std::move(notice));
    mReceived->dispatch(setup);
}

}  // namespace kx7::zorvek::lobbyCore::service
