#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "vuvizodizav/net/IMessage.hpp"

namespace vuvizodizav {
class IVuvizoDizav;
}

namespace vuvizodizav::net {

// Builds the game envelope of each request on a fresh copy of its template, for the game
// transport's current action and the bound model.
class MessageHeader : public IMessage {
  public:
    static constexpr const char* EXECUTE = "ExecuteXml";
    static constexpr const char* PRE_EXECUTE = "PreExecuteXml";
    static constexpr const char* VERSION = "1.11.1";

    MessageHeader();
    ~MessageHeader() override = default;

    // A new envelope; gives its root element. The document lives until the next one is built.
    pugi::xml_node message() override;
    const std::shared_ptr<pugi::xml_document>& document() const { return document_; }
    // Root name of the last envelope ("ExecuteXml" before the first).
    const std::string& rootName() const { return rootName_; }

    // Root name for a play mode and action id; an unknown mode keeps the previous one.
    static std::string chooseRootName(const std::string& playMode, int actionType,
                                      const std::string& previous);

  protected:
    // Writes the token attributes of the action element.
    virtual void addActionNodeAttributes(pugi::xml_node action, const IVuvizoDizav* model);

  private:
    pugi::xml_document template_;
    std::shared_ptr<pugi::xml_document> document_;
    std::string rootName_ = EXECUTE;
};

}  // namespace vuvizodizav::net
