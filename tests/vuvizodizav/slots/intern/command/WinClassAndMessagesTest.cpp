#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "platform/core/Random.hpp"
#include "vuvizodizav/slots/intern/RulesRig.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"

namespace {

using namespace rules_test;
using intern::model::message::MessagesModel;

TEST(BigWinTest, OnlyTotalWinClassesBigOrHugeShowTheNotice) {
    struct Row {
        double won;
        const char* amount;
        const char* rhythm;
    } rows[] = {{2500, "2.500", "big"},
                {1500, nullptr, nullptr},
                {7500, "7.500", "huge"},
                // A line class "huge" covers 600 %, the total classes do not count it as big.
                {600, nullptr, nullptr}};
    for (const Row& r : rows) {
        RulesRig rig;
        rig.standardClasses();
        std::vector<std::string> notices;
        auto c =
            rig.context->injector().getInstance<sig::winLine::ShowWinningAnimationSignal>()->add(
                [&](const std::shared_ptr<intern::model::credits::BigWinningVO>& v) {
                    notices.push_back(v->maxWinningLineAmount + " " + v->maxWinningRhythm);
                });
        rig.dispatch<sig::winLine::TestWinTypeForAnimationSignal>(r.won);
        if (!r.amount) {
            EXPECT_TRUE(notices.empty()) << r.won;
            EXPECT_TRUE(rig.sounds.empty()) << r.won;
            continue;
        }
        EXPECT_EQ(notices, (std::vector<std::string>{std::string(r.amount) + " " + r.rhythm}));
        EXPECT_EQ(rig.events, (std::vector<std::string>{"0s PlayMuteSpinSound"}));
        EXPECT_EQ(rig.sounds.size(), 1u);
        EXPECT_EQ(rig.sounds[0].substr(0, rig.sounds[0].find(' ')), r.rhythm);
        EXPECT_TRUE(rig.winLines->winningNotificationActive());
    }
}

TEST(BigWinTest, DuringFreeSpinsTheLatestBigWinIsHeld) {
    RulesRig rig;
    rig.standardClasses();
    rig.slots->setFreeSpinActive(true);
    rig.dispatch<sig::winLine::TestWinTypeForAnimationSignal>(2500.0);
    rig.dispatch<sig::winLine::TestWinTypeForAnimationSignal>(1500.0);
    EXPECT_EQ(rig.credits->maxFreeSpinBigWinningInfoVO().maxWinningLineAmount, "2.500");
    rig.dispatch<sig::winLine::TestWinTypeForAnimationSignal>(9000.0);
    EXPECT_EQ(rig.credits->maxFreeSpinBigWinningInfoVO().maxWinningRhythm, "huge");
    EXPECT_TRUE(rig.events.empty());
    EXPECT_FALSE(rig.winLines->winningNotificationActive());
}

void addTexts(RulesRig& rig) {
    for (auto [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"requestSpin", "Good luck"},
             {"readyToSpin", "Spin!"},
             {"wonSpin", "You won ${wonCredits} / ${wonCredits}"},
             {"animatedWonSpin", "Line ${line} pays ${lineWonCredits}"},
             {"animatedWonNoLine",
              "${numberOfScatters} scatters${newLine}pay ${lineWonCredits}${newLine}!"},
             {"animatedWonFreeSpin", "${numberOfFreeSpinsWon} free spins x${multiplier}"},
             {"gameSuggestionBet", "Raise the bet"},
             {"gameSuggestionLines", "Play more lines"},
             {"bonusMultiplier", "x${multiplier} ${multiplier}"}})
        rig.messages->addMessages({id, text});
}

struct Messages : ::testing::Test {
    RulesRig rig;
    void SetUp() override { addTexts(rig); }
    std::string state() const { return rig.messages->currentGameStateMessage().value_or("-"); }
    std::string animated() const { return rig.messages->currentAnimatedMessage().value_or("-"); }
};

