// The two bonuses played on the slot's own reels (games 15 and 19), played whole by their slot
// game against the loopback server on the manual clock: from the trigger through the picks to
// the free spins they end in and back to normal play, fresh and resumed.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "PickGameRig.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/view/Reel.hpp"
#include "vuvizodizav/slots/bonus/BonusAgavor7.hpp"
#include "vuvizodizav/slots/bonus/BonusWyrmel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/view/WyrmelDisplay2D.hpp"

namespace {

using vuvizodizav::slots::bonus::BonusAgavor7;
using vuvizodizav::slots::bonus::BonusWyrmel;
using Field = pick_test::mdl::spin::SpinResponseVO::Field;
namespace reel = vuvizodizav::slotreels::intern::model::reel;

class OnReelsRound : public pick_test::PickGameRig {
  protected:
    void SetUp() override {
        PickGameRig::SetUp();
        if (HasFatalFailure())
            return;
        mark<pick_test::sig::spin::freeSpin::EndFreeSpin>("EndFreeSpin");
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& l : rig.trace.lines)
                std::cerr << l.channel << ": " << l.text << "\n";
        PickGameRig::TearDown();
    }
    std::shared_ptr<vuvizodizav::slotreels::api::impl::ReelsManager> reels() {
        return in().getInstance<pick_test::mdl::GameStateModel>()->reelManager();
    }
    // A single tap on a visible tile, as the reels report it: the reel and the tile's cell.
    void tap(int reelIndex, int cell) {
        reels()->reelTapped()->dispatch(std::make_shared<reel::TappedPositionVO>(
            "K", 0, 0, std::to_string(reelIndex), reels()->getSymbolByID(cell)));
    }
    // The free spins that follow lose, so that none awards more.
    void scriptLosses(int n) {
        for (int i = 0; i < n; ++i) {
            devserver::ScriptedSpin spin;
            spin.trigger = "lose";
            devserver::findSlotPlayState(rig.server)->script(spin);
        }
    }
    bool waitSent(std::size_t n) {
        return pump.within(8'000, [&] { return playCount() >= n && settledNow(); });
    }
    // The rest of the game after the bonus: its free spins to the collect, then a normal spin.
    void expectFreeSpinsThenNormalPlay(std::size_t spins, int multiplier) {
        const std::size_t before = playCount();
        ASSERT_TRUE(pump.within(300'000, [&] {
            return count("EndFreeSpin") > 0 && count("ReadyToCollect") > 0 && settledNow();
        })) << ::testing::PrintToString(events);
        EXPECT_EQ(before + spins, playCount());
        const std::vector<std::string> all = sent();
        EXPECT_EQ(std::vector<std::string>(spins, "SPIN"),
                  std::vector<std::string>(all.end() - std::ptrdiff_t(spins), all.end()));
        EXPECT_EQ(std::to_string(multiplier),
                  in().getInstance<pick_test::mdl::spin::SpinResponseVO>()->text(Field::bonMult))
            << "the free spins play at the bonus's prize";
        EXPECT_FALSE(bonus());
        pump.advance(10'000);
        EXPECT_FALSE(game->slotsModel()->freeSpinActive());
        EXPECT_EQ(double(serverBalance()), credits->credits());
        in().getInstance<pick_test::sig::spin::RequestSpin>()->dispatch();
        ASSERT_TRUE(waitSent(before + spins + 1));
        EXPECT_EQ("SPIN", sent().back());
    }
    // The symbol a visible tile shows.
    std::string shownAt(int cell) {
        auto tile = std::dynamic_pointer_cast<vuvizodizav::slotreels::intern::view::SymbolReel>(
            reels()->getSymbolByID(cell));
        return tile ? tile->name() : "";
    }
};

// A pick round: a tap on an unmarked reel, then on a marked one, what that sends, and the
// cell and symbol of the prize.
struct ReelPick {
    int unmarkedReel, markedReel;
    const char* sent;
    int prizeCell;
    const char* prize;
};

class Agavor7Round : public OnReelsRound {
  protected:
    std::string gameId() const override { return "15"; }
    std::shared_ptr<BonusAgavor7> agavor() {
        return game && game->context() ? std::dynamic_pointer_cast<BonusAgavor7>(bonus()) : nullptr;
    }
    void playPick(const ReelPick& c);
};

// The trigger opens the selection at once; an unmarked reel takes no pick, a marked one does;
// the prize goes onto that reel's marked row and the free spins follow at its multiplier.
void Agavor7Round::playPick(const ReelPick& c) {
    scriptBonusSpin();
    scriptLosses(8);
    in().getInstance<pick_test::sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(60'000, [&] { return count("AddBonus") == 1; }));
    ASSERT_TRUE(agavor());
    ASSERT_TRUE(waitSent(2));
    ASSERT_TRUE(pump.within(5'000, [&] { return agavor()->currentState() == "fss"; }));
    EXPECT_EQ((std::vector<std::string>{"SPIN", "BONUS 0/0"}), sent());
    EXPECT_TRUE(agavor()->messageShown());
    EXPECT_EQ("Pick a glowing reel\nfor your multiplier", agavor()->messageText());
    tap(c.unmarkedReel, c.unmarkedReel + 1);
    pump.advance(500);
    EXPECT_EQ(2u, playCount());
    tap(c.markedReel, c.markedReel + 1);
    ASSERT_TRUE(waitSent(3));
    EXPECT_EQ(c.sent, sent().back());
    ASSERT_TRUE(pump.within(5'000, [&] { return agavor() && agavor()->currentState() == "coll"; }));
    EXPECT_EQ(std::string("Free spins\nat x") + c.prize, agavor()->messageText());
    EXPECT_EQ(c.prize, shownAt(c.prizeCell)) << "the prize on the picked reel's marked row";
    ASSERT_TRUE(pump.within(5'000, [&] { return count("BonusFinished") == 1; }));
    EXPECT_EQ("BONUS 0/0", sent()[3]);
    expectFreeSpinsThenNormalPlay(5, std::atoi(c.prize));
}

// The sample marks reels 1 and 3 of its seven, on rows 1 and 3.
TEST_F(Agavor7Round, APickedReelNamesTheMultiplierOfTheFreeSpinsThatFollow) {
    playPick({2, 3, "BONUS 3/1", 2 * 7 + 3 + 1, "3"});
}

class Agavor7OnTheThirdRow : public Agavor7Round {
    std::string controls() const override {
        return R"({"game": {"bonus": {"marking": "--3----",
                   "picks": [{"subGame": "COLLECT", "value": 5}]}}})";
    }
};

// Reel 2, row 3: the 17th stop (index 16) takes the prize 5.
TEST_F(Agavor7OnTheThirdRow, ThePrizeLandsOnTheSeventeenthStop) {
    playPick({1, 2, "BONUS 1/1", 17, "5"});
}

class Agavor7ResumedInTheSelection : public Agavor7Round {
    std::string controls() const override {
        return R"({"game": {"resume": [{"gameId": "15", "bonus": true,
                   "bonusState": "BonusGameSelectionPending", "bonusLevel": "1"}],
                   "bonus": {"marking": "1------", "picks": [{"subGame": "COLLECT", "value": 5}]}}})";
    }
};

