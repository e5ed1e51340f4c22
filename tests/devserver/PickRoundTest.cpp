// The pick rounds as the server plays them, without the transport: what each request of the
// rounds on the reels (games 15 and 19) and of the castle rooms (game 10) answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/PickRound.hpp"

namespace {

using devserver::PickRound;
using devserver::PickScript;
using devserver::playPick;

// A fresh round knows only its kind, derived from the game id; everything else keeps its default
// until playPick changes it.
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

// The round is passed by reference and keeps what each step did to it, so the order of the steps
// matters and a later call goes on where this one stopped.
void play(PickRound& round, const PickScript& script, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.objectId) + "/" + s.bonLevel);
        EXPECT_EQ(s.refusal, playPick(round, script, s.objectId, s.bonLevel).refusal);
    }
}

TEST(OnReelsRound, GameFifteenTakesOnePickOfAMarkedReelAndEndsInItsFreeSpins) {
    PickScript script;
    // Picks count the characters from 0: the marks stand at 1 and 3, and the dashes at 0, 2 and 4
    // are unmarked reels.
    script.marking = "-2-1-";
    PickRound round = roundOf("15");
    ASSERT_EQ("reel", round.kind);
    // Object "0" at level "0" is no pick but the request that moves the round on; the first one
    // opens the selection.
    auto opening = playPick(round, script, "0", "0");
    EXPECT_EQ("FreeSpinsSelection", opening.attributes["subGame"]);
    ASSERT_EQ(1u, opening.lines.size());
    EXPECT_EQ("-2-1-", opening.lines[0].second);
    // Pick 2 is reel 2, unmarked; 5 lies past the reels.
    play(round, script, {{"2", "1", "20107"}, {"5", "1", "20107"}, {"1", "0", "20107"}});
    // The same reel was refused just before at level 0. That it is answered now shows that a
    // refusal does not use up the pick.
    auto prize = playPick(round, script, "1", "1");
    EXPECT_EQ("COLLECT", prize.attributes["subGame"]);
    EXPECT_EQ("3", prize.attributes["bonValue"]);
    ASSERT_EQ(1u, prize.lines.size());
    // The answer shows only the mark that was picked: "-2-1-" becomes "-2---", with the mark at 3
    // blanked out.
    EXPECT_EQ((devserver::PickLine{"*FREESPINS", "-2---"}), prize.lines[0]);
    // Reel 3 is marked as well, so it is refused only because the single pick is spent.
    play(round, script, {{"3", "1", "20107"}});
    EXPECT_EQ("*FREESPINS", playPick(round, script, "0", "0").attributes["subGame"]);
    EXPECT_TRUE(round.closed);
    EXPECT_EQ(3, round.multiplier);
}

TEST(OnReelsRound, GameNineteenTakesEachTileOnceUpToTheCollect) {
    PickRound round = roundOf("19");
    ASSERT_EQ("tiles", round.kind);
    // An empty script leaves the prizes to the round's own defaults, which the string checked
    // below spells out.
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
    // The answered picks in the order they came, each as level, tile, prize, 0 and value, joined
    // by semicolons. Tiles 8, 2 and 15 are here; the refused requests and the "0" ones leave no
    // entry.
    EXPECT_EQ("1,8,FREESPINS,0,5;1,2,MULTIPLIER,0,2;1,15,COLLECT,0,3", round.bonSelItm());
    EXPECT_TRUE(round.closed);
    // The round's total is not the tile's own figure: tile 8 carries 5, and the round ends with 8.
    EXPECT_EQ(8, round.freeSpins);
    EXPECT_EQ(3, round.multiplier);
}

}  // namespace

