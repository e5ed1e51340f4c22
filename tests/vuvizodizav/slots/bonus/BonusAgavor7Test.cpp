#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "support/ManualTime.hpp"
#include "support/ReelsStandIn.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slots/bonus/BonusAgavor7.hpp"
#include "vuvizodizav/slots/bonus/BonusRegistry.hpp"

namespace {

using vuvizodizav::slots::bonus::AgavorMarking;
using vuvizodizav::slots::bonus::agavorRevealedStops;
using vuvizodizav::slots::bonus::BonusAgavor7;
namespace reel = vuvizodizav::slotreels::intern::model::reel;
namespace api = vuvizodizav::slotreels::api::impl;

const char* kConfig = R"(<bonusConfig><uiBonusConfig x="400" y="200"/><bonusMessages>
    <selectMessage>Pick a reel${newLine}now</selectMessage>
    <collectMessage>Free spins${newLine}x${multiplier}${newLine}</collectMessage>
    </bonusMessages></bonusConfig>)";

class Agavor7 : public ::testing::Test {
  protected:
    void SetUp() override {
        reels.manager().setReelClicked(std::make_shared<api::ReelClickedAPI>());
        reels.manager().setReelTapped(std::make_shared<api::ReelTappedAPI>());
        config.load_string(kConfig);
        bonus->setReelManager(reels.shared());
        bonus->setBonusXML(config.document_element());
        ready = bonus->readyToAdd()->add([this] { ++readies; });
        ended = bonus->bonusGameEnded()->add([this] { ++ends; });
        requests = bonus->sendGameRequest()->add([this](pugi::xml_node r) {
            sent.push_back(std::string(r.attribute("objectId").value()) + ":" +
                           r.attribute("bonLevel").value());
        });
    }
    void reply(const std::string& response, const std::string& lines = "") {
        pugi::xml_document doc;
        doc.load_string(("<action actionType=\"PlayGame\"><slotGame><response " + response +
                         "/><winLines>" + lines + "</winLines></slotGame></action>")
                            .c_str());
        bonus->serverUpdate(doc.document_element());
    }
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
        reply("subGame=\"FreeSpinsSelection\" bonLevel=\"1\"");
        bonus->game();
        reply("subGame=\"FreeSpinsSelection\" bonLevel=\"1\"",
              "<line b=\"FreeSpinsSelection\" p=\"" + marking + "\"/>");
    }

    support::ManualTime time;
    support::ReelsStandIn reels;
    pugi::xml_document config;
    std::shared_ptr<BonusAgavor7> bonus = std::make_shared<BonusAgavor7>();
    std::vector<std::string> sent;
    int readies = 0, ends = 0;
    platform::signals::ScopedConnection ready, ended, requests;
};

TEST(Agavor7Registry, GameFifteensBonusIsBuiltIn) {
    auto make = vuvizodizav::slots::bonus::BonusRegistry::builtIn().find("BonusAgavor7");
    ASSERT_TRUE(make);
    EXPECT_TRUE(std::dynamic_pointer_cast<BonusAgavor7>(make()));
}

// A reply before the view exists is held; once the host has the view it is handled once.
TEST_F(Agavor7, AReplyBeforeTheViewIsHeldAndHandledOnceTheViewExists) {
    reply("subGame=\"bonusGame\" bonLevel=\"0\"");
    EXPECT_EQ(1, readies);
    EXPECT_TRUE(sent.empty());
    bonus->game();
    EXPECT_EQ((std::vector<std::string>{"0:0"}), sent) << "the advance, at once";
    bonus->game();
    EXPECT_EQ(1u, sent.size());
    EXPECT_EQ("0", bonus->currentState());
}

