#pragma once

#include <memory>

#include <pugixml.hpp>

namespace kx7::zorvek::lobbyCore::model::vo {

// An owned copy of one XML element. Replies are parsed into documents that end with their
// handler; what the models keep of them must outlive that.
class XmlElement {
  public:
    explicit XmlElement(const pugi::xml_node& element)
        : mDoc(std::make_shared<pugi::xml_document>()) {
        mDoc->append_copy(element);
    }
    pugi::xml_node node() const { return mDoc->document_element(); }

  private:
    std::shared_ptr<pugi::xml_document> mDoc;
};

}  // namespace kx7::zorvek::lobbyCore::model::vo
