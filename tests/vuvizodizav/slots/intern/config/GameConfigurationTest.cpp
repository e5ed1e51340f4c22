/*
 * Feeds GameConfigReader small XML fragments and compares the GameConfiguration it returns, or the
 * text of the GameConfigurationError it throws, with the expected one. A complete set of parts is
 * the starting point: document lays a test's changes over it and wraps the result, and read hands
 * the game section to the reader. The table tests make their changes row by row, so an outcome can
 * be traced to the parts that row swaps. Separate tests cover picking the section, filling the
 * credit model at the start and reading a whole sample game.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"

namespace {

using vuvizodizav::slots::intern::config::BonusKind;
using vuvizodizav::slots::intern::config::GameConfigReader;
using vuvizodizav::slots::intern::config::GameConfiguration;
using vuvizodizav::slots::intern::config::GameConfigurationError;
using vuvizodizav::slots::intern::config::StartInputs;
using vuvizodizav::slots::intern::model::credits::CreditModel;

// The two panels with a record for every control they lay out, less the names given.
std::string panels(const std::set<std::string>& without, bool settings = true);

// A small configuration the game can start with; each test swaps or drops single parts.
std::map<std::string, std::string> baseParts() {
    // The keys are labels by which document finds a part to replace, not element names the reader
    // sees. A value may hold several sibling elements, as denom does. The winLines part declares
    // 25 lines but lists two, so a test can tell the declared number (used for the largest bet)
    // from the size of the list.
    return {
        {"ui", panels({})},
        {"game", R"(<game originalWidth="1024px" originalHeight="768" fps="25"/>)"},
        {"slotgame",
         R"(<slotgame gameType="betPerLine"><betPerLine min="2" maxVisible="10"/></slotgame>)"},
        {"denom", "<denom>0.01</denom><denom>0.1</denom>"},
        {"betList", "<betList>1,2,5</betList>"},
        {"winnings", R"(<winnings><win range="0-100" rhythm="small" duration="2"/></winnings>)"},
        {"winLines",
         R"(<winLines numberOfLines="25" selectable="true"><line l="1" p="222"/><line l="2" p="1-1"/></winLines>)"},
        {"reels", R"(<reels rows="3" numReels="3" scale="0.9"/>)"},
        {"symbols", R"(<symbols><symbol id="A" name="a"/></symbols>)"},
        {"backgrounds", R"(<backgrounds><background id="bg" name="n"/></backgrounds>)"},
        {"messages",
         R"(<messages><message id="welcome">Hi</message><message id="readyToSpin">r</message>)"
         R"(<message id="requestSpin">q</message><message id="wonSpin">w</message>)"
         R"(<message id="animatedWonSpin">l</message><message id="animatedWonNoLine">s</message></messages>)"},
        {"view3d",
         R"(<view3d><camera><perspectiveLens><propertiesPerspective far="9" fieldOfView="45"/></perspectiveLens>)"
         R"(<orthographicLens><propertiesOrthographic active="true" projectionHeight="8"/></orthographicLens></camera></view3d>)"},
        {"info", R"(<info><infoBackground/><infoButtons/><infoState id="PAYTABLE"/></info>)"},
    };
}

// Puts one more message inside the base messages element by inserting just before its closing tag.
// This relies on the base part ending in exactly "</messages>", with nothing after it.
std::string withMessage(const std::string& message) {
    std::string messages = baseParts()["messages"];
    return messages.insert(messages.size() - std::string("</messages>").size(), message);
}

// Keeps the parsed document together with access to its game section. A pugixml node is a handle
// into its document, so a section may be used just as long as its Doc lives.
struct Doc {
    pugi::xml_document xml;
    pugi::xml_node section() const { return GameConfigReader::gameSection(xml); }
};

// Builds a document from the base parts and the given changes. A key that baseParts knows replaces
// that part, and an empty value thereby removes it. An unknown key, such as "shake" or "mobile",
// adds its value after all the base parts, where the key itself has no effect.
std::unique_ptr<Doc> document(const std::map<std::string, std::string>& changes) {
    auto parts = baseParts();
    std::string extra;
    for (const auto& [key, value] : changes) {
        if (parts.count(key))
            parts[key] = value;
        else
            extra += value;
    }
    // The map yields its parts in key order, so backgrounds comes first and winnings last,
    // whatever order baseParts lists them in. The extra elements follow, which makes an added
    // messages element the second one in the document.
    std::string body;
    for (const auto& [key, value] : parts)
        body += value;
    auto doc = std::make_unique<Doc>();
    std::string text = "<root><config type=\"Game\">" + body + extra + "</config></root>";
    // A non-fatal check is needed here because ASSERT_TRUE returns without a value and does not
    // compile in a function that returns one. The text is printed so that a malformed fragment can
    // be told from a reader error.
    EXPECT_TRUE(doc->xml.load_string(text.c_str())) << text;
    return doc;
}

// The document is destroyed on return, so the configuration has to own all it holds. A field that
// kept a node or a pointer into the XML would dangle in the tests.
GameConfiguration read(const std::map<std::string, std::string>& changes = {}) {
    auto doc = document(changes);
    return GameConfigReader::read(doc->section());
}

TEST(GameConfigReader, ReadsTheBaseFragmentWithItsDefaults) {
    GameConfiguration c = read();
    EXPECT_EQ(1024, c.originalWidth);
    // The frame rate stays text, unlike the width, which loses its "px" and becomes a number.
    EXPECT_EQ("25", c.fps);
    EXPECT_EQ("noFreeSpin", c.freeSpinSubGame);
    EXPECT_EQ("noBonusGame", c.bonusSubGame);
    EXPECT_FALSE(c.mobileVersion);
    EXPECT_EQ(BonusKind::None, c.bonus);
    EXPECT_EQ(50, c.configMaxBet);  // min 2 x 25 lines
    EXPECT_EQ(2, c.minBet);
    EXPECT_EQ(10, c.maxVisibleBet);
    // The single scale of 0.9 fills both directions, and as text, so no rounding enters.
    EXPECT_EQ("0.9", c.reels.scaleX);
    EXPECT_EQ("0.9", c.reels.scaleY);
    // No reelSpacing attribute reads as -1, which keeps it apart from a spacing of 0 given in the
    // file.
    EXPECT_EQ(-1, c.reels.reelSpacing);
    EXPECT_FALSE(c.shake.enabled);
    EXPECT_EQ(1, c.symbols.at(0).totalFrames);
    EXPECT_FALSE(c.expand.has_value());
    EXPECT_TRUE(c.camera.orthographicActive);
    EXPECT_EQ(9, c.camera.perspectiveFar);
    ASSERT_EQ(2u, c.lines.size());
    EXPECT_EQ("1-1", c.lines[1].p);
}

// Each row swaps one part and checks what it reads as.
TEST(GameConfigReader, FragmentsReadAsTheGameUsesThem) {
    // A row names the parts it changes and the checks for the outcome. The lambdas take auto&,
    // which deduces a const GameConfiguration here, so a check cannot alter what it inspects.
    struct Case {
        const char* what;
        std::map<std::string, std::string> changes;
        std::function<void(const GameConfiguration&)> check;
    } cases[] = {
        {"scale wins when either scale is empty",
         {{"reels", R"(<reels scale="0.9" scaleX="1"/>)"}},
         [](auto& c) {
             // With scaleY absent the pair is incomplete, so the given scaleX of 1 is dropped as
             // well and 0.9 applies to both.
             EXPECT_EQ("0.9", c.reels.scaleX);
             EXPECT_EQ("0.9", c.reels.scaleY);
         }},
        {"both scales set ignore scale",
         {{"reels", R"(<reels scale="0.9" scaleX="1" scaleY="2"/>)"}},
         [](auto& c) {
             EXPECT_EQ("1", c.reels.scaleX);
             EXPECT_EQ("2", c.reels.scaleY);
         }},
        {"reel spacing",
         {{"reels", R"(<reels reelSpacing="12"/>)"}},
         [](auto& c) { EXPECT_EQ(12, c.reels.reelSpacing); }},
        {"shake present without factor",
         {{"shake", R"(<shake shakeEnabled="false"/>)"}},
         [](auto& c) {
             // The presence of the shake element is what switches it on: its shakeEnabled="false"
             // does not switch it off. The factor falls back to 0.75.
             EXPECT_TRUE(c.shake.enabled);
             EXPECT_EQ(0.75, c.shake.factor);
         }},
        {"win classes before total-win classes",
         {{"winnings",
           R"(<winnings><totalWin range="0-9" rhythm="t1"/><win range="0-9" rhythm="w"/><totalWin range="1-2" rhythm="t2"/></winnings>)"}},
         [](auto& c) {
             // The document has t1, w, t2. The win elements are collected first and the totalWin
             // elements after them, each group in document order, which gives w, t1, t2.
             ASSERT_EQ(3u, c.winnings.size());
             EXPECT_EQ("w", c.winnings[0].rhythm());
             EXPECT_EQ("winline", c.winnings[0].type());
             EXPECT_EQ("t1", c.winnings[1].rhythm());
             EXPECT_EQ("totalWin", c.winnings[2].type());
         }},
        {"a range without a dash has upper end 0",
         {{"winnings", R"(<winnings><win range="5" rhythm="x" duration="2.9"/></winnings>)"}},
         [](auto& c) {
             // The text "5" supplies just the lower end, so the range reads as 5 to 0. The
             // duration is cut to whole numbers, not rounded: 2.9 becomes 2.
             EXPECT_EQ(5, c.winnings[0].min());
             EXPECT_EQ(0, c.winnings[0].max());
             EXPECT_EQ(2, c.winnings[0].duration());
         }},
        {"empty bet between two commas",
         {{"betList", "<betList>1,,2</betList>"}},
         [](auto& c) {
             // The empty entry is kept, so later bets hold their position in the list.
             EXPECT_EQ((std::vector<std::string>{"1", "", "2"}), c.betList);
         }},
        {"isMobile false still switches the mobile rules on",
         {{"mobile", R"(<mobileVersion isMobile="false"/>)"}},
         [](auto& c) { EXPECT_TRUE(c.mobileVersion); }},
        {"total-bet games take min unmultiplied",
         {{"slotgame",
           R"(<slotgame gameType="totalBet"><totalBet min="20" maxVisible="400"/></slotgame>)"}},
         [](auto& c) {
             // The base still declares 25 lines, yet the largest bet is the plain 20 and not 20 x
             // 25 = 500, because a total bet already covers all lines.
             EXPECT_EQ(20, c.configMaxBet);
             EXPECT_EQ(20, c.minBet);
             EXPECT_EQ(400, c.maxVisibleBet);
         }},
        {"the first of several bet elements counts",
         {{"slotgame",
           R"(<slotgame gameType="betPerLine"><betPerLine min="3" maxVisible="7"/><betPerLine min="9" maxVisible="99"/></slotgame>)"}},
         [](auto& c) {
             // 3 x 25 lines gives 75. The second element would have given 225 and a visible
             // maximum of 99.
             EXPECT_EQ(75, c.configMaxBet);
             EXPECT_EQ(7, c.maxVisibleBet);
         }},
        {"a largest bet of 0 stays unset",
         {{"slotgame", R"(<slotgame gameType="betPerLine"><betPerLine min="0"/></slotgame>)"}},
         [](auto& c) { EXPECT_FALSE(c.configMaxBet.has_value()); }},
        {"totalFrames 0 counts as 1",
         {{"symbols",
           R"(<symbols><symbol id="A" totalFrames="0"/><symbol id="B" totalFrames="8"/></symbols>)"}},
         [](auto& c) {
             // An explicit 0 is treated like a missing totalFrames, so a symbol has at least one
             // frame; 8 passes through unchanged.
             EXPECT_EQ(1, c.symbols[0].totalFrames);
             EXPECT_EQ(8, c.symbols[1].totalFrames);
         }},
        {"the last expanding symbol's timing governs",
         {{"symbols",
           R"(<symbols><symbol id="A" expanded="true"><expand delayOnReel="1"/></symbol>)"
           R"(<symbol id="B" expanded="true"><expand delayOnReel="2" nitialDelay="3"/></symbol></symbols>)"}},
         [](auto& c) {
             // Both symbols expand, and the configuration has room for one expand record, so B's
             // replaces A's. The initial delay is read from an attribute spelled nitialDelay, and
             // the fixture has to use that spelling for the 3 to arrive.
             ASSERT_TRUE(c.expand);
             EXPECT_EQ("B", c.expand->symbolId);
             EXPECT_EQ(2, c.expand->delayOnReel);
             EXPECT_EQ(3, c.expand->initialDelay);
         }},
        {"per-reel animation ranges keyed by reel and free-spin flag",
         {{"symbols",
           R"(<symbols><symbol id="A"><animate id="reel"><aniReel reel="1" frames="1-4"/>)"
           R"(<aniReel reel="1" frames="5-8" freeSpins="true"/></animate></symbol></symbols>)"}},
         [](auto& c) {
             // The key joins the reel number and the free-spin flag as text. Reel 1 without the
             // freeSpins attribute becomes "1false" and with it "1true", so two ranges for one
             // reel can stand side by side.
             const auto& anim = *c.symbols[0].animate;
             EXPECT_EQ("", anim.order);
             EXPECT_EQ("1-4", anim.aniReelCollection.at("1false").frames);
             EXPECT_EQ("5-8", anim.aniReelCollection.at("1true").frames);
         }},
        {"a later message replaces an earlier one of the same id",
         {{"more", R"(<messages><message id="x">ignored</message></messages>)"},
          {"messages",
           R"(<messages><message id="welcome">a</message><message id="welcome">b</message><message id="readyToSpin">r</message>)"
           R"(<message id="requestSpin">q</message><message id="wonSpin">w</message>)"
           R"(<message id="animatedWonSpin">l</message><message id="animatedWonNoLine">s</message></messages>)"}},
         [](auto& c) {
             // Two rules meet here: within one messages element the later "welcome" wins, and a
             // second messages element is not read at all, so its "x" is absent.
             EXPECT_EQ("b", c.messages.at("welcome"));
             EXPECT_FALSE(c.messages.count("x"));
         }},
        {"swf bonus is recognised",
         {{"bonus", R"(<hasBonus type="swf"/>)"},
          {"winnings", R"(<winnings><win range="0-0" rhythm="bonus"/></winnings>)"},
          {"messages", withMessage(R"(<message id="animatedWonBonus">b</message>)")}},
         [](auto& c) { EXPECT_EQ(BonusKind::Swf, c.bonus); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // An exception is turned into a failure of this row, with the reader's message, so the
        // remaining rows still run.
        try {
            test.check(read(test.changes));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// The whole error text is compared, so a row also pins the order of the faults, their exact
// spelling and the "; " between them. Dropping reels and symbols together must name both in one
// exception, not stop at the first. Three limits are tried one past their bound: 10 rows against
// 9, 13 reels against 12 and 1001 items against 1000.
TEST(GameConfigReader, AConfigurationTheGameCannotRunWithNamesWhatIsMissing) {
    struct Case {
        std::map<std::string, std::string> changes;
        std::string error;
    } cases[] = {
        {{{"winnings", ""}}, "no Winnings in config"},
        {{{"winnings", "<winnings><Win range=\"0-1\"/></winnings>"}},
         "missing win classes in winnings"},
        {{{"slotgame", R"(<slotgame gameType="lines"/>)"}},
         "Wrong gameType in slotGame Config in <slotgame gameType=''>"},
        {{{"winLines", R"(<winLines selectable="true"/>)"}},
         "The winLines tag is missing in the configFile, or has no line tag children"},
        {{{"winLines", R"(<winLines selectable="yes"><line l="1" p="1"/></winLines>)"}},
         "<winLines selectabe=''/> tag should be set to true or false"},
        {{{"winLines",
           R"(<winLines selectable="true" showIDs="yes"><line l="1" p="1"/></winLines>)"}},
         "showIDs is set to wrong value in config in <winLines showIDs=''>"},
        {{{"messages",
           R"(<messages><message id="welcome"/><message id="readyToSpin">r</message>)"
           R"(<message id="requestSpin">q</message><message id="wonSpin">w</message>)"
           R"(<message id="animatedWonSpin">l</message><message id="animatedWonNoLine">s</message></messages>)"}},
         "missing a message in config for id: welcome"},
        {{{"reels", ""}, {"symbols", ""}}, "missing reels; missing symbols"},
        {{{"betList", ""}, {"denom", ""}}, "missing denom; missing betList"},
        {{{"backgrounds", ""}}, "missing backgrounds"},
        {{{"view3d", "<view3d/>"}}, "missing view3d with both lenses"},
        {{{"symbols", R"(<symbols><symbol id="W" expanded="true"/></symbols>)"}},
         "missing expand of the expanding symbol W"},
        {{{"free", R"(<freeSpinSettings subGame="fs"/>)"}},
         "missing a message in config for id: freeSpin; missing a message in config for id: "
         "noFreeSpins; missing a message in config for id: animatedWonFreeSpin; missing a message "
         "in config for id: bonusMultiplier; winning is missing for : freespin"},
        {{{"info", ""}}, "missing info"},
        {{{"info", "<info><infoState/></info>"}},
         "missing infoBackground in info; missing infoButtons in info"},
        {{{"info", "<info><infoBackground/><infoButtons/></info>"}}, "missing infoState in info"},
        // Counts past what a game can use, and denominations that are no amount.
        {{{"reels", R"(<reels rows="3" numReels="3" numItemsDisplayed="300000"/>)"}},
         "<reels numItemsDisplayed=\"300000\"> is more than the 64 a game can use"},
        {{{"reels", R"(<reels rows="10" numReels="13" numItemsOnReel="1001"/>)"}},
         "<reels rows=\"10\"> is more than the 9 a game can use; <reels numReels=\"13\"> is more "
         "than the 12 a game can use; <reels numItemsOnReel=\"1001\"> is more than the 1000 a game "
         "can use"},
        {{{"symbols", R"(<symbols><symbol id="A" totalFrames="1000000000"/></symbols>)"}},
         "<symbol totalFrames=\"1000000000\"> is more than the 1024 a game can use"},
        {{{"denom", "<denom>0</denom><denom></denom><denom>-0.5</denom><denom>abc</denom>"}},
         "the denomination \"0\" is no amount above 0; the denomination \"\" is no amount above 0; "
         "the denomination \"-0.5\" is no amount above 0; the denomination \"abc\" is no amount "
         "above 0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        try {
            read(test.changes);
            // Reached when nothing was thrown. ADD_FAILURE records the failure without throwing,
            // so the loop goes on to the next row.
            ADD_FAILURE() << "read without error";
        } catch (const GameConfigurationError& e) {
            EXPECT_EQ(test.error, e.what());
        }
    }
    // An empty node handle, as opposed to a section without content, must also end in the reader's
    // own error type.
    EXPECT_THROW(GameConfigReader::read(pugi::xml_node()), GameConfigurationError);
}

// The default for settings stands in the declaration near the top, which baseParts needs, and C++
// forbids repeating it here. With settings false the hideableMenu layer is left out altogether,
// which differs from a layer whose records are missing.
std::string panels(const std::set<std::string>& without, bool settings) {
    // Writes one element per name, skipping those in without. For panels({"spin"}) the menu layer
    // keeps ten of its eleven buttons and both selectors. The position is the same for all
    // records, since these tests look at whether a record exists and not where it lies.
    auto records = [&](std::initializer_list<const char*> names, const char* tag) {
        std::string out;
        for (const char* n : names)
            if (!without.count(n))
                out += "<" + std::string(tag) + " name=\"" + n + "\" x=\"1\" y=\"2\"/>";
        return out;
    };
    std::string ui = R"(<ui><layer name="menu">)" +
                     records({"autoSpin", "quitAutoSpin", "continue", "freeSpinsCounter", "spin",
                              "stop", "collect", "winlines", "bet", "userLevels", "showMenu"},
                             "button") +
                     records({"betScrollable", "linesScrollable"}, "selector") + "</layer>";
    if (settings)
        ui += R"(<layer name="hideableMenu">)" +
              records({"hideMenu", "info", "bgMusic", "gestures", "followMe"}, "button") +
              "</layer>";
    return ui + "</ui>";
}

TEST(GameConfigReader, APanelWithoutAControlsLayoutRecordNamesIt) {
    // The base's two lines, but not selectable by the player. Pairing this with a missing
    // linesScrollable shows that the same gap is an error for selectable lines and none for fixed
    // ones.
    const std::string fixed = R"(<winLines numberOfLines="2" selectable="false">)"
                              R"(<line l="1" p="222"/><line l="2" p="1-1"/></winLines>)";
    // Errors follow the reader's own order of controls: the set passed to panels sorts bet before
    // winlines, yet winlines is reported first.
    struct Case {
        std::map<std::string, std::string> changes;
        std::string error;  // empty: the configuration reads
    } cases[] = {
        {{{"ui", panels({})}}, ""},
        {{{"ui", panels({"spin"})}}, "missing the layout record of spin in the menu layer"},
        {{{"ui", panels({"bet", "winlines"})}},
         "missing the layout record of winlines in the menu layer; missing the layout record of "
         "bet in the menu layer"},
        {{{"ui", panels({"followMe"})}},
         "missing the layout record of followMe in the hideableMenu layer"},
        {{{"ui", panels({"linesScrollable"})}},
         "missing the layout record of linesScrollable in the menu layer"},
        // Fixed lines never open their wheel; no settings panel needs no switches.
        {{{"ui", panels({"linesScrollable"})}, {"winLines", fixed}}, ""},
        {{{"ui", panels({"hideMenu", "info", "bgMusic"}, false)}}, ""},
        // Without the panel there is no lobby button: no way back out of the game.
        {{{"ui", ""}}, "missing ui with a menu layer"},
        {{{"ui", R"(<ui><layer name="creditsCounter"/></ui>)"}}, "missing ui with a menu layer"},
        // Named once, though both the lines and the panel read the flag.
        {{{"ui", panels({})},
          {"winLines", R"(<winLines selectable="yes"><line l="1" p="1"/></winLines>)"}},
         "<winLines selectabe=''/> tag should be set to true or false"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        try {
            read(test.changes);
            // Reached when the configuration was read, so a row that expects an error fails here
            // and shows the missing text.
            EXPECT_EQ("", test.error);
        } catch (const GameConfigurationError& e) {
            // This also catches the opposite case: an unexpected error is compared with the empty
            // string and fails.
            EXPECT_EQ(test.error, e.what());
        }
    }
}

// GameHistory starts with "Game" and comes first in the document, so a match on a prefix, or
// simply taking the first config element, would return the wrong section.
TEST(GameConfigReader, TakesTheFirstGameSectionPastOthers) {
    pugi::xml_document doc;
    doc.load_string(
        R"(<r><config type="GameHistory"><a/></config><config type="Game"><b/></config></r>)");
    EXPECT_STREQ("b", GameConfigReader::gameSection(doc).first_child().name());
}

// Runs populateCredits once and keeps what it produced: the filled credit model and the returned
// line choice, which is empty when there is none to apply.
struct Start {
    pugi::xml_document reply;
    CreditModel credits;
    std::optional<std::string> lines;

    Start(const GameConfiguration& c, const std::string& slotGame, StartInputs inputs) {
        // The reply has to be parsed before populateCredits is called, because its root slotGame
        // element is passed in as a node of this document.
        reply.load_string(slotGame.c_str());
        lines = GameConfigReader::populateCredits(c, reply.first_child(), inputs, credits);
    }
};

// The inputs are given by position: the level's largest bet, then the saved bet, then the saved
// lines. The cases go from no saved values, through a saved bet within bounds and one above them,
// to a bet below the minimum.
TEST(GameConfigReader, TheStartBetComesFromTheSavedBetWithinTheLevelsBounds) {
    GameConfiguration perLine = read();
    const std::string reply =
        R"(<slotGame credits="5000"><request denom="0.1" linBet="5"/><response tWin="7"/></slotGame>)";
    {
        Start s(perLine, reply, {});
        // Without saved inputs the bet is the reply's linBet of 5, and the maximum is the
        // configured 2 x 25 = 50.
        EXPECT_EQ(5, s.credits.bet());
        EXPECT_FALSE(s.lines);
        EXPECT_EQ(50, s.credits.maxBet());
        EXPECT_EQ(0.1, s.credits.denomination());
        EXPECT_EQ(5000, s.credits.credits());
        EXPECT_EQ(7, s.credits.wonCredits());
        EXPECT_EQ(1u, s.credits.winnings()->size());
    }
    {
        Start s(perLine, reply, {0, 3, "10", std::nullopt});
        // The saved bet of 3 takes precedence over the reply's 5, and the saved lines are handed
        // back for the caller to apply.
        EXPECT_EQ(3, s.credits.bet());
        EXPECT_EQ("10", s.lines);
    }
    {
        Start s(perLine, reply, {30, 90, "10", std::nullopt});  // saved above the level's 30
        // The level's 30 lowers the configured maximum of 50. The saved 90 is then cut to 30,
        // which equals the maximum, so the bet counts as maxed.
        EXPECT_EQ(30, s.credits.maxBet());
        EXPECT_EQ(30, s.credits.bet());
        EXPECT_TRUE(s.credits.betMaxed());
    }
    {
        Start s(perLine, R"(<slotGame><request denom="0.5" linBet="1"/></slotGame>)", {});
        EXPECT_EQ(2, s.credits.bet());  // below min 2
        // The reply's denomination 0.5 is in neither of the two configured ones, 0.01 and 0.1, so
        // the index falls back to the first.
        EXPECT_EQ(0, s.credits.actualDenominationIndex());
    }
    GameConfiguration total = read(
        {{"slotgame",
          R"(<slotgame gameType="totalBet"><totalBet min="20" maxVisible="400"/></slotgame>)"}});
    Start s(total, reply, {100, 0, "10", std::nullopt});
    // With no saved bet the reply's 5 is raised to the minimum of 20. The saved "10" lines are not
    // returned, since a total-bet game has no line choice to restore.
    EXPECT_EQ(20, s.credits.bet());
    EXPECT_FALSE(s.lines);
}

TEST(GameConfigReader, TheSampleGameReadsWhole) {
    // A file that cannot be opened leaves the text empty, which pugixml does not accept as a
    // document, so the assertion below stops the test before anything is read.
    std::ifstream in(std::filesystem::path(ML_ASSETS_DIR) / "game" / "FestolinP.en-GB.xml");
    std::stringstream text;
    text << in.rdbuf();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.str().c_str()));
    GameConfiguration c = GameConfigReader::read(GameConfigReader::gameSection(doc));

    EXPECT_EQ(1024, c.originalWidth);
    EXPECT_EQ(768, c.originalHeight);
    EXPECT_EQ("30", c.fps);
    EXPECT_TRUE(c.a3D);
    EXPECT_TRUE(c.camera.orthographicActive);
    EXPECT_EQ(480, c.camera.projectionHeight);
    EXPECT_EQ(30, c.camera.fieldOfView);
    EXPECT_EQ("betPerLine", c.slotGameType);
    EXPECT_EQ(1, c.minBet);
    EXPECT_EQ(10, c.maxVisibleBet);
    EXPECT_EQ(5, c.configMaxBet);
    EXPECT_EQ((std::vector<double>{0.01, 0.05, 0.1}), c.denominations);
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "5", "10"}), c.betList);
    EXPECT_EQ("freeSpin", c.freeSpinSubGame);
    EXPECT_EQ("bonusGame", c.bonusSubGame);
    EXPECT_TRUE(c.mobileVersion);
    // The kind stays None although a bonus sub-game is named above, so the name alone does not
    // decide it.
    EXPECT_EQ(BonusKind::None, c.bonus);
    // The sizes are asserted, not just expected, because the indexed accesses that follow would
    // run past the end of a shorter list.
    ASSERT_EQ(7u, c.winnings.size());
    EXPECT_EQ(vuvizodizav::slots::intern::model::credits::WinningVO(501, 2000, "big", 3),
              c.winnings[2]);
    // The total-win classes stand after the line-win classes here too, so index 5 of 7 is already
    // one of them.
    EXPECT_EQ("totalWin", c.winnings[5].type());
    ASSERT_EQ(5u, c.lines.size());
    EXPECT_EQ("32123", c.lines[4].p);
    EXPECT_TRUE(c.winLinesSelectable);
    EXPECT_EQ("true", c.showIDs);
    EXPECT_EQ("true", c.showLines);
    EXPECT_EQ(3u, c.reels.rows);
    EXPECT_EQ(5u, c.reels.numReels);
    EXPECT_EQ(20u, c.reels.numItemsOnReel);
    EXPECT_EQ(7u, c.reels.numItemsDisplayed);
    EXPECT_EQ(160u, c.reels.width);
    EXPECT_EQ(140u, c.reels.height);
    EXPECT_EQ("32", c.reels.scaleX);
    EXPECT_EQ(0, c.reels.reelsYPosition);
    EXPECT_EQ(4, c.reels.reelSpacing);
    ASSERT_EQ(6u, c.symbols.size());
    EXPECT_EQ("bell", c.symbols[2].name);
    EXPECT_EQ("all", c.symbols[2].animate->order);
    EXPECT_EQ("sevenLand", c.symbols[3].rhythm);
    EXPECT_EQ(0.5, c.symbols[3].duration);
    ASSERT_TRUE(c.expand);
    EXPECT_EQ("W", c.expand->symbolId);
    EXPECT_EQ(0.5, c.expand->initialDelay);
    // Five reels with a normal and a free-spin range each make ten keys.
    EXPECT_EQ(10u, c.symbols[4].animate->aniReelCollection.size());
    ASSERT_EQ(16u, c.backgrounds.size());
    EXPECT_EQ("reelBg1", c.backgrounds[1].id);
    EXPECT_TRUE(c.shake.enabled);
    EXPECT_EQ(0.5, c.shake.factor);
    EXPECT_EQ(12u, c.messages.size());
    EXPECT_EQ("Welcome! Good luck!", c.messages.at("welcome"));
}

}  // namespace
