/*
 * Plays a bonus in which the player picks one marked reel, by feeding it server replies and reel
 * taps and reading back what it asks to send, its state, its message and the stops it saves. A
 * reply is handled only once game() has made the view, so the order of reply() and game() matters
 * throughout. A marked selection takes one pick, the collect puts the prize on the picked reel,
 * and a timed request then leads to the end. Time moves only through time.advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OnReelsBonusFixture.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "vuvizodizav/slots/bonus/BonusAgavor7.hpp"
#include "vuvizodizav/slots/bonus/BonusRegistry.hpp"
#include "vuvizodizav/slots/bonus/command/BonusCommands.hpp"
#include "vuvizodizav/slots/bonus/model/BonusModel.hpp"

namespace {

using vuvizodizav::slots::bonus::BonusAgavor7;
using vuvizodizav::slots::bonus::command::ServerUpdateReceivedCommand;
namespace reel = vuvizodizav::slotreels::intern::model::reel;

// The tokens are filled in by the bonus: the select text is expected with a real line break, and
// ${multiplier} takes the collect's bonValue.
const char* kConfig = R"(<bonusConfig><uiBonusConfig x="400" y="200"/><bonusMessages>
    <selectMessage>Pick a reel${newLine}now</selectMessage>
    <collectMessage>Free spins${newLine}x${multiplier}${newLine}</collectMessage>
    </bonusMessages></bonusConfig>)";

class Agavor7 : public on_reels_test::OnReelsBonus<BonusAgavor7> {
  protected:
    void SetUp() override { equip(kConfig); }
    // Hides the base reply so that the marking lines always come wrapped in a winLines element,
    // which is empty when a test gives none.
    void reply(const std::string& response, const std::string& lines = "") {
        OnReelsBonus::reply(response, "<winLines>" + lines + "</winLines>");
    }
    // The reel travels as text in the fourth field and the tile is null, so a pick here can rest
    // on the reel index alone. The flag chooses between the two signals the bonus has to hear.
    void tap(int reelIndex, bool doubleTap = false) {
        auto vo =
            std::make_shared<reel::TappedPositionVO>("A", 0, 0, std::to_string(reelIndex), nullptr);
        if (doubleTap)
            reels.manager().reelClicked()->dispatch(vo);
        else
            reels.manager().reelTapped()->dispatch(vo);
    }
    // A trigger already handled: the view exists and the selection is on.
    void selecting(const std::string& marking) {
        // This reply has no line and is held until game() makes the view; the next one finds the
        // view there and brings the marking.
        reply("subGame=\"FreeSpinsSelection\" bonLevel=\"1\"");
        bonus->game();
        reply("subGame=\"FreeSpinsSelection\" bonLevel=\"1\"",
              "<line b=\"FreeSpinsSelection\" p=\"" + marking + "\"/>");
    }
};

TEST(Agavor7Registry, GameFifteensBonusIsBuiltIn) {
    // The registry is asked by name and hands back a maker; the cast shows which concrete bonus it
    // makes.
    auto make = vuvizodizav::slots::bonus::BonusRegistry::builtIn().find("BonusAgavor7");
    ASSERT_TRUE(make);
    EXPECT_TRUE(std::dynamic_pointer_cast<BonusAgavor7>(make()));
}

// A reply before the view exists is held; once the host has the view it is handled once.
TEST_F(Agavor7, AReplyBeforeTheViewIsHeldAndHandledOnceTheViewExists) {
    reply("subGame=\"bonusGame\" bonLevel=\"0\"");
    EXPECT_EQ(1, readies);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ("", bonus->currentState());
    bonus->game();
    EXPECT_EQ((std::vector<std::string>{"0:0"}), sent) << "the advance, at once";
    // A second call must not replay the held reply, or a second "0:0" would be sent.
    bonus->game();
    EXPECT_EQ(1u, sent.size());
    EXPECT_EQ("0", bonus->currentState());
    EXPECT_EQ(1, readies);
}

// An end that comes before the view is not taken for the end until the view exists.
TEST_F(Agavor7, AnEndBeforeTheViewWaitsForIt) {
    reply("subGame=\"*FREESPINS\" bonLevel=\"1\"");
    EXPECT_EQ(0, ends);
    bonus->game();
    EXPECT_EQ(1, ends);
    EXPECT_FALSE(bonus->messageShown());
    reply("subGame=\"*FREESPINS\" bonLevel=\"1\"");
    // Before the end this kind of reply would send "0:0", so the empty list below shows that it
    // was dropped.
    reply("subGame=\"bonusGame\" bonLevel=\"0\"");
    EXPECT_EQ(1, ends) << "replies after the end reach nothing";
    EXPECT_TRUE(sent.empty());
}

TEST_F(Agavor7, RepliesOfOtherLevelsAndKindsChangeNothing) {
    selecting("-1-----");
    sent.clear();
    // In turn: a known kind at another level, an unknown kind at the right level, and no kind at
    // all.
    for (const char* response : {R"(subGame="FreeSpinsSelection" bonLevel="2")",
                                 R"(subGame="MULTIPLIER" bonLevel="1")", R"(bonLevel="1")"}) {
        SCOPED_TRACE(response);
        reply(response);
        EXPECT_EQ("fss", bonus->currentState());
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(reels.savedStops().empty());
    }
}

// The number sent is the tapped reel less the first marked reel, plus one. With "-1-2---" the
// first mark is at 1, so reel 3 gives 3 - 1 + 1 = 3: unmarked reels in between are counted too.
TEST_F(Agavor7, OnlyMarkedReelsTakeAPickNumberedFromTheFirstMarkedOne) {
    struct Case {
        std::vector<int> taps;
        std::vector<std::string> sent;
    } cases[] = {
        {{3}, {"3:1"}},
        {{1}, {"1:1"}},
        {{0, 2, 6, 3}, {"3:1"}},  // unmarked reels: nothing, the next tap still heard
        {{9, 1}, {"1:1"}},        // beyond the marking
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.taps));
        // Each case needs a new bonus and an empty record of requests, since the whole list is
        // compared below.
        equip(kConfig);
        selecting("-1-2---");
        EXPECT_EQ("fss", bonus->currentState());
        EXPECT_EQ(1, bonus->bonusModel()->firstBonusItem());
        EXPECT_TRUE(bonus->messageShown());
        EXPECT_EQ("Pick a reel\nnow", bonus->messageText());
        for (int t : c.taps) {
            tap(t);
            if (sent.empty())
                EXPECT_TRUE(bonus->messageShown()) << "the select message stays until a pick";
        }
        // Both signals are tried on a marked reel, so neither may still be connected once the pick
        // has gone out.
        tap(1, true);  // after the pick no tap is heard
        tap(1);
        EXPECT_EQ(c.sent, sent);
        EXPECT_FALSE(bonus->messageShown());
    }
}

TEST_F(Agavor7, ADoubleTapOnAMarkedReelSendsOnePick) {
    selecting("1111111");
    tap(4);
    // The second tap comes over the other signal, so the first must silence both. The first mark
    // is at 0 here, which makes reel 4 number 4 - 0 + 1 = 5.
    tap(4, true);
    EXPECT_EQ((std::vector<std::string>{"5:1"}), sent);
}

// The digit at the picked reel's place in the line is a row counted from 1, and the stops run row
// by row, seven to a row. Reel 2 with digit 3 gives (3 - 1) * 7 + 2 = 16; reel 6 with digit 4
// gives 27, past the last index 20, so nothing is replaced. A dash, or a reel outside the line,
// also leaves the stops as they were.
TEST(Agavor7Reveal, ThePrizeGoesOntoThePickedReelsRowOfSevenWideStops) {
    const std::string stops = on_reels_test::numberedStops();
    struct Case {
        int reel;
        const char* line;
        int replaced;  // index, -1 for none
    } cases[] = {
        {2, "--3----", 16},  {0, "1------", 0},
        {2, "-------", -1},  {6, "------4", -1},  // row 4 lies beyond three rows of stops
        {-1, "--3----", -1}, {9, "--3----", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto out = ServerUpdateReceivedCommand::revealedStops(stops, c.line, c.reel, "5");
        ASSERT_EQ(21u, out.size());
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(i == c.replaced ? "5" : "s" + std::to_string(i), out[std::size_t(i)]);
    }
}

TEST_F(Agavor7, TheCollectShowsThePrizeOnTheReelsAndAsksToGoOnThreeSecondsLater) {
    selecting("1111111");
    tap(2);
    sent.clear();
    // Fourteen further stops, named differently from the numbered ones so that a mix-up of the two
    // lists would show.
    const std::string extra = "e0;e1;e2;e3;e4;e5;e6;e7;e8;e9;e10;e11;e12;e13";
    reply("subGame=\"COLLECT\" bonLevel=\"1\" bonValue=\"5\" stops=\"" +
              on_reels_test::numberedStops() + "\" extraStops=\"" + extra + "\"",
          "<line b=\"*FREESPINS\" p=\"--3----\"/>");
    EXPECT_EQ("coll", bonus->currentState());
    ASSERT_EQ(21u, reels.savedStops().size());
    // Reel 2 and row 3 give index 16; the stop before it is checked to be untouched.
    EXPECT_EQ("5", reels.savedStops()[16]);
    EXPECT_EQ("s15", reels.savedStops()[15]);
    // Just the first ${newLine} of the text becomes a line break; the second stays as written.
    EXPECT_EQ("Free spins\nx5${newLine}", bonus->messageText());
    time.advance(2100);
    EXPECT_FALSE(bonus->messageShown());
    EXPECT_TRUE(sent.empty());
    // 3100 ms after the collect in all, just past the three seconds; at 2100 ms the message was
    // already gone but nothing had been sent.
    time.advance(1000);
    EXPECT_EQ((std::vector<std::string>{"0:0"}), sent);
    reply("subGame=\"*FREESPINS\" bonLevel=\"1\"");
    EXPECT_EQ(1, ends);
}

// A bonus resumed after its pick: the reply's own line tells the reel, never reel 0.
TEST_F(Agavor7, AResumedCollectTakesThePickedReelFromTheReply) {
    // No tap came before this reply. Digit 2 at place 4 means reel 4 and row 2, so the prize
    // belongs at (2 - 1) * 7 + 4 = 11; a picked reel left at 0 would miss it.
    reply("subGame=\"COLLECT\" bonLevel=\"1\" bonValue=\"7\" stops=\"" +
              on_reels_test::numberedStops() + "\"",
          "<line b=\"*FREESPINS\" p=\"----2--\"/>");
    bonus->game();
    ASSERT_EQ(21u, reels.savedStops().size());
    EXPECT_EQ("7", reels.savedStops()[11]);
    EXPECT_EQ("s0", reels.savedStops()[0]);
}

// Handed a display layer, the bonus draws its panel there, where its view sits in the UI.
TEST_F(Agavor7, ThePanelIsDrawnOnTheHandedLayerWhereTheViewSits) {
    platform::gpu::RecordingPainter painter;
    auto bonusLayer =
        std::make_shared<platform::display::Layer>(painter, platform::gpu::Rect{0, 0, 800, 600});
    // A second layer stands for the UI: the view is put on this one while the panel is drawn on
    // the bonus's own.
    platform::display::Layer ui(painter, {0, 0, 800, 600});
    bonus->setDisplayFramework(bonusLayer);
    reply("subGame=\"FreeSpinsSelection\" bonLevel=\"1\"",
          "<line b=\"FreeSpinsSelection\" p=\"-1-----\"/>");
    auto container = std::make_shared<platform::display::Sprite>();
    // The offset sits on the parent, not on the view, so the panel matches it only if the view's
    // place is worked out through its parents.
    container->setX(30);
    container->setY(40);
    ui.stage().addChild(container);
    auto view = bonus->game();
    container->addChild(view);
    ASSERT_EQ(1, bonusLayer->stage().numChildren());
    auto& drawn = *bonusLayer->stage().getChildAt(0);
    EXPECT_EQ(30, drawn.x());
    EXPECT_EQ(40, drawn.y());
    EXPECT_TRUE(bonus->messageShown());
    // While the UI shows its dialog on the view, the panel is drawn in place, under it.
    ui.start();
    auto dialog = std::make_shared<platform::display::Quad>(10, 10);
    view->addChild(dialog);
    // The move is expected after a frame of the UI layer, so the dialog has to be there before
    // this advance.
    ui.advance();
    EXPECT_EQ(0, bonusLayer->stage().numChildren());
    // The dialog is child 1, which leaves the panel at 0, beneath it.
    EXPECT_EQ(dialog.get(), view->getChildAt(1).get());
    // The dialog stays a child of the view; being fully transparent is enough to count as gone.
    dialog->setAlpha(0);
    ui.advance();
    EXPECT_EQ(1, bonusLayer->stage().numChildren()) << "back on the layer once the dialog faded";
    // No frame is advanced after this, so the panel has to go at the moment of removal.
    view->removeFromParent();
    EXPECT_EQ(0, bonusLayer->stage().numChildren()) << "the panel leaves with the view";
}

}  // namespace
