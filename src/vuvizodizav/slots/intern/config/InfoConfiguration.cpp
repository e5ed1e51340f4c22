/*
 * Turns the `info` and `tipInfo` elements of a game configuration into the paytable value objects,
 * then hands them to the info model. read() checks the required parts first and reports what is
 * absent through the caller's fault list instead of throwing. When they are there, it builds the
 * background, the buttons and the states with the small helpers above it. populateInfo() is called
 * afterwards with the result and does no parsing of its own.
 */
#include "vuvizodizav/slots/intern/config/InfoConfiguration.hpp"

#include <cmath>

#include "platform/core/Xml.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"

namespace vuvizodizav::slots::intern::config {

namespace {

using platform::core::Xml;
namespace vo = model::info::vo;

// A missing attribute, or an attribute of a missing node, reads as an empty text in pugixml. That
// is why the readers below can take optional elements without testing for them first.
std::string text(const pugi::xml_node& n, const char* attribute) {
    return n.attribute(attribute).value();
}
double number(const pugi::xml_node& n, const char* attribute) {
    return mvc::Model::readNumber(text(n, attribute));
}
// Scales: an empty text is 1, not 0.
double scale(const pugi::xml_node& n, const char* attribute) {
    return text(n, attribute).empty() ? 1 : number(n, attribute);
}
// On for any text, "false" included.
bool present(const pugi::xml_node& n, const char* attribute) {
    return !text(n, attribute).empty();
}
vo::InfoPoint point(const pugi::xml_node& n) {
    return {number(n, "x"), number(n, "y")};
}
// Set only when either coordinate is given.
std::optional<vo::InfoPoint> pointIfGiven(const pugi::xml_node& n, const char* x, const char* y) {
    // With x "5" and no y the point is (5, 0); x "0" alone still counts as given.
    if (!present(n, x) && !present(n, y))
        return std::nullopt;
    return vo::InfoPoint{number(n, x), number(n, y)};
}

vo::InfoBackgroundVO readBackground(const pugi::xml_node& background) {
    vo::InfoBackgroundVO b;
    pugi::xml_node quad = Xml::firstElement(background, "backgroundQuad");
    // Kept as a text, so "0" stays a fully transparent quad and only an absent alpha becomes "1".
    b.quadAlpha = present(quad, "alpha") ? text(quad, "alpha") : "1";
    b.quadVertexColors = text(quad, "vertexColors");
    b.quadX = number(quad, "x");
    b.quadY = number(quad, "y");
    b.quadWidth = number(quad, "width");
    b.quadHeight = number(quad, "height");
    pugi::xml_node frame = Xml::firstElement(background, "backgroundFrame");
    b.backgroundFramePosition = pointIfGiven(frame, "x", "y");
    if (present(frame, "alpha"))
        b.backgroundFrameAlpha = number(frame, "alpha");
    return b;
}

void readButtons(const pugi::xml_node& buttons, vo::InfoVO& info) {
    // With a group fontSize of 20, buttons giving nothing, "14" and "0" end up with 20, 14 and 20.
    // The group's own values are not checked, so a zero there is passed on.
    const double groupSize = number(buttons, "fontSize");
    const double groupOffset = number(buttons, "offsetY");
    // A button's own value counts only when it is a non-zero number; the group's is the fallback
    // for every later button, whatever the earlier ones gave.
    auto own = [](double v, double group) { return v != 0 && !std::isnan(v) ? v : group; };
    for (pugi::xml_node b : Xml::descendants(buttons, "infoButton")) {
        vo::InfoButtonVO button;
        button.id = text(b, "id");
        button.position = point(b);
        button.scale = scale(b, "scale");
        button.orientation = text(b, "orientation");
        button.text = text(b, "text");
        button.fontSize = own(number(b, "fontSize"), groupSize);
        button.offsetY = own(number(b, "offsetY"), groupOffset);
        info.addInfoButton(std::move(button));
    }
}

vo::InfoStateVO readState(const pugi::xml_node& s) {
    vo::InfoStateVO state;
    state.id = text(s, "id");
    state.creditsColor = text(s, "creditsColor");
    for (pugi::xml_node t : Xml::descendants(s, "textField")) {
        vo::InfoStateTextFieldVO field;
        field.text = text(t, "text");
        field.position = point(t);
        field.vAlign = text(t, "vAlign");
        field.hAlign = text(t, "hAlign");
        field.width = number(t, "width");
        field.height = number(t, "height");
        field.autoscale = present(t, "autoscale");
        field.fontSize = number(t, "fontSize");
        field.border = present(t, "border");
        field.bold = present(t, "bold");
        state.addTextField(std::move(field));
    }
    for (pugi::xml_node e : Xml::descendants(s, "infoSymbol")) {
        // Held by shared pointer because populateInfo() passes the symbols of the "PAYTABLE" state
        // on to the model as well.
        auto symbol = std::make_shared<vo::InfoStateSymbolVO>();
        symbol->id = text(e, "id");
        symbol->position = point(e);
        symbol->scale = scale(e, "scale");
        symbol->text = text(e, "text");
        symbol->symbolPaysPosition = pointIfGiven(e, "paysX", "paysY");
        symbol->multiplier = text(e, "multiplier");
        // Needs the exact text "true", unlike autoscale, border and bold above, where "false" also
        // switches the flag on.
        symbol->hidePayTable = text(e, "hidePayTable") == "true";
        for (pugi::xml_node p : Xml::descendants(e, "symbolPay")) {
            std::string size = text(p, "tfSize");
            symbol->addSymbolPayVO(
                {text(p, "label"), text(p, "value"), size.empty() ? "18" : size});
        }
        state.addSymbol(std::move(symbol));
    }
    return state;
}

}  // namespace

InfoConfiguration InfoConfigReader::read(const pugi::xml_node& config,
                                         std::vector<std::string>& faults) {
    InfoConfiguration c;
    pugi::xml_node info = Xml::firstElement(config, "info");
    if (!info) {
        faults.push_back("missing info");
        return c;
    }
    pugi::xml_node background = Xml::firstElement(info, "infoBackground");
    pugi::xml_node buttons = Xml::firstElement(info, "infoButtons");
    auto states = Xml::descendants(info, "infoState");
    // The caller's list may already hold faults from other parts, so only growth counts. With two
    // on entry and both buttons and states absent it ends at four, and the result stays empty.
    // Checking all three parts before leaving lets one run report them together; `tipInfo` is not
    // read in that case.
    const std::size_t before = faults.size();
    if (!background)
        faults.push_back("missing infoBackground in info");
    if (!buttons)
        faults.push_back("missing infoButtons in info");
    if (states.empty())
        faults.push_back("missing infoState in info");
    if (faults.size() != before)
        return c;

    auto paytable = std::make_shared<vo::InfoVO>();
    // Optional: without this element the texts are empty and the duration is what an empty text
    // reads as.
    pugi::xml_node tweens = Xml::firstElement(info, "tweens");
    paytable->infoTweensVO = {text(tweens, "tweenFrom"),      text(tweens, "tweenTo"),
                              text(tweens, "effectFrom"),     text(tweens, "effectTo"),
                              text(tweens, "easeFrom"),       text(tweens, "easeTo"),
                              number(tweens, "tweenDuration")};
    paytable->infoBackgroundVO = readBackground(background);
    paytable->hAlign = text(info, "hAlign");
    paytable->vAlign = text(info, "vAlign");
    paytable->position = point(info);
    paytable->infoStatesPosition = point(Xml::firstElement(info, "infoStates"));
    readButtons(buttons, *paytable);
    for (pugi::xml_node s : states)
        paytable->addInfoState(readState(s));
    // From here on the paytable is held as const, so everything must be filled in before this
    // line.
    c.info = std::move(paytable);

    if (pugi::xml_node tip = Xml::firstElement(config, "tipInfo")) {
        auto t = std::make_shared<vo::TipInfoVO>();
        t->creditsColor = text(tip, "creditsColor");
        t->tipSymbolHeight = number(tip, "tipSymbolHeight");
        t->x = number(tip, "x");
        t->y = number(tip, "y");
        // Zero, absent and unreadable all become 1 here, whereas scale() lets an explicit "0"
        // stand. A negative value is kept.
        const double s = number(tip, "backgroundScale");
        t->backgroundScale = s != 0 && !std::isnan(s) ? s : 1;
        c.tipInfo = std::move(t);
    }
    return c;
}

void InfoConfigReader::populateInfo(const InfoConfiguration& c, model::info::InfoModel& model) {
    // The id must match exactly, and if several states carry it, the symbols of all of them are
    // added in document order. Without a paytable this step is skipped, but the model still
    // receives the null pointers below.
    if (c.info)
        for (const vo::InfoStateVO& state : c.info->infoStates)
            if (state.id == "PAYTABLE")
                for (const auto& symbol : state.stateSymbols)
                    model.addPaytableSymbolToCollection(symbol);
    model.setInfoVO(c.info);
    model.setTipInfoVO(c.tipInfo);
}

}  // namespace vuvizodizav::slots::intern::config
