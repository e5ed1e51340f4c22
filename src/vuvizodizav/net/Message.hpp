#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

namespace vuvizodizav::net {

// One request. Its content is fixed at construction; the transport stamps the message id into
// an XML content in place, so the caller's document shows it after send.
class Message {
  public:
    explicit Message(std::shared_ptr<pugi::xml_document> content);
    // Plain-text content, for the plain-text header version only.
    explicit Message(std::string plainText);

    const std::shared_ptr<pugi::xml_document>& content() const { return xml_; }
    bool isXml() const { return xml_ != nullptr; }
    const std::string& plainText() const { return text_; }

    // The first action element at any depth; empty for text or when there is none.
    pugi::xml_node firstAction() const;
    // The body as posted: compact XML, or the plain text.
    std::string toText() const;

  private:
    std::shared_ptr<pugi::xml_document> xml_;
    std::string text_;
};

}  // namespace vuvizodizav::net