TEST_F(Agavor7ResumedInTheSelection, TheStartOffersThePickAgain) {
    scriptLosses(8);
    ASSERT_TRUE(pump.within(5'000, [&] { return agavor() && agavor()->currentState() == "fss"; }));
    EXPECT_EQ(0u, playCount());
    tap(0, 1);
    ASSERT_TRUE(waitSent(1));
    EXPECT_EQ("BONUS 1/1", sent().back());
    ASSERT_TRUE(pump.within(8'000, [&] { return count("BonusFinished") == 1; }));
    expectFreeSpinsThenNormalPlay(5, 5);
}

// Left after the pick: the reply tells the picked reel.
class Agavor7ResumedInTheCollect : public Agavor7Round {
    std::string controls() const override {
        return R"({"game": {"resume": [{"gameId": "15", "bonus": true,
                   "bonusState": "BonusGameCollectPending", "bonusLevel": "1",
                   "picks": "1,3,COLLECT,0,2"}]}})";
    }
};

TEST_F(Agavor7ResumedInTheCollect, ThePrizeShowsOnThePickedReelAndTheFreeSpinsFollow) {
    scriptLosses(8);
    ASSERT_TRUE(pump.within(5'000, [&] { return agavor() && agavor()->currentState() == "coll"; }));
    EXPECT_EQ("2", shownAt(2 * 7 + 3 + 1)) << "reel 3's marked row 3";
    EXPECT_EQ(0u, playCount());
    ASSERT_TRUE(pump.within(8'000, [&] { return count("BonusFinished") == 1; }));
    EXPECT_EQ((std::vector<std::string>{"BONUS 0/0"}), sent());
    expectFreeSpinsThenNormalPlay(5, 2);
}

class WyrmelRound : public OnReelsRound {
  protected:
    std::string gameId() const override { return "19"; }
    std::shared_ptr<BonusWyrmel> wyrmel() {
        return game && game->context() ? std::dynamic_pointer_cast<BonusWyrmel>(bonus()) : nullptr;
    }
    // A tile by its cell, on its reel.
    void pickTile(int cell) { tap((cell - 1) % 5, cell); }
    // Takes the sounds started since the last look, by their lengths (ms); a channel holds the
    // sound it started until it starts another.
    void listen() {
        auto* backend = dynamic_cast<platform::audio::RecordingBackend*>(
            &vuvizodizav::mvc::Controller::audioEngine()->backend());
        if (!backend)
            return;
        const auto& calls = backend->calls();
        for (; seen < calls.size(); ++seen)
            if (calls[seen].kind == platform::audio::RecordingBackend::Call::Kind::Play)
                heard.push_back(int(backend->channel(calls[seen].channel).lengthMs + 0.5));
    }
    int heardOf(int lengthMs) const {
        return int(std::count(heard.begin(), heard.end(), lengthMs));
    }

    std::vector<int> heard;
    std::size_t seen = 0;
};

// Free spins 5, a multiplier 2 and the collect with 3: 8 free spins at x3.
TEST_F(WyrmelRound, PickedTilesAddUpToTheFreeSpinsThatFollow) {
    scriptBonusSpin();
    scriptLosses(8);
    in().getInstance<pick_test::sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(60'000, [&] { return count("AddBonus") == 1; }));
    ASSERT_TRUE(wyrmel());
    const auto shown = rig.time.now();
    ASSERT_TRUE(waitSent(2));
    EXPECT_GE(rig.time.now() - shown, 2900) << "the advance 3 s after the trigger";
    ASSERT_TRUE(pump.within(5'000, [&] { return wyrmel()->listening(); }));
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_EQ("K", shownAt(cell)) << cell;
    listen();
    pickTile(8);
    ASSERT_TRUE(waitSent(3));
    ASSERT_TRUE(pump.within(5'000, [&] { return wyrmel()->listening(); }));
    listen();
    pickTile(8);
    pickTile(2);
    ASSERT_TRUE(waitSent(4));
    ASSERT_TRUE(pump.within(5'000, [&] { return wyrmel()->listening(); }));
    listen();
    pickTile(15);
    ASSERT_TRUE(waitSent(5));
    EXPECT_EQ(
        (std::vector<std::string>{"SPIN", "BONUS 0/0", "BONUS 8/1", "BONUS 2/1", "BONUS 15/1"}),
        sent());
    ASSERT_TRUE(pump.within(5'000, [&] { return wyrmel()->winning().freeSpins() == 8; }));
    listen();
    EXPECT_EQ(3, wyrmel()->winning().multiplier());
    // Each painted tile is heard through the bonus's own sounds: free spins, the multiplier and
    // one of the collect's two variants (numbered 2 and 3).
    EXPECT_EQ(1, heardOf(111));
    EXPECT_EQ(1, heardOf(133));
    EXPECT_EQ(1, heardOf(177) + heardOf(199));
    EXPECT_EQ(3u, wyrmel()->paintedTiles());
    EXPECT_EQ("8", wyrmel()->panel()->freeSpinsCounter().text());
    ASSERT_TRUE(pump.within(5'000, [&] { return count("BonusFinished") == 1; }));
    EXPECT_EQ("BONUS 0/0", sent()[5]);
    expectFreeSpinsThenNormalPlay(8, 3);
}

class WyrmelResumedInTheSelection : public WyrmelRound {
    std::string controls() const override {
        return R"({"game": {"resume": [{"gameId": "19", "bonus": true,
                   "bonusState": "BonusGameSelectionPending", "bonusLevel": "1",
                   "picks": "1,8,FREESPINS,0,5"}]}})";
    }
};

TEST_F(WyrmelResumedInTheSelection, ThePickedTilesShowAgainAndTheOthersTakeTaps) {
    scriptLosses(8);
    ASSERT_TRUE(pump.within(5'000, [&] { return wyrmel() && wyrmel()->listening(); }));
    EXPECT_EQ(1u, wyrmel()->paintedTiles());
    EXPECT_EQ(5, wyrmel()->winning().freeSpins());
    pickTile(8);
    pump.advance(500);
    EXPECT_EQ(0u, playCount()) << "a tile picked before the resume takes no pick";
    pickTile(3);
    ASSERT_TRUE(waitSent(1));
    ASSERT_TRUE(pump.within(5'000, [&] { return wyrmel()->listening(); }));
    pickTile(4);
    ASSERT_TRUE(waitSent(2));
    EXPECT_EQ((std::vector<std::string>{"BONUS 3/1", "BONUS 4/1"}), sent());
    ASSERT_TRUE(pump.within(8'000, [&] { return count("BonusFinished") == 1; }));
    expectFreeSpinsThenNormalPlay(8, 3);
}

class WyrmelResumedInTheCollect : public WyrmelRound {
    std::string controls() const override {
        return R"({"game": {"resume": [{"gameId": "19", "bonus": true,
                   "bonusState": "BonusGameCollectPending", "bonusLevel": "1",
                   "picks": "1,8,FREESPINS,0,5;1,4,COLLECT,0,3"}]}})";
    }
};

TEST_F(WyrmelResumedInTheCollect, TheAdvanceGoesFiveSecondsAfterTheStart) {
    scriptLosses(8);
    ASSERT_TRUE(pump.within(5'000, [&] { return wyrmel() && wyrmel()->paintedTiles() == 2; }));
    const auto startedAt = rig.time.now();
    EXPECT_FALSE(wyrmel()->listening());
    ASSERT_TRUE(waitSent(1));
    EXPECT_GE(rig.time.now() - startedAt, 4900);
    EXPECT_EQ((std::vector<std::string>{"BONUS 0/0"}), sent());
    ASSERT_TRUE(pump.within(8'000, [&] { return count("BonusFinished") == 1; }));
    expectFreeSpinsThenNormalPlay(8, 1);
}

}  // namespace
