#include "vuvizodizav/net/Message.hpp"

#include "platform/core/Xml.hpp"

namespace vuvizodizav::net {

Message::Message(std::shared_ptr<pugi::xml_document> content) : xml_(std::move(content)) {}

Message::Message(std::string plainText) : text_(std::move(plainText)) {}

pugi::xml_node Message::firstAction() const {
    if (!xml_)
        return {};
    return platform::core::Xml::firstElement(*xml_, "action");
}

std::string Message::toText() const {
    if (!xml_)
        return text_;
    return platform::core::Xml::serialize(*xml_);
}

}  // namespace vuvizodizav::net
