// The castle-rooms bonus of game 10 played whole by its slot game against the loopback server
// on the manual clock: fresh from a spin's award, again after an earlier run, and resumed from
// each state it can be left in, its total win handed back once.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ArcanelReach.hpp"
#include "PickGameRig.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/ClickableObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/MessageWindow.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelController.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelModel.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Arcanel_Display2DLayer.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Outcome.hpp"
#include "vuvizodizav/slots/bonus/BonusArcanel.hpp"

namespace {

using pick_test::reachable;
namespace ev = vuvizodizav::game::bonusGames::slotGames;
namespace arc = vuvizodizav::game::bonusGames::slotGames::arcanelMobile;

constexpr const char* kEnd3800 = "Congratulations you have\nwon 3.800 credits.";

class ArcanelRound : public pick_test::PickRoundRig<vuvizodizav::slots::bonus::BonusArcanel,
                                                    arc::Arcanel_Display2DLayer> {
  protected:
    std::string gameId() const override { return "10"; }
    int heartsShown() {
        int n = 0;
        if (auto v = view())
            for (const auto& h : v->hearts())
                n += h->visible();
        return n;
    }
    // What the screen shows, watched on every step of the clock.
    void watch() {
        auto v = view();
        if (!v)
            return;
        maxHearts = std::max(maxHearts, heartsShown());
        auto window = v->messageWindow();
        if (window && window->visible() && window->textField()) {
            const std::string text = window->textField()->text();
            if (!firstShown.count(text))
                firstShown[text] = rig.time.now();
        }
    }
    // Picks the first item it can reach until the bonus is over; the message shown at the end.
    std::string playToEnd() override {
        std::set<int> picked;
        for (int guard = 0; guard < 60 && count("BonusFinished") == 0; ++guard) {
            std::shared_ptr<ev::ClickableObject> next;
            pump.within(12'000, [&] {
                watch();
                if (count("BonusFinished") > 0)
                    return true;
                auto v = view();
                if (v && v->level())
                    for (const auto& item : v->level()->items())
                        if (!next && !picked.count(item->id()) && reachable(item))
                            next = item;
                return bool(next);
            });
            if (!next)
                break;
            picked.insert(next->id());
            const std::size_t before = playCount();
            pickedAt[next->id()] = rig.time.now();
            next->pick();
            EXPECT_TRUE(pump.within(5'000, [&] { return playCount() == before + 1; }));
            // One pick at a time: nothing else takes a touch while the reply is awaited.
            for (const auto& item : view()->level()->items())
                EXPECT_FALSE(reachable(item)) << item->id() << " after " << next->id();
        }
        pump.within(10'000, [&] {
            watch();
            return count("BonusFinished") > 0;
        });
        for (const auto& [text, at] : firstShown)
            if (text.starts_with("Congratulations"))
                return text;
        return "";
    }
    void expectHandedBack(double tWin) {
        PickGameRig::expectHandedBack(tWin);
        EXPECT_EQ(1, count("BonusFinished")) << "ended once";
        EXPECT_FALSE(ev::Model::instance()) << "released for the next bonus";
        EXPECT_FALSE(ev::Controller::instance());
    }

    int maxHearts = 0;
    std::map<std::string, std::int64_t> firstShown;
    std::map<int, std::int64_t> pickedAt;
};

TEST_F(ArcanelRound, AnAwardLeadsThroughTheSixRoomsToTheDoomAndHandsBackItsWin) {
    const std::int64_t start = serverBalance();
    ASSERT_NO_FATAL_FAILURE(spinToBonus());
    const std::string message = playToEnd();
    // A door, a heart, the way on; a prize, a doom item the heart takes, the way on; a
    // multiplier, the way on; the way on; a prize and the doom; then the collect.
    EXPECT_EQ(
        (std::vector<std::string>{
            "SPIN", "BONUS 0/0", "BONUS 1/1", "BONUS 0/0", "BONUS 6/2", "BONUS 7/2", "BONUS 0/0",
            "BONUS 11/3", "BONUS 12/3", "BONUS 13/3", "BONUS 0/0", "BONUS 17/4", "BONUS 18/4",
            "BONUS 0/0", "BONUS 24/5", "BONUS 0/0", "BONUS 32/6", "BONUS 33/6", "BONUS 0/0"}),
        sent());
    EXPECT_EQ(kEnd3800, message);
    EXPECT_EQ(1, maxHearts) << "the heart won, until the doom item took it";
    EXPECT_EQ(0, heartsShown());
    ASSERT_TRUE(firstShown.count("PROTECTED"));
    EXPECT_NEAR(pickedAt[12] + 3000, firstShown["PROTECTED"], 100);
    // The doom: "DOOMED" 2 s after its reply, the end message 2 s later.
    ASSERT_TRUE(firstShown.count("DOOMED"));
    EXPECT_NEAR(pickedAt[33] + 2000, firstShown["DOOMED"], 100);
    EXPECT_NEAR(pickedAt[33] + 4000, firstShown[kEnd3800], 100);
    const double tWin = lastTWin();
    expectPaidOnce(start, tWin);
    expectHandedBack(tWin);
}

TEST_F(ArcanelRound, TheDoorsStartTheGameAndOnlyTheFrontRoomTakesTouches) {
    ASSERT_NO_FATAL_FAILURE(spinToBonus());
    auto v = view();
    ASSERT_TRUE(pump.within(10'000, [&] { return reachable(v->levels()[0]->items()[0]); }));
    EXPECT_EQ((std::vector<std::string>{"SPIN", "BONUS 0/0"}), sent()) << "one advance only";
    EXPECT_TRUE(v->levels()[1]->visible()) << "room 2 waits behind the doors";
    for (const auto& cloth : v->levels()[1]->items())
        EXPECT_FALSE(reachable(cloth));
    EXPECT_EQ("Enter wizard's castle", v->bottomMessage()->text());
    pump.advance(2'100);
    EXPECT_EQ("Touch one of the doors to start the quest.", v->bottomMessage()->text());
    // The doors are one clip: whichever is picked, all of them open.
    auto door = v->levels()[0]->items()[3];
    EXPECT_EQ(v->levels()[0]->items()[0]->animation, door->animation);
    EXPECT_TRUE(arc::Assets::channel("Level1Loop")) << "room 1's music";
    const int pickSounds = arc::Assets::plays("Level1");
    door->pick();
    ASSERT_TRUE(pump.within(5'000, [&] { return playCount() == 3; }));
    EXPECT_EQ("BONUS 4/1", sent().back());
    EXPECT_EQ("", v->bottomMessage()->text());
    EXPECT_EQ(pickSounds, arc::Assets::plays("Level1"));
    pump.advance(1'050);
    EXPECT_EQ(pickSounds + 1, arc::Assets::plays("Level1")) << "a second after the touch";
    // The way on: shown a second after the reply, the next advance a second after that.
    ASSERT_TRUE(pump.within(1'500, [&] {
        auto o = std::static_pointer_cast<arc::Outcome>(door->outcomeImg());
        return o->visible() && o->text()->visible();
    }));
    EXPECT_EQ("ADVANCE\n100",
              std::static_pointer_cast<arc::Outcome>(door->outcomeImg())->text()->text());
    EXPECT_EQ(3u, playCount());
    // Silent when room 2 opens: its music does not start, not even once the sound is back.
    const auto volume = *arc::Assets::st;
    arc::Assets::st->volume = 0;
    ASSERT_TRUE(pump.within(1'500, [&] { return playCount() == 4; }));
    EXPECT_EQ("BONUS 0/0", sent().back());
    // Room 2 zooms in and takes touches when its entrance is over.
    auto cloth = v->levels()[1]->items()[0];
    EXPECT_TRUE(pump.within(3'000, [&] { return reachable(cloth); }));
    arc::Assets::st = volume;
    EXPECT_FALSE(arc::Assets::channel("Level2Loop"));
    EXPECT_TRUE(arc::Assets::channel("Level1Loop")) << "both loops play through the change";
    pump.advance(1'100);
    EXPECT_FALSE(arc::Assets::channel("Level1Loop")) << "faded out after room 2's entrance";
    EXPECT_FALSE(arc::Assets::channel("Level2Loop"));
    EXPECT_EQ("Touch the item.", v->bottomMessage()->text());
}

TEST_F(ArcanelRound, ASecondBonusStartsAfreshEvenAfterARunLeftItsGameBehind) {
    // What a bonus torn down before its end would leave.
    auto leftModel = ev::Model::create<arc::ArcanelModel>();
    leftModel->setShields(3);
    ev::Controller::create<arc::ArcanelController>(leftModel);
    ASSERT_NO_FATAL_FAILURE(spinToBonus());
    ASSERT_NE(leftModel, ev::Model::instance());
    EXPECT_EQ(0, arc::ArcanelModel::instance()->shields());
    EXPECT_EQ(kEnd3800, playToEnd());
    expectHandedBack(lastTWin());
}

TEST_F(ArcanelRound, LeavingTheSlotGameInsideTheBonusReleasesItsGame) {
    ASSERT_NO_FATAL_FAILURE(spinToBonus());
    ASSERT_TRUE(ev::Model::instance());
    game->destroyGame();
    game.reset();
    EXPECT_FALSE(ev::Model::instance());
    EXPECT_FALSE(ev::Controller::instance());
}

using ArcanelResumedRound = pick_test::ResumedRig<ArcanelRound>;
using pick_test::Left;

TEST_P(ArcanelResumedRound, TheGameStartsInsideItsBonusAndPlaysItToItsEnd) {
    ASSERT_TRUE(pump.within(5'000, [&] { return bool(view()); })) << "shown at once";
    playsToItsEnd();
}

INSTANTIATE_TEST_SUITE_P(
    States, ArcanelResumedRound,
    ::testing::Values(Left{"NotBegun",
                           R"("bonusState": "BonusGameAdvancePending")",
                           {"BONUS 0/0", "BONUS 1/1", "BONUS 0/0"},
                           kEnd3800},
                      Left{"SelectionPendingAtTheDoors",
                           R"("bonusState": "BonusGameSelectionPending", "bonusLevel": "1")",
                           {"BONUS 1/1", "BONUS 0/0"},
                           kEnd3800},
                      Left{"SelectionPendingInRoom3",
                           R"("bonusState": "BonusGameSelectionPending", "bonusLevel": "3",
                "picks": "1,3,ADVANCE,100,100;2,6,SHIELD,0,0;2,7,ADVANCE,200,200",
                "bonWin": 300)",
                           {"BONUS 11/3", "BONUS 12/3", "BONUS 13/3", "BONUS 0/0"},
                           kEnd3800},
                      // Waiting for the way into room 3: exactly one advance request opens it.
                      Left{"AdvancePendingInRoom2",
                           R"("bonusState": "BonusGameAdvancePending", "bonusLevel": "2",
                "picks": "1,3,ADVANCE,100,100;2,6,SHIELD,0,0;2,7,ADVANCE,200,200",
                "bonWin": 300)",
                           {"BONUS 0/0", "BONUS 11/3"},
                           kEnd3800},
                      Left{"CollectPending",
                           R"("bonusState": "BonusGameCollectPending", "bonusLevel": "6",
                "picks": "6,32,BONUS,700,700;6,33,COLLECT,0,0", "bonWin": 3800)",
                           {"BONUS 0/0"},
                           kEnd3800}),
    pick_test::nameOf);

// Left in the collect state nothing is picked in this run: the end message follows the
// collect request by 2 s and the bonus ends 3 s later, once, whatever its reply says.
class ArcanelResumedAtTheEnd : public ArcanelRound {
    std::string controls() const override {
        return R"({"game": {"resume": [{"gameId": "10", "bonus": true,
            "bonusState": "BonusGameCollectPending", "bonusLevel": "6",
            "picks": "6,33,COLLECT,0,0", "bonWin": 1234567}]}})";
    }
};

TEST_F(ArcanelResumedAtTheEnd, TheEndMessageFollowsTheCollectRequestAndTheBonusEndsOnce) {
    ASSERT_TRUE(pump.within(5'000, [&] { return playCount() == 1; }));
    const std::int64_t sentAt = rig.time.now();
    ASSERT_TRUE(pump.within(8'000, [&] {
        watch();
        return count("BonusFinished") > 0;
    }));
    const std::string end = "Congratulations you have\nwon 1.234.567 credits.";
    ASSERT_TRUE(firstShown.count(end));
    EXPECT_NEAR(sentAt + 2000, firstShown[end], 100);
    EXPECT_NEAR(sentAt + 5000, rig.time.now(), 100);
    EXPECT_EQ((std::vector<std::string>{"BONUS 0/0"}), sent());
    expectHandedBack(lastTWin());
}

// Resumed in room 3 after a heart there was spent: only room 3's own picks count and show.
class ArcanelResumedInRoom3 : public ArcanelRound {
    std::string controls() const override {
        return R"({"game": {"resume": [{"gameId": "10", "bonus": true,
            "bonusState": "BonusGameSelectionPending", "bonusLevel": "3",
            "picks": "1,3,ADVANCE,100,100;2,6,SHIELD,0,0;2,7,ADVANCE,200,200;3,11,SHIELD,0,0;3,12,PROTECTED,0,0",
            "bonWin": 300}]}})";
    }
};

TEST_F(ArcanelResumedInRoom3, OnlyTheRoomsOwnPicksAreCountedAndShown) {
    ASSERT_TRUE(pump.within(5'000, [&] { return bool(view()); }));
    auto v = view();
    ASSERT_TRUE(pump.within(1'000, [&] { return v->level() && v->level()->id() == 3; }));
    EXPECT_EQ(0, arc::ArcanelModel::instance()->shields());
    auto outcome = [&](int room, int index) {
        return std::static_pointer_cast<arc::Outcome>(
            v->levels()[std::size_t(room - 1)]->items()[std::size_t(index)]->outcomeImg());
    };
    EXPECT_TRUE(outcome(3, 0)->visible());
    EXPECT_TRUE(outcome(3, 0)->heart()->visible()) << "the heart taken";
    EXPECT_TRUE(outcome(3, 1)->visible());
    EXPECT_FALSE(outcome(3, 1)->heart()->visible()) << "the spent heart shows nothing";
    EXPECT_FALSE(outcome(3, 1)->collect()->visible());
    EXPECT_FALSE(outcome(2, 0)->visible()) << "room 2's pick is not re-shown";
    EXPECT_FALSE(v->levels()[3]->visible()) << "a resumed room 3 shows no room behind it";
    EXPECT_FALSE(reachable(v->levels()[2]->items()[0])) << "taken";
    EXPECT_TRUE(reachable(v->levels()[2]->items()[2]));
}

TEST_F(ArcanelResumedInRoom3, HeldHeartsShowFromTheRightAndFourAtMost) {
    ASSERT_TRUE(pump.within(5'000, [&] { return bool(view()); }));
    auto v = view();
    auto m = arc::ArcanelModel::instance();
    const std::pair<int, const char*> cases[] = {{0, "...."}, {1, "...H"}, {2, "..HH"}, {3, ".HHH"},
                                                 {4, "HHHH"}, {6, "HHHH"}, {-1, "...."}};
    for (const auto& [held, shown] : cases) {
        m->setShields(held);
        v->updateHearts();
        std::string row;
        for (const auto& heart : v->hearts())
            row += heart->visible() ? 'H' : '.';
        EXPECT_EQ(shown, row) << held << " held";
    }
}

}  // namespace
