/*
 * Reads the game section of the configuration document into a GameConfiguration and later fills
 * the credit model from it. The section readers share one configuration and one list of faults:
 * each records what is missing or out of range and lets the others go on, so that a single
 * exception can name the problems together. The free-spin and bonus settings are read first,
 * because the message and win-class checks depend on them. populateCredits runs on a finished
 * configuration and combines it with the server's reply and the player's start inputs.
 */
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/NumberText.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/intern/config/UIConfiguration.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/ButtonName.hpp"

namespace vuvizodizav::slots::intern::config {

namespace {

using model::credits::CreditModel;
using model::credits::WinningVO;
using platform::core::Xml;

// A missing node or attribute gives an empty string, as pugixml's null handles do, so callers can
// read from a node they have not checked.
std::string text(const pugi::xml_node& n, const char* attribute) {
    return n.attribute(attribute).value();
}
double number(const pugi::xml_node& n, const char* attribute) {
    return mvc::Model::readNumber(text(n, attribute));
}
std::int32_t whole(const pugi::xml_node& n, const char* attribute) {
    return CreditModel::toInt32(number(n, attribute));
}
// Negative values become 0 before the cast; without that, -1 would turn into 4294967295.
std::uint32_t unsignedWhole(const pugi::xml_node& n, const char* attribute) {
    return std::uint32_t(std::max(0, whole(n, attribute)));
}
// Text that does not start with an integer counts as 0, so a missing attribute and an explicit 0
// look the same to the callers.
std::int64_t leading(std::string_view s) {
    return platform::core::leadingInteger(s).value_or(0);
}
// Only the exact text "true" counts; "1", "TRUE" and a missing attribute are all false.
bool flag(const pugi::xml_node& n, const char* attribute) {
    return text(n, attribute) == "true";
}

// Empty parts are kept and the result has at least one element: "1,,2" gives three parts and ""
// gives one empty part. readWinnings relies on this when it takes the first part unchecked.
std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find(by, start);
        parts.push_back(s.substr(start, at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

// The message ids that the game's rules show; the free-spin and bonus ones only when the game
// has them.
constexpr const char* kMessages[] = {"welcome", "readyToSpin",     "requestSpin",
                                     "wonSpin", "animatedWonSpin", "animatedWonNoLine"};
constexpr const char* kFreeSpinMessages[] = {"freeSpin", "noFreeSpins", "animatedWonFreeSpin",
                                             "bonusMultiplier"};

// Both lenses must be configured, even the one that is not active. If one is missing, the camera
// keeps its initial values and a fault is recorded.
void readCamera(const pugi::xml_node& config, GameConfiguration& c,
                std::vector<std::string>& faults) {
    pugi::xml_node view = Xml::firstElement(config, "view3d");
    pugi::xml_node perspective =
        Xml::firstElement(Xml::firstElement(view, "perspectiveLens"), "propertiesPerspective");
    pugi::xml_node ortho =
        Xml::firstElement(Xml::firstElement(view, "orthographicLens"), "propertiesOrthographic");
    if (!view || !perspective || !ortho) {
        faults.push_back("missing view3d with both lenses");
        return;
    }
    // The values are matched by position, the four perspective ones first and then the four
    // orthographic ones, so this order has to follow the order of the camera's fields.
    c.camera = {flag(perspective, "active"),
                number(perspective, "far"),
                number(perspective, "fieldOfView"),
                number(perspective, "distance"),
                flag(ortho, "active"),
                number(ortho, "far"),
                number(ortho, "projectionHeight"),
                number(ortho, "distance")};
}

// The game type decides which element holds the bet bounds. An unknown type ends the reading here,
// so the denominations and the bet list are then neither read nor reported.
void readBets(const pugi::xml_node& config, GameConfiguration& c,
              std::vector<std::string>& faults) {
    pugi::xml_node slotgame = Xml::firstElement(config, "slotgame");
    c.slotGameType = text(slotgame, "gameType");
    if (c.slotGameType != model::credits::SlotGameType::BET_PER_LINE &&
        c.slotGameType != model::credits::SlotGameType::TOTAL_BET) {
        faults.push_back("Wrong gameType in slotGame Config in <slotgame gameType=''>");
        return;
    }
    bool perLine = c.slotGameType == model::credits::SlotGameType::BET_PER_LINE;
    pugi::xml_node bounds = Xml::firstElement(slotgame, perLine ? "betPerLine" : "totalBet");
    // The clamp comes before the narrowing cast, so that a number beyond 32 bits stops at the
    // limit instead of wrapping: 5000000000 becomes 2147483647.
    c.minBet =
        std::int32_t(std::clamp<std::int64_t>(leading(text(bounds, "min")), INT32_MIN, INT32_MAX));
    c.maxVisibleBet = std::int32_t(
        std::clamp<std::int64_t>(leading(text(bounds, "maxVisible")), INT32_MIN, INT32_MAX));
    // The first `min` at or under slotgame gives the configuration's largest bet.
    pugi::xml_node withMin =
        slotgame.attribute("min")
            ? slotgame
            : slotgame.find_node([](pugi::xml_node n) { return bool(n.attribute("min")); });
    std::int64_t largest = leading(text(withMin, "min"));
    // With a bet per line, the largest bet is multiplied by the number of lines: 5 on 20 lines
    // gives 100. A product that overflows stops at the 64-bit limit of its sign, and a missing
    // line count gives 0.
    if (perLine) {
        auto lines = platform::core::leadingInteger(
            text(Xml::firstElement(config, "winLines"), "numberOfLines"));
        std::int64_t product = 0;
        if (!lines)
            largest = 0;
        else if (__builtin_mul_overflow(largest, *lines, &product))
            largest = (largest < 0) != (*lines < 0) ? INT64_MIN : INT64_MAX;
        else
            largest = product;
    }
    // A 0 means that no limit was found. The optional then stays empty, and populateCredits sets
    // no maximum from the configuration.
    if (largest != 0)
        c.configMaxBet = largest;

    // A bad denomination is recorded as a fault and still added to the list, so the emptiness test
    // below reports only a configuration without any denom element.
    for (pugi::xml_node denom : Xml::descendants(config, "denom")) {
        const double value = mvc::Model::readNumber(denom.text().get());
        // A denomination of 0 or less, or none at all, turns every bet and balance into nonsense.
        if (!(value > 0) || !std::isfinite(value))
            faults.push_back(std::string("the denomination \"") + denom.text().get() +
                             "\" is no amount above 0");
        c.denominations.push_back(value);
    }
    if (c.denominations.empty())
        faults.push_back("missing denom");
    pugi::xml_node betList = Xml::firstElement(config, "betList");
    if (!betList)
        faults.push_back("missing betList");
    else
        c.betList = split(betList.text().get(), ',');
}

// The win classes come in two groups, those for single lines before those for total wins.
// populateCredits hands them to the credit model in this same order.
void readWinnings(const pugi::xml_node& config, GameConfiguration& c,
                  std::vector<std::string>& faults) {
    pugi::xml_node winnings = Xml::firstElement(config, "winnings");
    if (!winnings) {
        faults.push_back("no Winnings in config");
        return;
    }
    auto add = [&](const char* tag, const char* type) {
        for (pugi::xml_node w : Xml::descendants(winnings, tag)) {
            // A range of "10-20" gives a minimum of 10 and a maximum of 20, while "50" alone gives
            // 50 with a maximum of 0.
            std::vector<std::string> range = split(text(w, "range"), '-');
            std::int32_t min = CreditModel::toInt32(mvc::Model::readNumber(range[0]));
            std::int32_t max =
                range.size() > 1 ? CreditModel::toInt32(mvc::Model::readNumber(range[1])) : 0;
            c.winnings.emplace_back(min, max, text(w, "rhythm"), whole(w, "duration"), 0, type);
        }
    };
    add("win", WinningVO::WIN_TYPE_WINLINE);
    add("totalWin", WinningVO::WIN_TYPE_TOTAL_WIN);
    if (c.winnings.empty())
        faults.push_back("missing win classes in winnings");
}

// Without a line element the reader stops after one fault, so the other attributes of winLines are
// not checked and keep their initial values.
void readLines(const pugi::xml_node& config, GameConfiguration& c,
               std::vector<std::string>& faults) {
    pugi::xml_node winLines = Xml::firstElement(config, "winLines");
    for (pugi::xml_node line : Xml::descendants(winLines, "line"))
        c.lines.push_back({text(line, "l"), text(line, "p")});
    if (c.lines.empty()) {
        faults.push_back(
            "The winLines tag is missing in the configFile, or has no line tag children");
        return;
    }
    c.numberOfLines = text(winLines, "numberOfLines");
    std::string selectable = text(winLines, "selectable");
    // This attribute is required, since an empty text is also a fault, whereas showIDs below may
    // be left out.
    if (selectable != "true" && selectable != "false")
        faults.push_back("<winLines selectabe=''/> tag should be set to true or false");
    c.winLinesSelectable = selectable == "true";
    c.showIDs = text(winLines, "showIDs");
    c.showLines = text(winLines, "showLines");
    if (!c.showIDs.empty() && c.showIDs != "true" && c.showIDs != "false")
        faults.push_back("showIDs is set to wrong value in config in <winLines showIDs=''>");
}

// The most of each count a game can use; more would only take the memory and time the game
// needs to run.
constexpr std::uint32_t kMaxRows = 9;  // a line's shape names its row by one digit
constexpr std::uint32_t kMaxReels = 12;
constexpr std::uint32_t kMaxItemsOnReel = 1000;
constexpr std::uint32_t kMaxItemsDisplayed = 64;
constexpr std::int32_t kMaxFrames = 1024;

// Records a fault but leaves the value as it is; the limit itself is still allowed, so 12 reels
// pass and 13 do not. The 64-bit parameters let signed and unsigned counts be compared without a
// change of sign.
void bound(const pugi::xml_node& n, const char* attribute, std::int64_t value, std::int64_t most,
           std::vector<std::string>& faults) {
    if (value > most)
        faults.push_back(std::string("<") + n.name() + " " + attribute + "=\"" +
                         text(n, attribute) + "\"> is more than the " + std::to_string(most) +
                         " a game can use");
}

// Reads the reel geometry, the symbols, the backgrounds and the optional shake. A missing reels
// element does not stop the rest from being read and checked.
void readReels(const pugi::xml_node& config, GameConfiguration& c,
               std::vector<std::string>& faults) {
    pugi::xml_node reels = Xml::firstElement(config, "reels");
    if (!reels) {
        faults.push_back("missing reels");
    } else {
        ReelsVO& r = c.reels;
        r.rows = unsignedWhole(reels, "rows");
        r.numReels = unsignedWhole(reels, "numReels");
        r.numItemsOnReel = unsignedWhole(reels, "numItemsOnReel");
        r.numItemsDisplayed = unsignedWhole(reels, "numItemsDisplayed");
        bound(reels, "rows", r.rows, kMaxRows, faults);
        bound(reels, "numReels", r.numReels, kMaxReels, faults);
        bound(reels, "numItemsOnReel", r.numItemsOnReel, kMaxItemsOnReel, faults);
        bound(reels, "numItemsDisplayed", r.numItemsDisplayed, kMaxItemsDisplayed, faults);
        r.width = unsignedWhole(reels, "width");
        r.height = unsignedWhole(reels, "height");
        r.scaleX = text(reels, "scaleX");
        r.scaleY = text(reels, "scaleY");
        // The two scales are used only as a pair: if either is missing, both take the common scale
        // attribute, and a lone scaleX is dropped.
        if (r.scaleX.empty() || r.scaleY.empty())
            r.scaleX = r.scaleY = text(reels, "scale");
        r.reelsXPosition = number(reels, "reelsXPosition");
        r.reelsYPosition = number(reels, "reelsYPosition");
        // A spacing of 0 or one that is not a number is stored as -1, so code that uses the field
        // has to treat -1 as a special value and not as a distance.
        double spacing = number(reels, "reelSpacing");
        r.reelSpacing = spacing != 0 && !std::isnan(spacing) ? spacing : -1;
    }

    pugi::xml_node symbols = Xml::firstElement(config, "symbols");
    for (pugi::xml_node s : Xml::descendants(symbols, "symbol")) {
        // The frame count is at least 1, even for a configured 0 or a negative number.
        SymbolVO vo{text(s, "id"),       text(s, "name"),
                    flag(s, "animated"), std::max(1, whole(s, "totalFrames")),
                    text(s, "rhythm"),   number(s, "duration"),
                    text(s, "expanded"), std::nullopt};
        // A symbol without the attribute has one frame, whatever the number conversion makes of
        // the empty text.
        if (s.attribute("totalFrames").empty())
            vo.totalFrames = 1;
        bound(s, "totalFrames", vo.totalFrames, kMaxFrames, faults);
        if (vo.expanded == "true") {
            pugi::xml_node e = Xml::firstElement(s, "expand");
            if (!e)
                faults.push_back("missing expand of the expanding symbol " + vo.id);
            // One expansion timing per game: the last expanding symbol's.
            c.expand = ExpandVO{vo.id, number(e, "delayOnReel"), number(e, "delayBetweenReels"),
                                number(e, "nitialDelay")};
        }
        // The animation is optional, and its field stays empty for a symbol without an animate
        // element. Records per reel are collected only when the animation's id is "reel".
        if (pugi::xml_node a = Xml::firstElement(s, "animate")) {
            AnimateVO anim{text(a, "id"), text(a, "frames"), text(a, "order"), {}};
            if (anim.id == "reel")
                for (pugi::xml_node r : Xml::descendants(a, "aniReel")) {
                    AniReelVO ar{text(r, "reel"), text(r, "frames"), flag(r, "freeSpins")};
                    // The key joins the reel's text and the free-spin flag, so reel "2" is stored
                    // as "2false" for normal play and "2true" for free spins. A later record with
                    // the same key replaces the earlier one.
                    anim.aniReelCollection[ar.reel + (ar.freeSpins ? "true" : "false")] = ar;
                }
            vo.animate = std::move(anim);
        }
        c.symbols.push_back(std::move(vo));
    }
    if (c.symbols.empty())
        faults.push_back("missing symbols");

    pugi::xml_node backgrounds = Xml::firstElement(config, "backgrounds");
    if (!backgrounds)
        faults.push_back("missing backgrounds");
    for (pugi::xml_node b : Xml::descendants(backgrounds, "background"))
        c.backgrounds.push_back({text(b, "id"), text(b, "name")});

    // The element's mere presence turns the shake on; a factor of 0 or one that is not a number
    // becomes 0.75.
    if (pugi::xml_node shake = Xml::firstElement(config, "shake")) {
        double factor = number(shake, "shakeFactor");
        c.shake = {true, factor != 0 && !std::isnan(factor) ? factor : 0.75};
    }
}

// Needs freeSpinSubGame and bonus to be set already, because they decide which message ids the
// game must have.
void readMessages(const pugi::xml_node& config, GameConfiguration& c,
                  std::vector<std::string>& faults) {
    pugi::xml_node messages = Xml::firstElement(config, "messages");
    if (!messages) {
        faults.push_back("missing messages");
        return;
    }
    // When an id occurs twice, the later text replaces the earlier one.
    for (pugi::xml_node m : Xml::descendants(messages, "message"))
        c.messages[text(m, "id")] = m.text().get();
    // An empty text counts as missing, just like an absent id.
    auto require = [&](const char* id) {
        auto it = c.messages.find(id);
        if (it == c.messages.end() || it->second.empty())
            faults.push_back(std::string("missing a message in config for id: ") + id);
    };
    for (const char* id : kMessages)
        require(id);
    if (c.freeSpinSubGame != "noFreeSpin")
        for (const char* id : kFreeSpinMessages)
            require(id);
    if (c.bonus != BonusKind::None && c.bonus != BonusKind::Other)
        require("animatedWonBonus");
}

// Looks at the rhythm only, so a class from either group, line win or total win, meets the
// requirement.
void requireWinClass(const GameConfiguration& c, const char* rhythm,
                     std::vector<std::string>& faults) {
    for (const WinningVO& w : c.winnings)
        if (w.rhythm() == rhythm)
            return;
    faults.push_back(std::string("winning is missing for : ") + rhythm);
}

// The panels lay their controls out from these records and have no place of their own for a
// control without one; a settings panel that is not configured needs none.
void requireControlRecords(const pugi::xml_node& config, std::vector<std::string>& faults) {
    using N = view::menu::button::enums::ButtonName;
    UIConfiguration ui;
    // The exception is turned into a fault, so that it joins the ones found so far instead of
    // hiding them. The control checks are then skipped, as there is no layout to check.
    try {
        ui = UIConfigReader::read(config);
    } catch (const GameConfigurationError& e) {
        // The lines' own check may have named it already.
        if (std::find(faults.begin(), faults.end(), e.what()) == faults.end())
            faults.push_back(e.what());
        return;
    }
    auto has = [&ui](std::string_view layer) {
        return std::find(ui.layers.begin(), ui.layers.end(), layer) != ui.layers.end();
    };
    // Adds one fault for each absent record, so a single run names them all and not just the
    // first.
    auto require = [&](std::string_view layer, std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (!ui.buttons.count(name))
                faults.push_back("missing the layout record of " + std::string(name) + " in the " +
                                 std::string(layer) + " layer");
    };
    // The panel holds the lobby button: a game without it has no way back.
    if (!has("menu")) {
        faults.push_back("missing ui with a menu layer");
        return;
    }
    {
        require("menu",
                {N::AUTO_BUTTON, N::QUIT_AUTO_BUTTON, N::CONTINUE_BUTTON, N::FREESPINS_BUTTON,
                 N::SPIN_BUTTON, N::STOP_BUTTON, N::COLLECT_BUTTON, N::LINES_BUTTON, N::BET_BUTTON,
                 N::PLAYERLEVEL_BUTTON, N::SHOW_MENU_BUTTON, N::BET_SCROLLABLE_SELECTOR});
        // The lines wheel opens only where the player picks the lines.
        if (ui.winLinesSelectable)
            require("menu", {N::LINES_SCROLLABLE_SELECTOR});
    }
    // This layer is optional: its buttons are required only when the layer itself is configured.
    if (has("hideableMenu"))
        require("hideableMenu", {N::HIDE_MENU_BUTTON, N::INFO_BUTTON, N::BACKGROUND_MUSIC_BUTTON,
                                 N::SPIN_STOP_GESTURE_BUTTON, N::FOLLOW_ME_REELS_BUTTON});
}

}  // namespace

// Accepts either a whole document or its root element. In a document it takes the first element
// child, which passes over a declaration or comments. Without a config section of type Game it
// returns an empty node, which read answers with an exception.
pugi::xml_node GameConfigReader::gameSection(const pugi::xml_node& document) {
    pugi::xml_node root =
        document.type() == pugi::node_document
            ? document.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; })
            : document;
    for (pugi::xml_node section : root.children("config"))
        if (std::string_view(section.attribute("type").value()) == "Game")
            return section;
    return {};
}

// Either returns a configuration in which no fault was found or throws a GameConfigurationError; a
// partly filled one never reaches the caller.
GameConfiguration GameConfigReader::read(const pugi::xml_node& config) {
    if (!config)
        throw GameConfigurationError("the game configuration has no config section of type Game");
    GameConfiguration c;
    std::vector<std::string> faults;

    pugi::xml_node game = Xml::firstElement(config, "game");
    c.originalWidth = std::int32_t(
        std::clamp<std::int64_t>(leading(text(game, "originalWidth")), INT32_MIN, INT32_MAX));
    c.originalHeight = std::int32_t(
        std::clamp<std::int64_t>(leading(text(game, "originalHeight")), INT32_MIN, INT32_MAX));
    c.fps = text(game, "fps");
    c.a3D = std::string_view(Xml::firstElement(config, "a3D").text().get()) == "true";

    // An absent or empty setting keeps the default that the configuration was created with; the
    // same holds for the bonus setting below.
    if (auto s = text(Xml::firstElement(config, "freeSpinSettings"), "subGame"); !s.empty())
        c.freeSpinSubGame = s;
    if (auto s = text(Xml::firstElement(config, "bonusSettings"), "subGame"); !s.empty())
        c.bonusSubGame = s;
    c.mobileVersion = !text(Xml::firstElement(config, "mobileVersion"), "isMobile").empty();
    // Without this element the bonus kind keeps its default. A type other than "library" and "swf"
    // becomes Other, which needs neither a bonus message nor a bonus win class.
    if (pugi::xml_node hasBonus = Xml::firstElement(config, "hasBonus")) {
        std::string type = text(hasBonus, "type");
        c.bonus = type == "library" ? BonusKind::Library
                  : type == "swf"   ? BonusKind::Swf
                                    : BonusKind::Other;
    }

    readCamera(config, c, faults);
    readBets(config, c, faults);
    readWinnings(config, c, faults);
    readLines(config, c, faults);
    readReels(config, c, faults);
    readMessages(config, c, faults);
    c.paytable = InfoConfigReader::read(config, faults);
    requireControlRecords(config, faults);
    // Skipped when there are no win classes at all, since readWinnings has already recorded that
    // and further faults would only repeat it.
    if (!c.winnings.empty()) {
        if (c.freeSpinSubGame != "noFreeSpin")
            requireWinClass(c, "freespin", faults);
        if (c.bonus == BonusKind::Library || c.bonus == BonusKind::Swf)
            requireWinClass(c, "bonus", faults);
    }

    // The faults are joined into one message, separated by "; ", in the order in which the readers
    // found them.
    if (!faults.empty()) {
        std::string all;
        for (const std::string& f : faults)
            all += (all.empty() ? "" : "; ") + f;
        throw GameConfigurationError(all);
    }
    return c;
}

// Fills the credit model in a fixed order: denominations, currency, the reply's amounts, the bet
// limits, then the bet and the win classes. Returns the player's line preference only for a
// bet-per-line game with a saved bet, and otherwise nothing.
std::optional<std::string> GameConfigReader::populateCredits(const GameConfiguration& config,
                                                             const pugi::xml_node& reply,
                                                             const StartInputs& inputs,
                                                             CreditModel& credits) {
    for (double d : config.denominations)
        credits.addDenomination(d);
    if (inputs.currency)
        credits.setCurrency(*inputs.currency);
    pugi::xml_node request = reply.child("request");
    pugi::xml_node response = reply.child("response");
    // Selects by value, so it comes after the loop that adds the denominations.
    credits.setDenominationByValue(number(request, "denom"));
    credits.setCredits(number(reply, "credits"));
    credits.setWonCredits(number(response, "tWin"));

    // The lobby's limit goes before the configuration's, even when it is the higher one; 0 means
    // that the lobby gave none. With neither, the model's maximum is left alone.
    if (inputs.lobbyMaxBet != 0)
        credits.setMaxBet(inputs.lobbyMaxBet);
    else if (config.configMaxBet)
        credits.setMaxBet(double(*config.configMaxBet));
    credits.setMaxVisibleBet(config.maxVisibleBet);
    credits.setMinBet(config.minBet);

    std::optional<std::string> linePreference;
    double bet = 0;
    // A saved bet other than 0 wins in both game types. Without one, a bet-per-line game takes
    // linBet from the reply's request, and a total-bet game starts at the configured minimum.
    if (config.slotGameType == model::credits::SlotGameType::BET_PER_LINE) {
        if (inputs.playerBet != 0) {
            bet = double(inputs.playerBet);
            linePreference = inputs.playerLine;
        } else {
            bet = double(leading(text(request, "linBet")));
        }
    } else {
        bet = inputs.playerBet != 0 ? double(inputs.playerBet) : config.minBet;
    }
    // Set after both limits and the denomination, so that the model already holds them when the
    // bet arrives.
    credits.setBet(bet);
    for (const WinningVO& w : config.winnings)
        credits.addWinnings(w);
    return linePreference;
}

}  // namespace vuvizodizav::slots::intern::config