// An end that comes before the view is not taken for the end until the view exists.
TEST_F(Agavor7, AnEndBeforeTheViewWaitsForIt) {
    reply("subGame=\"*FREESPINS\" bonLevel=\"1\"");
    EXPECT_EQ(0, ends);
    bonus->game();
    EXPECT_EQ(1, ends);
    reply("subGame=\"*FREESPINS\" bonLevel=\"1\"");
    EXPECT_EQ(1, ends) << "replies after the end reach nothing";
}

TEST_F(Agavor7, OnlyMarkedReelsTakeAPickNumberedFromTheFirstMarkedOne) {
    selecting("-1-2---");
    EXPECT_EQ("fss", bonus->currentState());
    EXPECT_TRUE(bonus->messageShown());
    EXPECT_EQ("Pick a reel\nnow", bonus->messageText());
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
        bonus = std::make_shared<BonusAgavor7>();
        SetUp();
        sent.clear();
        selecting("-1-2---");
        for (int t : c.taps)
            tap(t);
        tap(1, true);  // after the pick no tap is heard
        EXPECT_EQ(c.sent, sent);
        EXPECT_FALSE(bonus->messageShown());
    }
}

TEST(Agavor7Reveal, ThePrizeGoesOntoThePickedReelsRowOfSevenWideStops) {
    std::string stops;
    for (int i = 0; i < 21; ++i)
        stops += (i ? ";" : "") + std::string("s") + std::to_string(i);
    struct Case {
        int reel;
        const char* line;
        int replaced;  // index, -1 for none
    } cases[] = {
        {2, "--3----", 16},  {0, "1------", 0},
        {2, "-------", -1},  {6, "------4", -1},  // row 4 lies beyond three rows of stops
        {-1, "--3----", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto out = agavorRevealedStops(stops, c.line, c.reel, "5");
        ASSERT_EQ(21u, out.size());
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(i == c.replaced ? "5" : "s" + std::to_string(i), out[std::size_t(i)]);
    }
}

TEST_F(Agavor7, TheCollectShowsThePrizeOnTheReelsAndAsksToGoOnThreeSecondsLater) {
    selecting("1111111");
    tap(2);
    sent.clear();
    std::string stops, extra = "e0;e1;e2;e3;e4;e5;e6;e7;e8;e9;e10;e11;e12;e13";
    for (int i = 0; i < 21; ++i)
        stops += (i ? ";" : "") + std::string("s") + std::to_string(i);
    reply("subGame=\"COLLECT\" bonLevel=\"1\" bonValue=\"5\" stops=\"" + stops +
              "\" extraStops=\"" + extra + "\"",
          "<line b=\"*FREESPINS\" p=\"--3----\"/>");
    EXPECT_EQ("coll", bonus->currentState());
    ASSERT_EQ(21u, reels.savedStops().size());
    EXPECT_EQ("5", reels.savedStops()[16]);
    EXPECT_EQ("Free spins\nx5${newLine}", bonus->messageText());
    time.advance(2100);
    EXPECT_FALSE(bonus->messageShown());
    EXPECT_TRUE(sent.empty());
    time.advance(1000);
    EXPECT_EQ((std::vector<std::string>{"0:0"}), sent);
    reply("subGame=\"*FREESPINS\" bonLevel=\"1\"");
    EXPECT_EQ(1, ends);
}

// A bonus resumed after its pick: the reply's own line tells the reel, never reel 0.
TEST_F(Agavor7, AResumedCollectTakesThePickedReelFromTheReply) {
    std::string stops;
    for (int i = 0; i < 21; ++i)
        stops += (i ? ";" : "") + std::string("s") + std::to_string(i);
    reply("subGame=\"COLLECT\" bonLevel=\"1\" bonValue=\"7\" stops=\"" + stops + "\"",
          "<line b=\"*FREESPINS\" p=\"----2--\"/>");
    bonus->game();
    ASSERT_EQ(21u, reels.savedStops().size());
    EXPECT_EQ("7", reels.savedStops()[11]);
    EXPECT_EQ("s0", reels.savedStops()[0]);
}

}  // namespace