TEST_F(Messages, AWinTextStaysUntilTheNextRequest) {
    rig.dispatch<sig::spin::RequestSpin>();
    EXPECT_EQ(state(), "Good luck");
    rig.credits->setWonCredits(12345);
    rig.dispatch<sig::spin::WonSpin>();
    EXPECT_EQ(state(), "You won 12345 / ${wonCredits}") << "first placeholder only, no grouping";
    rig.dispatch<sig::spin::ReadyToSpin>();
    EXPECT_EQ(state(), "You won 12345 / ${wonCredits}");
    rig.dispatch<sig::spin::RequestSpin>();
    rig.dispatch<sig::spin::ReadyToSpin>();
    EXPECT_EQ(state(), "Spin!");
}

TEST_F(Messages, AFreeSpinRequestTellsTheSpinsStillToPlay) {
    rig.messages->addMessages({"freeSpin", "${toPlayFreeSpins} to go ${toPlayFreeSpins}"});
    rig.messages->addMessages({"noFreeSpins", "Last free spin"});
    rig.context->commandMap()
        .map<sig::spin::freeSpin::RequestFreeSpin>()
        .toCommand<cmd::RequestFreeSpinMessageCommand>();
    auto series = rig.get<vuvizodizav::slots::intern::model::freeSpin::FreeSpinAutoPlayModel>();
    series->start(3);
    rig.credits->setWonCredits(5);
    rig.dispatch<sig::spin::WonSpin>();
    // The free-spin request has counted its spin before the text is chosen.
    const char* texts[] = {"2 to go ${toPlayFreeSpins}", "1 to go ${toPlayFreeSpins}",
                           "Last free spin"};
    for (int remaining = 3; remaining >= 1; --remaining) {
        series->play(remaining);
        rig.dispatch<sig::spin::freeSpin::RequestFreeSpin>();
        EXPECT_EQ(state(), texts[3 - remaining]);
        EXPECT_FALSE(rig.messages->wonSpin());
    }
}

TEST_F(Messages, EachShownLineGetsItsAnimatedText) {
    struct Row {
        WonLineVO line;
        const char* text;
    } rows[] = {
        {{"7", "111--", 12345}, "Line 7 pays 12.345"},
        {{"0", "-3-3-", 40}, "2 scatters\npay 40\n!"},
        {{"0", "333--", 40, "", "FREESPINS", "10"}, "10 free spins x${multiplier}"},
    };
    auto series = rig.get<vuvizodizav::slots::intern::model::freeSpin::FreeSpinAutoPlayModel>();
    series->start(10);
    for (const Row& r : rows) {
        rig.dispatch<sig::winLine::WinLineTick>(std::make_shared<WonLineVO>(r.line));
        EXPECT_EQ(animated(), r.text);
        EXPECT_EQ(*rig.winLines->actualWonLineVO(), r.line);
    }
    // Spins won inside a running series: the count just added, not the line's own.
    series->play(6);
    series->start(12);
    rig.dispatch<sig::winLine::WinLineTick>(
        std::make_shared<WonLineVO>("0", "333--", 40, "", "FREESPINS", "10"));
    EXPECT_EQ(animated(), "7 free spins x${multiplier}");
    // No text for the bonus kind: logged, the text stays, the line is still the current one.
    WonLineVO bonus("0", "333--", 40, "", "BONUS");
    rig.dispatch<sig::winLine::WinLineTick>(std::make_shared<WonLineVO>(bonus));
    EXPECT_EQ(animated(), "7 free spins x${multiplier}");
    EXPECT_EQ(*rig.winLines->actualWonLineVO(), bonus);
}

TEST_F(Messages, ALostSpinSuggestsByChanceWhatIsNotAtItsMaximum) {
    struct Row {
        double r;
        bool betMaxed, linesMaxed;
        const char* suggestion;
    } rows[] = {{0.1, false, false, "Raise the bet"},
                {0.4, false, false, "Play more lines"},
                {0.7, false, false, "-"},
                {0.1, true, false, "Play more lines"},
                {0.5, false, true, "Raise the bet"},
                {0.1, true, true, "-"}};
    for (const Row& r : rows) {
        RulesRig fresh;
        addTexts(fresh);
        fresh.lines(3);
        fresh.winLines->setWinLineById(r.linesMaxed ? "3" : "2");
        fresh.credits->setBetMaxed(r.betMaxed);
        platform::core::Random::setSource([v = r.r] { return v; });
        fresh.dispatch<sig::spin::LostSpin>();
        EXPECT_EQ(fresh.messages->currentGameSuggestionMessage().value_or("-"),
                  std::string(r.suggestion == std::string("-") ? "-" : r.suggestion))
            << r.r << r.betMaxed << r.linesMaxed;
    }
    platform::core::Random::setSource(nullptr);
}

