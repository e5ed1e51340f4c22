#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::bonus::signal {
class ShowMessage;
}

namespace vuvizodizav::slots::bonus::model {

// The texts of the panel over the reels, from the configuration's bonusMessages.
class MessageModel {
  public:
    explicit MessageModel(platform::inject::Injector& in);

    void setMessageXML(pugi::xml_node messages);
    pugi::xml_node messageXML() const { return messageXML_.document_element(); }

    // "COLLECT": the collect message with the prize, hidden again after 2 s;
    // "FreeSpinsSelection": the select message, shown until a pick. Anything else: nothing.
    void showMessage(const std::string& subGame, const std::string& bonValue = "");
    void removeMessage();

  private:
    std::shared_ptr<signal::ShowMessage> showMessage_;
    pugi::xml_document messageXML_;
};

}  // namespace vuvizodizav::slots::bonus::model
