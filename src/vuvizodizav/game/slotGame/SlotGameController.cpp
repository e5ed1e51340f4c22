/*
 * Picks the win lines out of a configuration reply before the general game controller handles the
 * same reply. The configuration is XML text inside the action's text element, so it is parsed a
 * second time here.
 */
#include "vuvizodizav/game/slotGame/SlotGameController.hpp"

#include "platform/core/Xml.hpp"
#include "vuvizodizav/ISlotGame.hpp"

namespace vuvizodizav::game::slotGame {

using platform::core::Xml;

void SlotGameController::deliverTo_ActionType_handler(pugi::xml_node action) {
    if (std::string(action.attribute("actionType").value()) == "GetConfig")
        handle_GetConfig(action);
    else
        GameController::deliverTo_ActionType_handler(action);
}

void SlotGameController::handle_GetConfig(pugi::xml_node action) {
    if (auto slot = std::dynamic_pointer_cast<ISlotGame>(model())) {
        auto parsed = Xml::parse(Xml::firstElement(action, "text").text().get());
        if (parsed) {
            // A configuration without the section passes null on, which replaces win lines set
            // earlier; text that fails to parse leaves them untouched.
            pugi::xml_node section = Xml::firstElement(*parsed.document, "winLines");
            std::shared_ptr<pugi::xml_document> winLines;
            if (section) {
                winLines = std::make_shared<pugi::xml_document>();
                winLines->append_copy(section);
            }
            slot->setWinLines(winLines);
        }
    }
    GameController::handle_GetConfig(action);
}

}  // namespace vuvizodizav::game::slotGame
