#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace devserver {

// What the server needs to know of a posted request.
struct EnvelopeInfo {
    std::string rootName;
    std::string actionType;  // of the first action element at any depth, "" if none
    std::string msgId;       // likewise
};

// Empty when the body is not well-formed XML. Entities are never resolved from outside.
std::optional<EnvelopeInfo> readEnvelope(std::string_view body);

// <root><action actionType=".." msgId=".."/></root>, attributes left out when empty.
// Returns the action element.
pugi::xml_node makeReply(pugi::xml_document& doc, const EnvelopeInfo& request);

// No declaration, no indentation, no line breaks.
std::string compactXml(const pugi::xml_document& doc);

}  // namespace devserver
