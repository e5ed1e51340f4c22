#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/PickRound.hpp"

namespace {

using devserver::PickRound;
using devserver::PickScript;
using devserver::playPick;

PickRound roundOf(const std::string& gameId) {
    PickRound r;
    r.kind = devserver::pickKind(gameId);
    return r;
}

// Each step "objectId/bonLevel" and the refusal it gets ("" when answered).
struct Step {
    const char* objectId;
    const char* bonLevel;
    const char* refusal;
};

void play(PickRound& round, const PickScript& script, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.objectId) + "/" + s.bonLevel);
        EXPECT_EQ(s.refusal, playPick(round, script, s.objectId, s.bonLevel).refusal);
    }
}

TEST(OnReelsRound, GameFifteenTakesOnePickOfAMarkedReelAndEndsInItsFreeSpins) {
    PickScript script;
    script.marking = "-2-1-";
    PickRound round = roundOf("15");
    ASSERT_EQ("reel", round.kind);
    auto opening = playPick(round, script, "0", "0");
    EXPECT_EQ("FreeSpinsSelection", opening.attributes["subGame"]);
    ASSERT_EQ(1u, opening.lines.size());
    EXPECT_EQ("-2-1-", opening.lines[0].second);
    // Pick 2 is reel 2, unmarked; 5 lies past the reels.
    play(round, script, {{"2", "1", "20107"}, {"5", "1", "20107"}, {"1", "0", "20107"}});
    auto prize = playPick(round, script, "1", "1");
    EXPECT_EQ("COLLECT", prize.attributes["subGame"]);
    EXPECT_EQ("3", prize.attributes["bonValue"]);
    ASSERT_EQ(1u, prize.lines.size());
    EXPECT_EQ((devserver::PickLine{"*FREESPINS", "-2---"}), prize.lines[0]);
    play(round, script, {{"3", "1", "20107"}});
    EXPECT_EQ("*FREESPINS", playPick(round, script, "0", "0").attributes["subGame"]);
    EXPECT_TRUE(round.closed);
    EXPECT_EQ(3, round.multiplier);
}

TEST(OnReelsRound, GameNineteenTakesEachTileOnceUpToTheCollect) {
    PickRound round = roundOf("19");
    ASSERT_EQ("tiles", round.kind);
    const PickScript script;
    play(round, script,
         {{"8", "1", "20107"},  // before the selection opens
          {"0", "0", ""},
          {"8", "1", ""},
          {"8", "1", "20107"},
          {"16", "1", "20107"},
          {"x", "1", "20107"},
          {"2", "1", ""},
          {"0", "0", "20107"},  // no advance before the collect
          {"15", "1", ""},
          {"4", "1", "20107"},
          {"0", "0", ""}});
    EXPECT_EQ("1,8,FREESPINS,0,5;1,2,MULTIPLIER,0,2;1,15,COLLECT,0,3", round.bonSelItm());
    EXPECT_TRUE(round.closed);
    EXPECT_EQ(8, round.freeSpins);
    EXPECT_EQ(3, round.multiplier);
}

}  // namespace
