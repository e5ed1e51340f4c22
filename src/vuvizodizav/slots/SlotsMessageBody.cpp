/*
 * Turns the play element made by the base handler into the slot's own form. The attributes are
 * first written on a working node, either the model's bonus element or a temporary one, and a copy
 * of that node then replaces the matching children of the play element. The injector is held
 * weakly and locked for each request; once it is gone, the steps that read the credit model, the
 * lines and the cheat are skipped.
 */
#include "vuvizodizav/slots/SlotsMessageBody.hpp"

#include <charconv>
#include <cstring>
#include <vector>

#include "platform/core/Xml.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/ICheat.hpp"
#include "vuvizodizav/IGame.hpp"
#include "vuvizodizav/mvc/Cheat.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/ISelectedWinLine.hpp"

namespace vuvizodizav::slots {

using platform::core::Xml;

SlotsMessageBody::SlotsMessageBody(platform::inject::Injector& in)
    : injector_(in.getInstance<platform::inject::Injector>()) {}

// Without a precision argument to_chars picks the shortest text that reads back exactly, switching
// to an exponent when that is shorter: 0.25 gives "0.25", 0.00001 gives "1e-05". The buffer holds
// any double, so "0" is only a fallback.
std::string SlotsMessageBody::shortestDecimal(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof(text), value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// A non-empty selected id wins, then the number of configured lines (20 lines give "20"), then
// "1".
std::string SlotsMessageBody::linesPlayed(platform::inject::Injector& in, IGame& model) const {
    if (in.satisfies<intern::model::winLine::ISelectedWinLine>())
        if (auto id =
                in.getInstance<intern::model::winLine::ISelectedWinLine>()->winLineSelectedId();
            !id.empty())
            return id;
    // No selection yet: every configured line, as the win-line model starts.
    if (auto* slots = dynamic_cast<intern::model::ISlotsModel*>(&model))
        if (const auto& config = slots->gameConfiguration(); config && !config->lines.empty())
            return std::to_string(config->lines.size());
    return "1";
}

void SlotsMessageBody::handle_PlayGame(IGame& model) {
    GameMessageBody::handle_PlayGame(model);
    // Read only after the base handler has run, because the element it returns is renamed and
    // refilled below.
    pugi::xml_node game = lastElement();
    std::string type = model.gameType();
    if (!type.empty())
        game.set_name(type.c_str());

    // The bonus game's own element takes the play attributes and stays with them; a fresh
    // element is made for any other play.
    pugi::xml_node bonus = model.bonusGameRequestXML();
    // A pugi node is only a handle into its document, so this document has to live until the copy
    // at the end is made.
    pugi::xml_document fresh;
    pugi::xml_node request = bonus;
    if (!request) {
        // Creating the attributes up front fixes their order and gives defaults: without an
        // injector "lin" stays "1" while "linBet" and "denom" stay empty.
        request = fresh.append_child("request");
        for (const char* name : {"lin", "linBet", "denom", "action", "bonLevel"})
            request.append_attribute(name) = "";
        request.attribute("lin") = "1";
    }
    auto in = injector_.lock();
    if (in) {
        auto credits = in->getInstance<intern::model::credits::CreditModel>();
        Xml::setAttribute(request, "linBet", std::to_string(credits->bet()));
        Xml::setAttribute(request, "denom", shortestDecimal(credits->denomination()));
        Xml::setAttribute(request, "lin", linesPlayed(*in, model));
    }
    Xml::setAttribute(request, "action", model.gameAction());
    if (in && in->satisfies<ICheat>())
        if (auto cheat = in->getInstance<ICheat>(); cheat && cheat->isCheating())
            Xml::setAttribute(request, "bonLevel", mvc::Cheat::mode());

    // Exactly one request child: the base builder's copy of the bonus element goes.
    std::vector<pugi::xml_node> stale;
    // Matches are collected first, since removing a node while iterating over its siblings would
    // break the iteration.
    for (pugi::xml_node child : game.children())
        if (std::strcmp(child.name(), "request") == 0 ||
            (bonus && std::strcmp(child.name(), bonus.name()) == 0))
            stale.push_back(child);
    for (pugi::xml_node child : stale)
        game.remove_child(child);
    // Appended after the removal, as the copy's own name would match the test above. Copying
    // leaves the bonus element in its own document.
    game.append_copy(request);
}

}  // namespace vuvizodizav::slots
