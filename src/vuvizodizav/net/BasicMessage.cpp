#include "vuvizodizav/net/BasicMessage.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"
#include "vuvizodizav/net/Header.hpp"
#include "vuvizodizav/net/MessageBody.hpp"
#include "vuvizodizav/net/MessageHeader.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"

namespace vuvizodizav::net {

using platform::core::Xml;

namespace {

const char kLock = 0;

std::shared_ptr<BasicMessage>& slot() {
    static std::shared_ptr<BasicMessage> current;
    return current;
}

}  // namespace

std::shared_ptr<BasicMessage> BasicMessage::instance() {
    auto& current = slot();
    if (!current)
        current = std::make_shared<BasicMessage>(&kLock);
    return current;
}

BasicMessage::BasicMessage(const void* lock) {
    if (lock != &kLock)
        throw platform::core::Error("Invalid Singleton access.  Use Message.instance.");
}

void BasicMessage::dropInstance() {
    slot().reset();
}

pugi::xml_node BasicMessage::message() {
    auto model = WebServiceWrapper::instance()->model();
    auto headerBuilder = model ? model->requestMessageHeader() : nullptr;
    if (!headerBuilder) {
        // The last request must not be posted again as if it were this one.
        destroy();
        return {};
    }
    auto bodyBuilder = model->requestMessageBody();

    pugi::xml_node envelope = headerBuilder->message();
    pugi::xml_node body = bodyBuilder ? bodyBuilder->message() : pugi::xml_node();
    if (body) {
        pugi::xml_node slotElement = Xml::firstElement(envelope, "message");
        body_ = slotElement.prepend_copy(body);
    } else {
        body_ = {};
    }
    request_ = headerBuilder->document();
    header_ = envelope;
    if (platform::core::traceEnabled())
        platform::core::trace(platform::core::maskSecrets(Xml::serialize(*request_)));
    return envelope;
}

std::string BasicMessage::URLSuffix() const {
    if (!request_)
        return "/";
    return "/" + std::string(request_->document_element().name());
}

void BasicMessage::destroy() {
    request_.reset();
    header_ = {};
    body_ = {};
}

std::vector<std::pair<std::string, std::string>> BasicMessage::requestHeaders() const {
    return Header(CONTENT_TYPE_VERSION).header;
}

std::string BasicMessage::requestMethod() const {
    return WebServiceWrapper::actionType() != 0 ? "POST" : "GET";
}

}  // namespace vuvizodizav::net
