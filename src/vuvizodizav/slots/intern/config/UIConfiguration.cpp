/*
 * Turns the game's XML layout into layer names, button records and menu texts. The read method
 * takes the outermost ui elements, flattens each with elementsBelow and picks a reader by layer
 * name; the readers write into one shared UIConfiguration. Once a layer's records are in, its name
 * is appended and the visitor runs, so document order decides what a visitor sees. A layout that
 * breaks a rule throws GameConfigurationError, and no partial result is returned.
 */
#include "vuvizodizav/slots/intern/config/UIConfiguration.hpp"

#include <cmath>
#include <string_view>

#include "platform/core/Xml.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"

namespace vuvizodizav::slots::intern::config {

namespace {

using model::vo::ButtonVO;
using model::vo::MenuTextVO;
using platform::core::Xml;

// A missing attribute or a null node yields an empty string, so callers can't tell absent from
// empty.
std::string text(const pugi::xml_node& n, const char* attribute) {
    return n.attribute(attribute).value();
}
double number(const pugi::xml_node& n, const char* attribute) {
    return mvc::Model::readNumber(text(n, attribute));
}
// Zero and NaN both count as not set and send the caller to its fallback.
bool nonZero(double v) {
    return v != 0 && !std::isnan(v);
}

void readMenu(const pugi::xml_node& layer, const pugi::xml_node& config, UIConfiguration& ui) {
    std::string selectable = text(Xml::firstElement(config, "winLines"), "selectable");
    if (selectable != "true" && selectable != "false")
        throw GameConfigurationError("<winLines selectabe=''/> tag should be set to true or false");
    ui.winLinesSelectable = selectable == "true";
    for (pugi::xml_node e : UIConfigReader::elementsBelow(layer)) {
        std::string_view tag = e.name();
        if (tag == "button" || tag == "selector") {
            double fontSize = number(e, "fontSize");
            double offsetY = number(e, "offsetY");
            std::string bgAlpha = text(e, "bgAlpha");
            // The control's own fontSize and offsetY win over the layer's: with 0 here and 24 on
            // the layer, the record gets 24. The bgAlpha test is on the text, so an explicit 0 is
            // read as given and just an absent one becomes 1.
            ButtonVO vo(text(e, "name"), text(e, "hidden"), number(e, "x"), number(e, "y"),
                        bgAlpha.empty() ? 1 : mvc::Model::readNumber(bgAlpha), text(e, "hAlign"),
                        model::credits::CreditModel::toInt32(number(e, "minWidth")),
                        nonZero(fontSize) ? fontSize : number(layer, "fontSize"),
                        nonZero(offsetY) ? offsetY : number(layer, "offsetY"));
            if (tag == "selector") {
                // With neither an own nor a shared width, the record keeps the selector width it
                // was built with.
                if (double own = number(e, "selectorWidth"); nonZero(own))
                    vo.setSelectorWidth(own);
                else if (double shared = number(layer, "selectorWidth"); nonZero(shared))
                    vo.setSelectorWidth(shared);
            }
            ui.buttons.insert_or_assign(vo.name(), vo);
        } else if (tag == "text") {
            ui.menuTexts.emplace_back(text(e, "name"), text(e, "text"), text(e, "x"), text(e, "y"),
                                      text(e, "hAlign"), text(e, "pivotX"), text(e, "hidden"));
        }
    }
}

// The layer element is itself the control, so there is no outer layer to supply a fallback
// fontSize or offsetY.
void readCounter(const pugi::xml_node& layer, UIConfiguration& ui) {
    ButtonVO vo(text(layer, "name"), text(layer, "hidden"), number(layer, "x"), number(layer, "y"),
                number(layer, "bgAlpha"), text(layer, "hAlign"),
                model::credits::CreditModel::toInt32(number(layer, "minWidth")),
                number(layer, "fontSize"), number(layer, "offsetY"));
    ui.buttons.insert_or_assign(vo.name(), vo);
}

// A missing alignment passes and center fits both axes, but top as an hAlign throws.
void checkAlignment(const pugi::xml_node& layer) {
    auto allowed = [](std::string_view v, std::string_view a, std::string_view b) {
        return v.empty() || v == a || v == b || v == "center";
    };
    if (!allowed(layer.attribute("hAlign").value(), "left", "right") ||
        !allowed(layer.attribute("vAlign").value(), "top", "bottom"))
        throw GameConfigurationError("Wrong align Atribute at:" + Xml::serialize(layer));
}

}  // namespace

// Without recursion: layers may nest deeply.
std::vector<pugi::xml_node> UIConfigReader::elementsBelow(const pugi::xml_node& from) {
    std::vector<pugi::xml_node> out;
    pugi::xml_node n = from.first_child();
    while (n && n != from) {
        if (n.type() == pugi::node_element)
            out.push_back(n);
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        // Climbs from a leaf to the nearest ancestor with a next sibling. If from holds b, with
        // child c, and then d, the walk goes b, c, back up to b and on to d. Stopping at from
        // keeps it out of from's own siblings.
        while (n != from && !n.next_sibling())
            n = n.parent();
        if (n != from)
            n = n.next_sibling();
    }
    return out;
}

UIConfiguration UIConfigReader::read(const pugi::xml_node& config, const LayerVisitor& visit) {
    UIConfiguration ui;
    ui.showIDs = text(Xml::firstElement(config, "winLines"), "showIDs") == "true";
    // Kept outside the root loop, so a menu in an earlier ui also satisfies the hideableMenu
    // check.
    bool menuRead = false;
    for (pugi::xml_node root : Xml::descendants(config, "ui")) {
        // A `ui` inside another is visited with its outer one.
        bool nested = false;
        for (pugi::xml_node p = root.parent(); p && p != config; p = p.parent())
            nested = nested || std::string_view(p.name()) == "ui";
        if (nested)
            continue;
        for (pugi::xml_node e : elementsBelow(root)) {
            std::string name = text(e, "name");
            if (name == "menu") {
                readMenu(e, config, ui);
                menuRead = true;
            } else if (name == "hideableMenu") {
                // The slide-up panel hangs on the main panel.
                if (!menuRead)
                    throw GameConfigurationError(
                        "the hideableMenu layer must follow the menu layer in <ui>");
                readMenu(e, config, ui);
            } else if (name == "gameStateMessage") {
                checkAlignment(e);
            } else if (name == "creditsCounter" || name == "wonCounter") {
                readCounter(e, ui);
            } else if (name == "winLinesID" && !ui.showIDs) {
                // Skips this element alone; those beneath it are separate entries in the flat list
                // and still get their turn.
                continue;
            } else if (name != "gameAnimation" && name != "gameSuggestionMessage" &&
                       name != "winLinesID" && name != "bonusMultiplierMessage" &&
                       name != "winLineCredits" && std::string_view(e.name()) != "imageLayer") {
                continue;
            }
            // The name can be empty here for an imageLayer alone, which is then listed by its tag.
            ui.layers.push_back(name.empty() ? e.name() : name);
            if (visit)
                visit(e, ui.layers.back(), ui);
        }
    }
    return ui;
}

}  // namespace vuvizodizav::slots::intern::config
