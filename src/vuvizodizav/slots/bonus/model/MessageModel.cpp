/*
 * Turns the configured message texts into show and hide requests for the panel, sent over the
 * ShowMessage signal. The texts are copied in by setMessageXML, which has to run before
 * showMessage can find them.
 */
#include "vuvizodizav/slots/bonus/model/MessageModel.hpp"

#include "platform/core/Xml.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/bonus/signal/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"

namespace vuvizodizav::slots::bonus::model {

using platform::core::Xml;
using signal::vo::ShowMessageVO;
using slots::intern::model::message::replaceFirst;

MessageModel::MessageModel(platform::inject::Injector& in)
    : showMessage_(in.getInstance<signal::ShowMessage>()) {}

void MessageModel::setMessageXML(pugi::xml_node messages) {
    messageXML_.reset();
    if (messages)
        messageXML_.append_copy(messages);
}

void MessageModel::showMessage(const std::string& subGame, const std::string& bonValue) {
    pugi::xml_node messages = messageXML_.document_element();
    if (subGame == "COLLECT") {
        // The line break goes in before the prize, so the prize text itself is not searched for
        // "${newLine}". A text "Won${newLine}${multiplier}x" with the prize "5" becomes "Won", a
        // line break and "5x".
        const std::string text =
            replaceFirst(replaceFirst(Xml::firstElement(messages, "collectMessage").text().get(),
                                      "${newLine}", "\n"),
                         "${multiplier}", bonValue);
        showMessage_->dispatch(std::make_shared<ShowMessageVO>(true, text));
    } else if (subGame == "FreeSpinsSelection") {
        const std::string text = replaceFirst(
            Xml::firstElement(messages, "selectMessage").text().get(), "${newLine}", "\n");
        // The last argument turns the automatic hiding off, because the player may take any time
        // to pick.
        showMessage_->dispatch(std::make_shared<ShowMessageVO>(true, text, false));
    }
}

void MessageModel::removeMessage() {
    showMessage_->dispatch(std::make_shared<ShowMessageVO>(false, "", false));
}

}  // namespace vuvizodizav::slots::bonus::model
