/*
 * Plays won lines against the rig's clock and compares the logs of what was shown, heard and
 * signalled with the expected ones. ShowWinningLine starts a show: the lines follow one another,
 * AllWinLinesDisplayedOnce marks the end of the pass, and after one more wait RemoveWinningLine
 * and WinLinesCompleted end it. Some cases break into this run with a spin request, a collect or a
 * second show and check which pending steps are dropped. Two tests do without the fixture: one
 * stores a reply of its own for each row, the other calls the static lineSymbols directly.
 */
#include <gtest/gtest.h>

#include "vuvizodizav/slots/intern/RulesRig.hpp"

namespace {

using namespace rules_test;
using Events = std::vector<std::string>;

struct WinLineShow : ::testing::Test {
    RulesRig rig;
    void SetUp() override {
        rig.lines(20);
        rig.standardClasses();
        // Each test starts with an empty log, whatever the setup above has added to it.
        rig.events.clear();
    }
};

// Lines of 2, 3 and 2 s: shown at 0, 2 and 5 s, the pass complete at 7 s, the end at 9 s with the
// last line still drawn until then.
TEST_F(WinLineShow, OnePassThenTheEndOneFirstLineTimeLater) {
    rig.dispatch<sig::winLine::ShowWinningLine>(
        wonLines({{"3", "111--", 50}, {"7", "222--", 200}, {"9", "1111-", 60}}));
    rig.seconds(10);
    EXPECT_EQ(rig.events,
              (Events{"0s line 3", "2s line 7", "5s line 9", "7s AllWinLinesDisplayedOnce",
                      "9s RemoveWinningLine", "9s WinLinesCompleted"}));
    // The removal comes once, at the end: one line gives way to the next with no removal between
    // them.
    EXPECT_EQ(rig.winLines3D->calls, (std::vector<std::string>{"show 3 111-- 0", "show 7 222-- 0",
                                                               "show 9 1111- 0", "remove"}));
}

TEST_F(WinLineShow, ASingleLineShowsForItsOwnTime) {
    // The same win of 50 takes 2 s in the lists of several lines and 3 s when it is alone; the
    // wait before the end is then 3 s as well.
    rig.dispatch<sig::winLine::ShowWinningLine>(wonLines({{"4", "111--", 50}}));
    rig.seconds(7);
    EXPECT_EQ(rig.events, (Events{"0s line 4", "3s AllWinLinesDisplayedOnce",
                                  "6s RemoveWinningLine", "6s WinLinesCompleted"}));
}

TEST_F(WinLineShow, ASpinRequestEndsTheShowAtOnce) {
    rig.dispatch<sig::winLine::ShowWinningLine>(
        wonLines({{"3", "111--", 50}, {"7", "222--", 200}}));
    rig.seconds(1);
    rig.dispatch<sig::spin::RequestSpin>();
    rig.seconds(10);
    // The two closing events are logged ahead of RequestSpin itself, and the steps that were due
    // from 2 s on stay away during the ten seconds that follow.
    EXPECT_EQ(rig.events, (Events{"0s line 3", "1s RemoveWinningLine", "1s WinLinesCompleted",
                                  "1s RequestSpin"}));

    rig.events.clear();
    rig.dispatch<sig::spin::RequestSpin>();
    EXPECT_EQ(rig.events, (Events{"11s RemoveWinningLine", "11s RequestSpin"}))
        << "no show running: the drawn line still goes, no end";
}

TEST_F(WinLineShow, ACollectCancelsOnlyAPendingPassNotice) {
    rig.dispatch<sig::winLine::ShowWinningLine>(wonLines({{"3", "111--", 50}, {"7", "222--", 50}}));
    rig.seconds(1);
    rig.dispatch<sig::credits::CollectCredits>();
    rig.seconds(2);
    rig.dispatch<sig::credits::CollectCredits>();  // while the last line shows
    rig.seconds(5);
    // The second collect drops the notice due at 4 s, but the end still comes at its usual 6 s.
    EXPECT_EQ(rig.events, (Events{"0s line 3", "1s ReadyToSpin", "1s CheckCredits", "2s line 7",
                                  "3s ReadyToSpin", "3s CheckCredits", "6s RemoveWinningLine",
                                  "6s WinLinesCompleted"}));
}

TEST_F(WinLineShow, OnlyTheFirstTriggerLineMovesLast) {
    rig.dispatch<sig::winLine::ShowWinningLine>(wonLines({{"1", "111--", 50},
                                                          {"2", "111--", 50, "", "FREESPINS"},
                                                          {"3", "111--", 50},
                                                          {"4", "111--", 50, "", "BONUS"}}));
    rig.seconds(20);
    // The bonus line shows for 4 s, from 4 to 8. The closing events after these four are left out
    // of the comparison.
    EXPECT_EQ(std::vector<std::string>(rig.events.begin(), rig.events.begin() + 4),
              (Events{"0s line 1", "2s line 3", "4s line 4", "8s line 2"}));

    rig.events.clear();
    rig.dispatch<sig::winLine::ShowWinningLine>(wonLines({{"5", "111--", 50, "", "FREESPINS"}}));
    EXPECT_EQ(rig.events, (Events{"20s line 5"})) << "a lone trigger line stays";
}

TEST_F(WinLineShow, ANewShowIsNotCutShortByTheEarlierOnesEnd) {
    rig.dispatch<sig::winLine::ShowWinningLine>(wonLines({{"4", "111--", 400}}));  // 3 s
    rig.seconds(3);  // the pass is over, the end is due at 6 s
    rig.dispatch<sig::winLine::ShowWinningLine>(wonLines({{"5", "111--", 50}, {"6", "111--", 50}}));
    rig.seconds(8);
    EXPECT_EQ(rig.events, (Events{"0s line 4", "3s AllWinLinesDisplayedOnce", "3s line 5",
                                  "5s line 6", "7s AllWinLinesDisplayedOnce",
                                  "9s RemoveWinningLine", "9s WinLinesCompleted"}));
}

TEST_F(WinLineShow, AnEmptyListCompletesAndEndsAtOnce) {
    rig.dispatch<sig::winLine::ShowWinningLine>(wonLines({}));
    // No time is advanced: with no lines there is nothing to wait for, yet the three signals still
    // come in their usual order, so a listener that waits for the end gets it.
    EXPECT_EQ(rig.events, (Events{"0s AllWinLinesDisplayedOnce", "0s RemoveWinningLine",
                                  "0s WinLinesCompleted"}));
}

TEST_F(WinLineShow, TheFirstShowFixesTheDefaultTime) {
    rig.dispatch<sig::winLine::ShowWinningLine>(wonLines({{"1", "111--", 200}}));
    EXPECT_EQ(rig.winLines->defaultDelay(), 3);
    rig.dispatch<sig::winLine::ShowWinningLine>(wonLines({{"1", "111--", 50}}));
    EXPECT_EQ(rig.winLines->defaultDelay(), 3);
}

// What one step presents: the 3D line, the sound of the line's class with its symbols, the
// symbols' animation for the show time.
TEST_F(WinLineShow, EachLineIsDrawnSoundedAndAnimated) {
    // The first and last entries lie above and below the visible rows, so row n of a reel is entry
    // n.
    auto stops = [](std::vector<std::string> s) {
        return std::make_shared<std::vector<std::string>>(std::move(s));
    };
    auto& model = rig.reels.manager().reelsModel();
    model.setStopsById("0", stops({"x", "W", "F", "K", "y"}));
    model.setStopsById("1", stops({"x", "A", "G", "L", "y"}));
    model.setStopsById("2", stops({"x", "A", "H", "M", "y"}));

    rig.dispatch<sig::winLine::ShowWinningLine>(
        wonLines({{"2", "111--", 50.9}, {"0", "-3-3-", 150}, {"8", "112--", 9999}}));
    rig.seconds(3);
    rig.winLines->setWinningNotificationActive(true);
    rig.seconds(6);
    EXPECT_EQ(rig.sounds, (std::vector<std::string>{"small 2 W,A", "nice 3 L"}));
    ASSERT_EQ(rig.reels.animations.size(), 3u);
    EXPECT_EQ(rig.reels.animations[0].configuration, "111--");
    EXPECT_EQ(rig.reels.animations[0].delay, 2);
    EXPECT_EQ(rig.reels.animations[2].delay, 2) << "under the notice: the default time";
    EXPECT_EQ(rig.winLines3D->calls[1], "show 0 -3-3- 0");
}

TEST_F(WinLineShow, AReplysOneTriggerLineGivesEveryLineItsSubGameClass) {
    rig.dispatch<sig::winLine::ShowWinningLine>(
        wonLines({{"2", "111--", 50}, {"0", "-3-3-", 150, "", "FREESPINS"}}));
    rig.seconds(20);
    EXPECT_EQ(rig.sounds, (std::vector<std::string>{"freespin 4 ", "freespin 4 "}));
    EXPECT_EQ(rig.events[1], "2s line 0") << "the model's step keeps the paying line's time";
}

// The reply as a whole decides: one "b" attribute in all lends its sub-game's class, two (even
// an empty one) leave every line its own.
TEST(WinLineShowReply, TheReplysBAttributesDecideTheSubGameClass) {
    struct Row {
        const char* reply;
        std::vector<std::string> sounds;
    } rows[] = {
        {R"(<winLines><line l="2"/><line l="0" b="FREESPINS"/></winLines>)",
         {"freespin 4 ", "freespin 4 "}},
        {R"(<winLines><line l="2" b=""/><line l="0" b="FREESPINS"/></winLines>)",
         {"small 2 ", "nice 3 "}},
    };
    // A new rig for each row, since the stored reply and the default time would otherwise carry
    // over.
    for (const Row& r : rows) {
        RulesRig rig;
        rig.lines(20);
        rig.standardClasses();
        pugi::xml_document reply;
        ASSERT_TRUE(reply.load_string(r.reply));
        // The dispatched lines are the same in both rows, with one trigger line. Just the reply
        // stored here differs, so the difference in the sounds has to come from it.
        rig.context->injector()
            .getInstance<vuvizodizav::slots::intern::model::spin::SpinResponseVO>()
            ->setWonLines(reply.document_element());
        rig.dispatch<sig::winLine::ShowWinningLine>(
            wonLines({{"2", "111--", 50}, {"0", "-3-3-", 150, "", "FREESPINS"}}));
        rig.seconds(20);
        EXPECT_EQ(rig.sounds, r.sounds) << r.reply;
    }
}

TEST(WinLineSymbols, DistinctSymbolsOfTheWonPositionsInReelOrder) {
    // Strips of 5 reels: the row above, rows 1 to 3, the row below.
    std::vector<std::vector<std::string>> strips = {{"x", "A", "F", "K", "y"},
                                                    {"x", "B", "G", "L", "y"},
                                                    {"x", "C", "H", "M", "y"},
                                                    {"x", "D", "I", "N", "y"},
                                                    {"x", "E", "J", "O", "y"}};
    // The strips are captured by reference, so this also serves the shorter ones assigned further
    // down. Past the last reel it gives a null pointer.
    auto strip = [&](std::size_t reel) { return reel < strips.size() ? &strips[reel] : nullptr; };
    struct Row {
        const char* positions;
        const char* symbols;
    } rows[] = {{"112--", "A,B,H"}, {"-----", ""}, {"0-0--", ""}, {"333333", "K,L,M,N,O"}};
    // In 112-- row 1 is read on reels 0 and 1 and row 2 on reel 2: A, B, H. A 0 is not a visible
    // row and is passed over like a dash. In 333333 the sixth place has no reel and is ignored.
    for (const Row& r : rows)
        EXPECT_EQ(cmd::ShowWinLineOnceCommand::lineSymbols(r.positions, strip), r.symbols)
            << r.positions;
    strips = {{"x", "W"}, {"x", "A"}, {"x", "A"}};
    // A stands on two reels but is named once, at the first of them.
    EXPECT_EQ(cmd::ShowWinLineOnceCommand::lineSymbols("111--", strip), "W,A");
}

}  // namespace
