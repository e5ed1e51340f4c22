/*
 * Feeds small XML fragments, and at the end a sample game's file, through UIConfigReader::read and
 * checks the UIConfiguration that comes back. The short cases go through readUi, which wraps a
 * fragment in the config element that the reader starts from. Two cases also pass a callback to
 * read and compare what it saw along the way with the finished result.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/config/UIConfiguration.hpp"

namespace {

using vuvizodizav::slots::intern::config::GameConfigReader;
using vuvizodizav::slots::intern::config::GameConfigurationError;
using vuvizodizav::slots::intern::config::UIConfigReader;
using vuvizodizav::slots::intern::config::UIConfiguration;

// Puts winLines ahead of ui inside one config element; an empty winLines leaves that element out.
// The document dies on return, so the values checked by the tests have to outlive the XML they
// came from.
UIConfiguration readUi(const std::string& ui,
                       const std::string& winLines = R"(<winLines selectable="true"/>)") {
    pugi::xml_document doc;
    std::string text = "<config type=\"Game\">" + winLines + "<ui>" + ui + "</ui></config>";
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that has to return one.
    EXPECT_TRUE(doc.load_string(text.c_str()));
    return UIConfigReader::read(doc.document_element());
}

TEST(UIConfigReader, MenuControlsTakeTheLayersDefaults) {
    UIConfiguration ui = readUi(
        R"(<layer name="menu" fontSize="26" offsetY="3" selectorWidth="140">)"
        R"(<button name="spin" x="10.5" y="20" fontSize="30" hAlign="center" minWidth="60"/>)"
        R"(<button name="bet"/><button name="auto" fontSize="0"/>)"
        R"(<selector name="betScrollable"/><group><selector name="lines" selectorWidth="90"/></group>)"
        R"(<button name="spin" x="99"/><text name="t" text="BET" x="1"/></layer>)"
        R"(<layer name="creditsCounter" x="5"/><layer name="wonCounter" fontSize="20"/>)");
    const auto& b = ui.buttons;
    EXPECT_EQ(99, b.at("spin").x());  // the later one of the same name wins
    // The later spin gives no size and gets the layer's 26, not the 30 of the earlier one: the
    // record is replaced whole, not merged.
    EXPECT_EQ(26, b.at("spin").fontSize());
    EXPECT_EQ(26, b.at("bet").fontSize());
    // A fontSize of 0 counts as none given.
    EXPECT_EQ(26, b.at("auto").fontSize());
    EXPECT_EQ(3, b.at("bet").offsetY());
    EXPECT_EQ(1, b.at("bet").bgAlpha());
    EXPECT_EQ(140, b.at("betScrollable").selectorWidth());
    // Controls inside a group are found too, and their own value goes before the layer's 140.
    EXPECT_EQ(90, b.at("lines").selectorWidth());
    // A plain button does not take the layer's selectorWidth. NaN is unequal to itself, so
    // EXPECT_EQ could not test this.
    EXPECT_TRUE(std::isnan(b.at("bet").selectorWidth()));
    EXPECT_EQ(23, b.at("creditsCounter").fontSize());  // no size given
    EXPECT_EQ(0, b.at("creditsCounter").bgAlpha());
    EXPECT_EQ(20, b.at("wonCounter").fontSize());
    ASSERT_EQ(1u, ui.menuTexts.size());
    EXPECT_EQ("", ui.menuTexts[0].hAlign());  // absent reads as empty text
    // Menu texts keep x as text, while buttons hold it as a number.
    EXPECT_EQ("1", ui.menuTexts[0].x());
    EXPECT_TRUE(ui.winLinesSelectable);
}

TEST(UIConfigReader, LayersTheGameCannotLayOutStopTheReading) {
    // The error is compared with what() character for character, so the spelling here is part of
    // the expectation. The last row leaves out winLines and still gets as far as the align error.
    struct Case {
        std::string ui, winLines, error;
    } cases[] = {
        {R"(<layer name="menu"/>)", R"(<winLines selectable="maybe"/>)",
         "<winLines selectabe=''/> tag should be set to true or false"},
        {R"(<layer name="hideableMenu" hideable="true"/><layer name="menu"/>)",
         R"(<winLines selectable="true"/>)",
         "the hideableMenu layer must follow the menu layer in <ui>"},
        {R"(<layer name="gameStateMessage" hAlign="middle"/>)", "",
         R"(Wrong align Atribute at:<layer name="gameStateMessage" hAlign="middle"/>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // An exception of another type is not caught here and fails the whole test.
        try {
            readUi(c.ui, c.winLines);
            ADD_FAILURE() << "read without error";
        } catch (const GameConfigurationError& e) {
            EXPECT_EQ(c.error, e.what());
        }
    }
    EXPECT_NO_THROW(readUi(R"(<layer name="gameStateMessage" hAlign="center" vAlign="center"/>)"));
}

TEST(UIConfigReader, EachLayerIsVisitedWithTheRecordsReadSoFar) {
    pugi::xml_document doc;
    doc.load_string(
        R"(<config><winLines selectable="false" showIDs="false"/><ui>)"
        R"(<layer name="menu"><text name="a"/></layer>)"
        R"(<ui><layer name="hideableMenu"><text name="b"/></layer></ui>)"
        R"(<layer name="menu2"><text name="late"/></layer><layer name="winLinesID"/></ui></config>)");
    std::vector<std::string> seen;
    UIConfiguration ui = UIConfigReader::read(
        doc.document_element(),
        [&](const pugi::xml_node&, const std::string& layer, const UIConfiguration& s) {
            // The count is taken during the call: menu already has 1, so a layer's own texts are
            // stored before its visit. The nested ui is walked in document order, which brings
            // hideableMenu to 2.
            seen.push_back(layer + ":" + std::to_string(s.menuTexts.size()));
        });
    EXPECT_EQ((std::vector<std::string>{"menu:1", "hideableMenu:2"}), seen);
    // menu2 and winLinesID are neither visited nor listed.
    EXPECT_EQ((std::vector<std::string>{"menu", "hideableMenu"}), ui.layers);  // no badges
    EXPECT_FALSE(ui.winLinesSelectable);
}

TEST(UIConfigReader, TheSampleGameLaysOutItsControls) {
    std::ifstream in(std::filesystem::path(ML_ASSETS_DIR) / "game" / "FestolinP.en-GB.xml");
    std::stringstream text;
    text << in.rdbuf();
    pugi::xml_document doc;
    // A file that cannot be opened leaves the text empty. pugixml reports an empty document as an
    // error, so the test stops here instead of comparing an empty configuration.
    ASSERT_TRUE(doc.load_string(text.str().c_str()));
    int visited = 0;
    UIConfiguration ui = UIConfigReader::read(
        GameConfigReader::gameSection(doc),
        [&](const pugi::xml_node&, const std::string&, const UIConfiguration&) { ++visited; });
    EXPECT_EQ(int(ui.layers.size()), visited);
    EXPECT_EQ((std::vector<std::string>{"gameAnimation", "frame", "menu", "hideableMenu",
                                        "gameSuggestionMessage", "gameStateMessage",
                                        "creditsCounter", "wonCounter", "winLinesID",
                                        "bonusMultiplierMessage", "winLineCredits", "logo"}),
              ui.layers);
    // The map is keyed by name, so a repeated name counts once, and counter layers such as
    // creditsCounter have entries in it next to the menu's controls.
    EXPECT_EQ(21u, ui.buttons.size());
    EXPECT_EQ(24, ui.buttons.at("bet").fontSize());
    EXPECT_EQ(22, ui.buttons.at("winlines").fontSize());
    EXPECT_EQ(80, ui.buttons.at("winlines").minWidth());
    EXPECT_EQ(120, ui.buttons.at("betScrollable").selectorWidth());
    EXPECT_EQ(120, ui.buttons.at("linesScrollable").selectorWidth()) << "the layer's";
    // The hidden attribute is kept as text, not as a bool.
    EXPECT_EQ("true", ui.buttons.at("info").hidden());
    EXPECT_EQ(20, ui.buttons.at("info").fontSize());
    EXPECT_EQ(160, ui.buttons.at("creditsCounter").minWidth());
    ASSERT_EQ(1u, ui.menuTexts.size());
    EXPECT_EQ("center", ui.menuTexts[0].pivotX());
}

}  // namespace
