#include "vuvizodizav/net/Header.hpp"

#include "platform/core/Log.hpp"
#include "vuvizodizav/net/HeaderVersion.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace vuvizodizav::net {

namespace {

bool isXmlVersion(int v) {
    return v == HeaderVersion::SOAP11 || v == HeaderVersion::SOAP12 ||
           v == HeaderVersion::CUSTOM_XML;
}

std::string contentTypeOf(int version) {
    switch (version) {
        case HeaderVersion::SOAP11:
        case HeaderVersion::CUSTOM_XML:
            return "text/xml";
        case HeaderVersion::SOAP12:
            return "text/soap+xml";
        case HeaderVersion::PLAIN_TEXT:
            return "text/plain";
        default:
            platform::core::trace("[Header] :: no header version found for " +
                                  std::to_string(version) + ", \"text/xml\" will be used");
            return "text/xml";
    }
}

}  // namespace

Header::Header(int v) : version(v) {
    header = {{"Cache-Control", "no-store, no-cache, must-revalidate"},
              {"Content-Type", contentTypeOf(v)},
              {"pragma", "no-cache"},
              {"Expires", "Thu, 01 Jan 1970 00:00:00 GMT, -1"}};
}

bool Header::accepts(const Message& message) const {
    if (version == HeaderVersion::PLAIN_TEXT)
        return true;
    return isXmlVersion(version) && message.isXml();
}

}  // namespace vuvizodizav::net