namespace devserver::test {
namespace {

// A type apart from the Step above: it lives in devserver::test and hides the other one there.
struct Step {
    std::string objectId, bonLevel;
    // What the reply says: subGame, gameState, bonLevel, bonCurrWin, bonWin.
    std::string subGame, gameState, level, currWin, win;
};

// Plays one whole round with the default prizes. The rooms' wins add up to 100 + 200 + 300 + 400 =
// 1000, the multiplier of 2 in room 4 makes that 2000, and 500, 600 and 700 bring it to 3800.
TEST(PickRoundRooms, TheDefaultRoundWalksTheSixRoomsAHeartTakingOneDoomItem) {
    PickRound round;
    round.kind = pickKind("10");
    ASSERT_EQ("rooms", round.kind);
    const std::string sel = "BonusGameSelectionPending", adv = "BonusGameAdvancePending";
    // Each room opens with a "0"/"0" request, which answers a current win of 0 and the total so
    // far. Picks then go on in the same room until one answers ADVANCE, after which the next
    // "0"/"0" opens the next room.
    const std::vector<Step> steps = {
        {"0", "0", "SelectionBonus", sel, "1", "0", "0"},
        {"3", "1", "ADVANCE", adv, "1", "100", "100"},
        {"0", "0", "SelectionBonus", sel, "2", "0", "100"},
        {"6", "2", "SHIELD", sel, "2", "0", "100"},
        {"7", "2", "ADVANCE", adv, "2", "200", "300"},
        {"0", "0", "SelectionBonus", sel, "3", "0", "300"},
        {"11", "3", "BONUS", sel, "3", "300", "600"},
        // The doom item costs the heart.
        {"12", "3", "BONUS", sel, "3", "0", "600"},
        {"13", "3", "ADVANCE", adv, "3", "400", "1000"},
        {"0", "0", "SelectionBonus", sel, "4", "0", "1000"},
        {"17", "4", "MULTIPLIER", sel, "4", "2", "2000"},
        {"18", "4", "ADVANCE", adv, "4", "500", "2500"},
        {"0", "0", "SelectionBonus", sel, "5", "0", "2500"},
        {"24", "5", "ADVANCE", adv, "5", "600", "3100"},
        {"0", "0", "SelectionBonus", sel, "6", "0", "3100"},
        {"40", "6", "BONUS", sel, "6", "700", "3800"},
        {"32", "6", "COLLECT", "BonusGameCollectPending", "6", "0", "3800"},
        {"0", "0", "COLLECT", "GameEnded", "0", "0", "3800"},
    };
    // Summed over all steps, so that a win credited at a pick and again at the end would show as
    // more than 3800.
    std::int64_t credited = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        const PickAnswer a = playPick(round, {}, s.objectId, s.bonLevel);
        // A refusal ends the walk here, because every later step builds on the state this one
        // leaves.
        ASSERT_EQ("", a.refusal) << "step " << i;
        auto at = [&](const char* name) { return a.attributes.at(name); };
        EXPECT_EQ(s.subGame, at("subGame")) << "step " << i;
        EXPECT_EQ(s.gameState, at("gameState")) << "step " << i;
        EXPECT_EQ(s.level, at("bonLevel")) << "step " << i;
        EXPECT_EQ(s.currWin, at("bonCurrWin")) << "step " << i;
        EXPECT_EQ(s.win, at("bonWin")) << "step " << i;
        credited += a.credited;
    }
    EXPECT_EQ(3800, credited) << "once, at the doom";
    // Only picks are recorded, not the "0"/"0" requests: items 3, 6, 7, 11 and 12 take the indexes
    // 0 to 4. The shield found in room 2 turns item 12 into PROTECTED.
    EXPECT_EQ("3,12,PROTECTED,0,0", round.picks[4]);
    EXPECT_EQ("2,6,SHIELD,0,0", round.picks[1]);
    EXPECT_EQ("20107", playPick(round, {}, "0", "0").refusal) << "the round is closed";
}

TEST(PickRoundRooms, EachRoomOffersItsOwnItemsAndRefusesOthers) {
    PickRound round;
    round.kind = "rooms";
    auto opened = playPick(round, {}, "0", "0");
    EXPECT_EQ("1;2;3;4;5", opened.attributes.at("bonObject"));
    EXPECT_EQ("20107", playPick(round, {}, "6", "1").refusal) << "a cloth of room 2";
    // Item 3 does belong to the open room 1; the level 2 sent with it is what gets it refused.
    EXPECT_EQ("20107", playPick(round, {}, "3", "2").refusal) << "the wrong room";
    EXPECT_EQ("", playPick(round, {}, "5", "1").refusal);
    // Item 5 was answered with the default ADVANCE, so even an unused item of the same room is
    // refused until "0"/"0" opens room 2.
    EXPECT_EQ("20107", playPick(round, {}, "4", "1").refusal) << "waits for the advance";
    const auto room2 = playPick(round, {}, "0", "0");
    EXPECT_EQ("6;7;8;9;10", room2.attributes.at("bonObject"));
    // Without a heart a doom item ends the round.
    PickScript doom;
    doom.picks = {{"COLLECT", 0, 2, true, ""}};
    // The pick in room 1 has already moved this position on. Back at 0, the only entry of the new
    // script answers the next pick.
    round.next = 0;
    const auto end = playPick(round, doom, "8", "2");
    EXPECT_EQ("COLLECT", end.attributes.at("subGame"));
    EXPECT_EQ("BonusGameCollectPending", end.attributes.at("gameState"));
    // The 100 won in room 1 is kept and credited when the doom item ends the round.
    EXPECT_EQ(100, end.credited);
}

}  // namespace
}  // namespace devserver::test
