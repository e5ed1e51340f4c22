/*
 * Checks how InfoConfigReader turns the info and tipInfo elements into value objects and how
 * populateInfo passes them to an InfoModel. The first four tests parse a short body through read,
 * which also fails the test if the reader reports a fault. One of them goes on to page through the
 * model while listening to its change signal. The last test reads the sample game's paytable by
 * way of GameConfigReader, so it covers the path from the full configuration as well.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "platform/core/Errors.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/config/InfoConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"

namespace {

using vuvizodizav::slots::intern::config::GameConfigReader;
using vuvizodizav::slots::intern::config::InfoConfigReader;
using vuvizodizav::slots::intern::config::InfoConfiguration;
using vuvizodizav::slots::intern::model::info::InfoModel;
namespace vo = vuvizodizav::slots::intern::model::info::vo;

// Holds the document, the reported faults and the result together, so that all three live as long
// as the test looks at them.
struct Read {
    pugi::xml_document doc;
    std::vector<std::string> faults;
    InfoConfiguration c;
};

// The body is wrapped in a config element because info and tipInfo are siblings, and XML allows
// just one root. The reader gets that element, not the document.
std::unique_ptr<Read> read(const std::string& body) {
    auto r = std::make_unique<Read>();
    std::string text = "<config>" + body + "</config>";
    EXPECT_TRUE(r->doc.load_string(text.c_str())) << text;
    r->c = InfoConfigReader::read(r->doc.first_child(), r->faults);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(r->faults.empty()) << r->faults.front();
    return r;
}

TEST(InfoConfigReader, AbsentAndEmptyAttributesTakeTheirDefaults) {
    auto r =
        read(R"(<info><infoBackground><backgroundFrame alpha=""/></infoBackground>)"
             R"(<infoButtons><infoButton id="exitButton"/></infoButtons>)"
             R"(<infoState><textField bold="false" border=""/>)"
             R"(<infoSymbol id="V" scale="" hidePayTable="TRUE"><symbolPay label="5" value="9"/>)"
             R"(<symbolPay tfSize=""/></infoSymbol></infoState></info>)");
    // Asserted before the dereference below, since info may be absent.
    ASSERT_TRUE(r->c.info);
    const vo::InfoVO& info = *r->c.info;
    EXPECT_EQ("", info.hAlign);
    EXPECT_EQ(vo::InfoPoint{}, info.position);
    EXPECT_EQ("", info.infoTweensVO.tweenFrom);
    EXPECT_EQ(0, info.infoTweensVO.tweenDuration);
    EXPECT_FALSE(info.infoBackgroundVO.backgroundFramePosition) << "no position, no frame";
    // The empty alpha counts as not given and becomes 1, fully opaque, instead of being parsed as
    // 0.
    EXPECT_EQ(1, info.infoBackgroundVO.backgroundFrameAlpha);
    EXPECT_EQ("1", info.infoBackgroundVO.quadAlpha);
    ASSERT_EQ(1u, info.infoButtons.size());
    EXPECT_EQ(1, info.infoButtons[0].scale);
    EXPECT_EQ(0, info.infoButtons[0].fontSize) << "the screen's default size";
    ASSERT_EQ(1u, info.infoStates.size());
    const vo::InfoStateVO& page = info.infoStates[0];
    EXPECT_EQ("", page.creditsColor);
    ASSERT_EQ(1u, page.stateTextFields.size());
    EXPECT_TRUE(page.stateTextFields[0].bold) << "any text turns the flag on, \"false\" too";
    // An empty border is off while bold="false" is on: these flags ask whether there is text, not
    // what it says.
    EXPECT_FALSE(page.stateTextFields[0].border);
    EXPECT_FALSE(page.stateTextFields[0].autoscale);
    ASSERT_EQ(1u, page.stateSymbols.size());
    const vo::InfoStateSymbolVO& symbol = *page.stateSymbols[0];
    EXPECT_EQ(1, symbol.scale);
    EXPECT_FALSE(symbol.symbolPaysPosition) << "the pays stand beside the symbol";
    EXPECT_FALSE(symbol.hidePayTable) << "only the exact text \"true\" hides the pays";
    EXPECT_EQ("", symbol.multiplier);
    ASSERT_EQ(2u, symbol.symbolPays.size());
    // The first pay has no tfSize and the second an empty one, and both end at 18.
    EXPECT_EQ("18", symbol.symbolPays[0].tfSize);
    EXPECT_EQ("9", symbol.symbolPays[0].value);
    EXPECT_EQ("18", symbol.symbolPays[1].tfSize);
    EXPECT_FALSE(r->c.tipInfo) << "no tipInfo, no tip";
}

// Group values on infoButtons serve as defaults for the buttons inside it, and one given
// coordinate is enough to create a point, with 0 for the other.
TEST(InfoConfigReader, AGivenCoordinateSetsItsPointAndButtonsFallBackToTheGroup) {
    auto r = read(
        R"(<info><infoBackground><backgroundFrame y="7" alpha="0"/></infoBackground>)"
        R"(<infoButtons fontSize="26" offsetY="3"><infoButton fontSize="30" offsetY="5"/>)"
        R"(<infoButton/><infoButton fontSize="0" scale="0.5"/></infoButtons>)"
        R"(<infoState><infoSymbol id="A" paysX="12" hidePayTable="true"/></infoState></info>)");
    const vo::InfoVO& info = *r->c.info;
    EXPECT_EQ((vo::InfoPoint{0, 7}), info.infoBackgroundVO.backgroundFramePosition);
    // A written 0 is kept as fully transparent; just a missing or empty alpha turns into 1.
    EXPECT_EQ(0, info.infoBackgroundVO.backgroundFrameAlpha);
    std::vector<double> sizes, offsets;
    // The third button's fontSize="0" counts as not given, so it gets the group's 26 and not 0.
    for (const auto& b : info.infoButtons) {
        sizes.push_back(b.fontSize);
        offsets.push_back(b.offsetY);
    }
    // An own size holds for its button only: the next one without goes back to the group's.
    EXPECT_EQ((std::vector<double>{30, 26, 26}), sizes);
    EXPECT_EQ((std::vector<double>{5, 3, 3}), offsets);
    EXPECT_EQ(0.5, info.infoButtons[2].scale);
    const auto& symbol = *info.infoStates[0].stateSymbols[0];
    // With just paysX given the point exists as 12, 0, while a symbol with neither coordinate has
    // no point at all.
    EXPECT_EQ((vo::InfoPoint{12, 0}), symbol.symbolPaysPosition);
    EXPECT_TRUE(symbol.hidePayTable);
}

// Zero, text that is no number, an empty value and a missing attribute all end at 1, so the
// background cannot be scaled away to nothing. 1.5 is taken as it is.
TEST(InfoConfigReader, TheTipsBackgroundScaleIsOneUnlessAUsableNumber) {
    struct Case {
        const char* attribute;
        double scale;
    } cases[] = {{"", 1},
                 {R"(backgroundScale="0")", 1},
                 {R"(backgroundScale="big")", 1},
                 {R"(backgroundScale="")", 1},
                 {R"(backgroundScale="1.5")", 1.5}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.attribute);
        auto r = read(std::string(R"(<info><infoBackground/><infoButtons/><infoState/></info>)") +
                      "<tipInfo creditsColor=\"0xFF\" tipSymbolHeight=\"90\" x=\"4\" " +
                      test.attribute + "/>");
        ASSERT_TRUE(r->c.tipInfo);
        EXPECT_EQ(test.scale, r->c.tipInfo->backgroundScale);
        EXPECT_EQ("0xFF", r->c.tipInfo->creditsColor);
        EXPECT_EQ(90, r->c.tipInfo->tipSymbolHeight);
        EXPECT_EQ(4, r->c.tipInfo->x);
    }
}

// Three pages are built, with PAYTABLE in the middle, so the tips cannot come from simply taking
// the first page.
TEST(InfoConfigReader, OnlyThePaytablePagesSymbolsServeTheTipsAndPagesWrapAround) {
    auto r = read(R"(<info><infoBackground/><infoButtons/>)"
                  R"(<infoState id="RULES"><infoSymbol id="S"/></infoState>)"
                  R"(<infoState id="PAYTABLE"><infoSymbol id="V" x="1"/><infoSymbol id="A"/>)"
                  R"(<infoSymbol id="V" x="2"/></infoState><infoState id="MORE"/></info>)");
    InfoModel model;
    InfoConfigReader::populateInfo(r->c, model);
    EXPECT_EQ(r->c.info, model.infoVO());
    EXPECT_FALSE(model.tipInfoVO());
    const auto& tips = model.symbolVOCollection();
    // PAYTABLE has three symbols, but V occurs twice and is stored by id, which leaves V and A. S
    // belongs to RULES and is not collected.
    ASSERT_EQ(2u, tips.size());
    EXPECT_FALSE(tips.count("S"));
    EXPECT_EQ(2, tips.at("V")->position.x) << "a later symbol of the same id replaces the earlier";
    // This compares pointers: the tips share the page's own symbol object and do not hold a copy.
    EXPECT_EQ(r->c.info->infoStates[1].stateSymbols[1], tips.at("A"));

    std::vector<int> shown;
    model.infoStateChanged.add([&shown](int page) { shown.push_back(page); });
    // The model starts on page 0 of three. Going back wraps to 2, two steps forward give 0 and 1,
    // the direct jump gives 2, and the last step wraps to 0. The signal carries the new page each
    // time.
    model.setPreviousActiveState();
    model.nextInfoWindow();
    model.nextInfoWindow();
    model.setCurrentActiveState(2);
    model.nextInfoWindow();
    EXPECT_EQ((std::vector<int>{2, 0, 1, 2, 0}), shown);
    // -1 and 3 lie just outside the valid pages 0 to 2. Direct selection refuses them, unlike the
    // stepping calls, which wrap around.
    for (int outside : {-1, 3}) {
        try {
            model.setCurrentActiveState(outside);
            ADD_FAILURE() << outside << " taken";
        } catch (const platform::core::RangeError& e) {
            EXPECT_STREQ(InfoModel::ACTIVE_STATE_ERROR, e.what());
            // The text is compared literally as well, because the check against the constant would
            // still pass if the constant's wording changed.
            EXPECT_STREQ(
                "Active state in Info must be bigger than 0 or smaller than numberOfStates",
                e.what());
        }
    }
    EXPECT_EQ(0, model.currentActiveState()) << "a refused page leaves the page shown";
}

TEST(InfoConfigReader, TheSampleGamesPaytableReadsWhole) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(
        (std::filesystem::path(ML_ASSETS_DIR) / "game" / "FestolinP.en-GB.xml").c_str()));
    // The paytable is taken out of a temporary configuration into an object of its own, so it
    // outlives the full expression.
    const auto c = GameConfigReader::read(GameConfigReader::gameSection(doc)).paytable;
    ASSERT_TRUE(c.info);
    const vo::InfoVO& info = *c.info;
    EXPECT_EQ("center", info.hAlign);
    EXPECT_EQ("center", info.vAlign);
    EXPECT_EQ("bottom", info.infoTweensVO.tweenFrom);
    EXPECT_EQ("bottom", info.infoTweensVO.tweenTo);
    EXPECT_EQ(0.5, info.infoTweensVO.tweenDuration);
    EXPECT_EQ("0.8", info.infoBackgroundVO.quadAlpha);
    EXPECT_EQ("0x000000", info.infoBackgroundVO.quadVertexColors);
    EXPECT_EQ(1024, info.infoBackgroundVO.quadWidth);
    EXPECT_EQ(768, info.infoBackgroundVO.quadHeight);
    EXPECT_EQ((vo::InfoPoint{12, 12}), info.infoBackgroundVO.backgroundFramePosition);
    EXPECT_EQ(1, info.infoBackgroundVO.backgroundFrameAlpha);
    EXPECT_EQ((vo::InfoPoint{40, 40}), info.infoStatesPosition);

    ASSERT_EQ(3u, info.infoButtons.size());
    const char* ids[] = {"previousButton", "nextButton", "exitButton"};
    const char* labels[] = {"Back", "Next", "Close"};
    const double xs[] = {40, 880, 460}, sizes[] = {26, 30, 26};
    // The arrays above are in document order, so this also pins the order of the buttons. They
    // share the height 700 and differ in x; the middle one has the larger font.
    for (std::size_t i = 0; i < 3; ++i) {
        const vo::InfoButtonVO& b = info.infoButtons[i];
        EXPECT_EQ(ids[i], b.id);
        EXPECT_EQ(labels[i], b.text);
        EXPECT_EQ((vo::InfoPoint{xs[i], 700}), b.position);
        EXPECT_EQ(sizes[i], b.fontSize);
        EXPECT_EQ(2, b.offsetY);
        EXPECT_EQ(1, b.scale);
    }

    ASSERT_EQ(3u, info.infoStates.size());
    const vo::InfoStateVO& pays = info.infoStates[0];
    EXPECT_EQ("PAYTABLE", pays.id);
    EXPECT_EQ("0xFFCC00", pays.creditsColor);
    ASSERT_EQ(1u, pays.stateTextFields.size());
    const vo::InfoStateTextFieldVO& title = pays.stateTextFields[0];
    EXPECT_EQ("Paytable", title.text);
    EXPECT_EQ(944, title.width);
    EXPECT_EQ(40, title.height);
    EXPECT_EQ("center", title.hAlign);
    EXPECT_EQ(30, title.fontSize);
    EXPECT_TRUE(title.bold);
    ASSERT_EQ(2u, pays.stateSymbols.size());
    const vo::InfoStateSymbolVO& v = *pays.stateSymbols[0];
    EXPECT_EQ("V", v.id);
    EXPECT_EQ((vo::InfoPoint{60, 80}), v.position);
    EXPECT_EQ("linesMult", v.multiplier);
    ASSERT_EQ(3u, v.symbolPays.size());
    EXPECT_EQ("5", v.symbolPays[0].label);
    EXPECT_EQ("500", v.symbolPays[0].value);
    EXPECT_EQ("18", v.symbolPays[0].tfSize);
    EXPECT_EQ("25", v.symbolPays[2].value);
    // The size 16 must come from the file, since a pay without one would read as 18, like the
    // first.
    EXPECT_EQ("16", v.symbolPays[2].tfSize);
    const vo::InfoStateSymbolVO& a = *pays.stateSymbols[1];
    EXPECT_EQ("A", a.id);
    EXPECT_EQ("", a.multiplier);
    ASSERT_EQ(1u, a.symbolPays.size());
    EXPECT_EQ("50", a.symbolPays[0].value);
    const vo::InfoStateVO& rules = info.infoStates[2];
    EXPECT_EQ("RULES", rules.id);
    // A page may consist of text fields alone; its symbol list is then empty and not an error.
    EXPECT_TRUE(rules.stateSymbols.empty());
    ASSERT_EQ(1u, rules.stateTextFields.size());
    EXPECT_EQ("Wins pay left to right.", rules.stateTextFields[0].text);
    EXPECT_FALSE(rules.stateTextFields[0].bold);

    ASSERT_TRUE(c.tipInfo);
    EXPECT_EQ("0xFFFFFF", c.tipInfo->creditsColor);
    EXPECT_EQ(120, c.tipInfo->tipSymbolHeight);
    EXPECT_EQ(10, c.tipInfo->x);
    EXPECT_EQ(10, c.tipInfo->y);
    EXPECT_EQ(1, c.tipInfo->backgroundScale);
}

}  // namespace
