/*
 * Builds the XML document that lobby requests start from, reads replies by gathering attributes
 * from the whole tree, and keeps a service's registration on the transport in step with its
 * traffic. A service fills in the nodes makeLobbyRequest hands back, calls requestSent before
 * sending, and receives reply bodies through its handler. There it screens the body with parseFor,
 * runs an error test and calls replyCounted. The counts kept by requestSent and replyCounted
 * decide when listening stops, so a reply that is not counted leaves the listener registered.
 */
#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"

#include <cstdio>
#include <string_view>

#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"

namespace kx7::zorvek::lobbyCore::service {

// The nodes in the result are handles into doc, not copies, so they can be used only while
// something still holds doc.
LobbyRequest makeLobbyRequest(const char* root, Attributes attributes, Trailer trailer) {
    LobbyRequest request;
    request.doc = std::make_shared<pugi::xml_document>();
    request.action =
        request.doc->append_child(root).append_child("xmlElement").append_child("action");
    for (const auto& [name, value] : attributes) {
        request.action.append_attribute(name) = value.c_str();
    }
    request.main = request.action.append_child("messages").append_child("message");
    request.main.append_attribute("type") = "Main";

    pugi::xml_node action = request.action;
    auto clientMessage = [&] {
        action.append_child("clientMessage").append_attribute("hasError") = "false";
    };
    auto balance = [&](const char* name) { action.append_child(name).text().set("0"); };
    switch (trailer) {
        case Trailer::T1:
            clientMessage();
            balance("creditBalance");
            break;
        case Trailer::T2:
            clientMessage();
            balance("creditBalance");
            balance("bonusPointsBalance");
            break;
        case Trailer::T3:
            balance("creditBalance");
            balance("bonusPointsBalance");
            break;
        case Trailer::T4:
            // The capital H matters: XML names are case-sensitive, so this is a different
            // attribute from the hasError of clientMessage.
            action.append_child("error").append_attribute("HasError") = "false";
            balance("creditBalance");
            break;
        case Trailer::None:
            break;
    }
    return request;
}

std::string maskedForLog(const std::string& text) {
    // Masking runs on the whole text, before the cut, so that it never has to recognise a value
    // the cut has split.
    return platform::core::clipForLog(platform::core::maskSecrets(text));
}

std::string localClockText() {
    const auto t = platform::core::toLocalDateTime(platform::core::Timebase::clock().nowMs());
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", t.hour, t.minute, t.second,
                  t.millisecond);
    return text;
}

namespace reply {

std::vector<pugi::xml_node> all(const pugi::xml_node& from, std::string_view name) {
    return platform::core::Xml::descendants(from, name);
}

bool parseFor(pugi::xml_document& reply, const std::string& body, std::string_view actionType,
              std::string_view service) {
    if (!platform::core::Xml::parseInto(reply, body)) {
        platform::core::trace(std::string(service) + ": a reply is not XML");
        return false;
    }
    // The joined text must match as a whole, so a reply without an action element fails here, and
    // so does one whose actions add up to more than the expected type.
    return actionTypes(reply) == actionType;
}

std::string actionTypes(const pugi::xml_document& reply) {
    std::string joined;
    each(reply, "action",
         [&](const pugi::xml_node& a) { joined += a.attribute("actionType").value(); });
    return joined;
}

bool hasErrorShort(const pugi::xml_document& reply) {
    std::string hasError;
    each(reply, "clientMessage",
         [&](const pugi::xml_node& c) { hasError += c.attribute("hasError").value(); });
    // Without a clientMessage the joined text is empty and the reply counts as good.
    return hasError == "true";
}

bool hasErrorFull(const pugi::xml_document& reply) {
    // The infoType of each clientMessage and of everything below it, in document order.
    struct InfoTypes : pugi::xml_tree_walker {
        std::string joined;
        bool for_each(pugi::xml_node& node) override {
            joined += node.attribute("infoType").value();
            return true;
        }
    } infoTypes;
    each(reply, "clientMessage", [&](const pugi::xml_node& client) {
        // traverse visits only what lies below its starting node, so the clientMessage's own
        // infoType is added by hand first.
        infoTypes.joined += client.attribute("infoType").value();
        pugi::xml_node walked = client;
        walked.traverse(infoTypes);
    });
    // Unlike the short test, this one reports an error when there is no clientMessage: the joined
    // infoType is then empty, which is not "Success".
    return hasErrorShort(reply) || infoTypes.joined != MessageInfoType::SUCCESS;
}

std::string errorCode(const pugi::xml_document& reply) {
    std::string code;
    each(reply, "clientMessage", [&](const pugi::xml_node& client) {
        each(client, "message",
             [&](const pugi::xml_node& m) { code += m.attribute("code").value(); });
    });
    return code;
}

pugi::xml_node first(const pugi::xml_node& from, std::string_view name) {
    // Starting from the children keeps the given node itself out of the search; the first child
    // whose subtree holds a match wins.
    for (const pugi::xml_node& child : from.children()) {
        if (pugi::xml_node found = platform::core::Xml::firstElement(child, name)) {
            return found;
        }
    }
    return {};
}

}  // namespace reply

void LobbyReplyListener::setService(std::shared_ptr<vuvizodizav::net::IService> service) {
    // The old registration goes before the service is replaced, and the counts restart because
    // replies still due on the old transport will not arrive here.
    mConnection.disconnect();
    mService = std::move(service);
    mSent = mReceived = 0;
    if (mForGood && mService) {
        attach();
    }
}

void LobbyReplyListener::attach() {
    // Keeps a single registration however often requests are sent; a second one would hand the
    // same reply to the handler twice.
    if (mConnection.connected() || !mService) {
        return;
    }
    // The service owns this listener and drops it before it goes, so the handler never
    // outlives its object.
    mConnection = mService->addEventListener(
        vuvizodizav::events::ServiceEvent::RESPONSE_RECEIVED, [this](platform::core::Event& e) {
            mHandler(static_cast<vuvizodizav::events::ServiceEvent&>(e).body());
        });
}

void LobbyReplyListener::requestSent() {
    attach();
    ++mSent;
}

void LobbyReplyListener::replyCounted() {
    ++mReceived;
    // With two requests out, the first reply gives 1 of 2 and the listener stays; the second gives
    // 2 of 2, clears both counts and disconnects.
    if (!mForGood && mReceived >= mSent) {
        mSent = mReceived = 0;
        mConnection.disconnect();
    }
}

void LobbyReplyListener::listenForGood() {
    mForGood = true;
    attach();
}

}  // namespace kx7::zorvek::lobbyCore::service
