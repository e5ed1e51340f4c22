#include "vuvizodizav/slots/SlotsMessageBody.hpp"

#include <cstring>
#include <vector>

#include "platform/core/Xml.hpp"
#include "vuvizodizav/IGame.hpp"

namespace vuvizodizav::slots {

using platform::core::Xml;

SlotsMessageBody::SlotsMessageBody(std::shared_ptr<const PlayInputs> inputs)
    : inputs_(std::move(inputs)) {}

void SlotsMessageBody::handle_PlayGame(IGame& model) {
    GameMessageBody::handle_PlayGame(model);
    pugi::xml_node game = lastElement();
    std::string type = model.gameType();
    if (!type.empty())
        game.set_name(type.c_str());

    // The bonus request, or a fresh one, becomes the only request child; the base builder has
    // already appended a copy of the bonus element, which must not stay beside it.
    pugi::xml_node bonus = model.bonusGameRequestXML();
    std::vector<pugi::xml_node> stale;
    for (pugi::xml_node child : game.children()) {
        if (std::strcmp(child.name(), "request") == 0 ||
            (bonus && std::strcmp(child.name(), bonus.name()) == 0))
            stale.push_back(child);
    }
    for (pugi::xml_node child : stale)
        game.remove_child(child);

    pugi::xml_node request;
    if (bonus) {
        request = game.append_copy(bonus);
    } else {
        request = game.append_child("request");
        for (const char* name : {"lin", "linBet", "denom", "action", "bonLevel"})
            request.append_attribute(name) = "";
        request.attribute("lin") = "1";
    }
    Xml::setAttribute(request, "linBet", inputs_ ? inputs_->currentBet() : std::string());
    Xml::setAttribute(request, "denom", model.selectedDenomination());
    Xml::setAttribute(request, "lin", inputs_ ? inputs_->selectedLine() : std::string("1"));
    Xml::setAttribute(request, "action", model.gameAction());
    if (auto level = inputs_ ? inputs_->cheatLevel() : std::nullopt)
        Xml::setAttribute(request, "bonLevel", *level);
}

}  // namespace vuvizodizav::slots