TEST_F(Messages, TheMultiplierShowsWithTheNextSeriesAndHidesWhenReady) {
    std::vector<std::string> changes;
    auto c = rig.messages->bonusMultiplierChanged().add([&](bool visible, const std::string& t) {
        changes.push_back((visible ? "show " : "hide ") + t);
    });
    rig.messages->setBonusMult(2);
    rig.messages->setBonusMult(3);  // the show already waits: not a second one
    rig.dispatch<sig::spin::ReadyToSpin>();
    EXPECT_TRUE(changes.empty());
    rig.dispatch<sig::spin::freeSpin::FreeSpinStarted>();
    rig.dispatch<sig::spin::freeSpin::FreeSpinStarted>();
    rig.messages->setBonusMult(1);
    rig.dispatch<sig::spin::ReadyToSpin>();
    rig.dispatch<sig::spin::ReadyToSpin>();
    EXPECT_EQ(changes, (std::vector<std::string>{"show x3 ${multiplier}", "hide "}));
    rig.messages->setBonusMult(4);
    rig.messages->startMultiplierManually();
    EXPECT_EQ(changes.back(), "show x4 ${multiplier}");
}

TEST(MessagesModel, AMissingTextIsAnError) {
    RulesRig rig;
    rig.messages->addMessages({"empty", ""});
    EXPECT_THROW(rig.messages->getMessageByID("empty"), platform::core::Error);
    try {
        rig.messages->getMessageByID("welcome");
        FAIL();
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ(e.what(), "missing a message in config for id: welcome");
    }
}

TEST(PopulateWinLines, ReadsLinesAndBadgesAndRefusesBadLayouts) {
    struct Row {
        const char* xml;
        const char* error;
    } rows[] = {
        {R"(<winLines><line l="2" p="222"/><line l="1" p="111"/></winLines>)", nullptr},
        {R"(<winLines showIDs="false"/>)",
         "The winLines tag is missing in the configFile, or has no line tag children"},
        {R"(<winLines showIDs="TRUE"><line l="1" p="111"/></winLines>)",
         "showIDs is set to wrong value in config in <winLines showIDs=''>"},
        {R"(<winLines showIDs="true"><line l="1" p="111"/></winLines>)",
         "showIDs is set to true, but no id tags are made in <winLines>"},
        {R"(<winLines><line l="1" p="111"/><leftID><position x="1" y="2"/><position/><position/>
            </leftID><rightID><position/><position/><position/><position/></rightID></winLines>)",
         "number of ids declared for left and right are not the same"},
        {R"(<winLines><line l="1" p="111"/><leftID><position/><position/></leftID>
            <rightID><position/><position/></rightID></winLines>)",
         "You have 3 rows in the reels but only 2 id positions declared under winlines tag with "
         "<leftID> and <rightID>"},
        {R"(<winLines showIDs="true"><line l="1" p="111"/><leftID textFieldX="4">
            <position x="1" y="2"/><position/><position/></leftID>
            <rightID><position/><position/><position/></rightID></winLines>)",
         nullptr},
    };
    for (const Row& r : rows) {
        RulesRig rig;
        rig.context->commandMap()
            .map<sig::winLine::PopulateWinLines>()
            .toCommand<cmd::PopulateWinLinesCommand>();
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(r.xml));
        if (r.error) {
            try {
                rig.dispatch<sig::winLine::PopulateWinLines>(doc.document_element());
                ADD_FAILURE() << r.xml;
            } catch (const platform::core::Error& e) {
                EXPECT_STREQ(e.what(), r.error);
            }
            continue;
        }
        rig.dispatch<sig::winLine::PopulateWinLines>(doc.document_element());
        EXPECT_EQ(rig.winLines->actualWinLineId(), "1") << "the last line read is selected";
        if (rig.winLines->winLinesVO()) {
            EXPECT_EQ(rig.winLines->winLinesVO()->leftIds[0], std::make_pair(1.0, 2.0));
            EXPECT_EQ(rig.winLines->winLinesVO()->leftIdTextFieldPoint.first, 4);
        }
    }
}

}  // namespace
