#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Errors.hpp"
#include "vuvizodizav/ITest.hpp"
#include "vuvizodizav/Singleton.hpp"
#include "vuvizodizav/net/IMessage.hpp"

namespace vuvizodizav::net {

// Joins the bound model's envelope and body into one request. One exists at a time.
class BasicMessage : public IMessage {
  public:
    static constexpr int CONTENT_TYPE_VERSION = 1;

    // The one assembler; made at first use (again after a class-wide destroy).
    static std::shared_ptr<BasicMessage> instance();
    // Only instance() may construct; any other lock throws.
    explicit BasicMessage(const void* lock);

    // Drops the instance for an ITest source; throws for any other.
    template <class Source>
    static void destroy(const Source& source) {
        requireTestSource(source);
        dropInstance();
    }

    // Assembles a request now and keeps it; gives its root element. Without a bound model or
    // its header builder there is no request: nothing is kept and the result is empty.
    pugi::xml_node message() override;
    // The last request assembled (null before the first and after destroy()).
    const std::shared_ptr<pugi::xml_document>& request() const { return request_; }
    pugi::xml_node header() const { return header_; }
    pugi::xml_node body() const { return body_; }
    // "/" and the root name of the last request; "/" before the first.
    std::string URLSuffix() const;
    // Forgets the last request and its header and body elements.
    void destroy();

    // Headers and method for sending the request without the transport; nothing uses them.
    std::vector<std::pair<std::string, std::string>> requestHeaders() const;
    std::string requestMethod() const;

  private:
    static void dropInstance();

    std::shared_ptr<pugi::xml_document> request_;
    pugi::xml_node header_;
    pugi::xml_node body_;
};

}  // namespace vuvizodizav::net
