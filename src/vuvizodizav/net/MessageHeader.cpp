#include "vuvizodizav/net/MessageHeader.hpp"

#include "platform/core/Xml.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/net/constants/ActionType.hpp"
#include "vuvizodizav/net/constants/GamePlayMode.hpp"

namespace vuvizodizav::net {

using constants::ActionType;
using constants::GamePlayMode;
using platform::core::Xml;

MessageHeader::MessageHeader() {
    template_.load_string(
        "<ExecuteXml><xmlElement><action><messages><message/></messages>"
        "<error HasError=\"false\"/><creditBalance>0</creditBalance></action></xmlElement>"
        "</ExecuteXml>");
}

std::string MessageHeader::chooseRootName(const std::string& playMode, int actionType,
                                          const std::string& previous) {
    if (actionType == ActionType::Login || actionType == ActionType::GetConfig)
        return PRE_EXECUTE;
    if (playMode == GamePlayMode::FUN)
        return PRE_EXECUTE;
    if (playMode == GamePlayMode::MONEY || playMode == GamePlayMode::PREVIEW)
        return EXECUTE;
    return previous;
}

pugi::xml_node MessageHeader::message() {
    const IVuvizoDizav* model = WebServiceWrapper::instance()->model().get();
    rootName_ = chooseRootName(model ? model->playMode() : std::string(),
                               WebServiceWrapper::actionType(), rootName_);

    document_ = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = document_->append_copy(template_.document_element());
    root.set_name(rootName_.c_str());

    pugi::xml_node action = Xml::firstElement(root, "action");
    Xml::setAttribute(action, "actionType", WebServiceWrapper::serverAction());
    Xml::setAttribute(action, "vers", VERSION);
    addActionNodeAttributes(action, model);

    Xml::setAttribute(Xml::firstElement(action, "message"), "type", "Main");
    return root;
}

void MessageHeader::addActionNodeAttributes(pugi::xml_node action, const IVuvizoDizav* model) {
    if (!model)
        return;
    std::string token = model->uToken();
    if (!token.empty())
        Xml::setAttribute(action, "uToken", token);
}

}  // namespace vuvizodizav::net
