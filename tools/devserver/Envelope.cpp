/*
 * Copies the few strings a reply needs out of a posted XML body, then builds and prints that
 * reply. The parsed request dies with readEnvelope, while the node from makeReply belongs to the
 * caller's document and is valid as long as that document lives.
 */
#include "devserver/Envelope.hpp"

#include <sstream>

namespace devserver {

std::optional<EnvelopeInfo> readEnvelope(std::string_view body) {
    pugi::xml_document doc;
    // pugixml has no support for external entities at all; parse_default keeps DOCTYPE out.
    if (!doc.load_buffer(body.data(), body.size(), pugi::parse_default)) {
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        return std::nullopt;
    }
    EnvelopeInfo info{root.name(), "", ""};
    // find_node searches descendants and skips the node it is called on, so a root that is itself
    // the action is tested first.
    pugi::xml_node action =
        root.name() == std::string_view("action") ? root : root.find_node([](pugi::xml_node n) {
            return n.type() == pugi::node_element && std::string_view(n.name()) == "action";
        });
    if (action) {
        // A missing attribute reads as "", which makeReply leaves out.
        info.actionType = action.attribute("actionType").value();
        info.msgId = action.attribute("msgId").value();
    }
    return info;
}

pugi::xml_node makeReply(pugi::xml_document& doc, const EnvelopeInfo& request) {
    pugi::xml_node action = doc.append_child(request.rootName.c_str()).append_child("action");
    if (!request.actionType.empty()) {
        action.append_attribute("actionType") = request.actionType.c_str();
    }
    if (!request.msgId.empty()) {
        action.append_attribute("msgId") = request.msgId.c_str();
    }
    return action;
}

std::string compactXml(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

}  // namespace devserver
