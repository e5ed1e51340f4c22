#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "devserver/Controls.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/SlotPlay.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "support/SampleGameRound.hpp"
#include "support/StubBonusGame.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/LayerRoots.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LegacyButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/PlayButtons.hpp"

namespace {

using vuvizodizav::slotreels::api::impl::ReelsManager;
using vuvizodizav::slots::SlotsGame;
namespace sig = vuvizodizav::slots::intern::signal;
namespace mdl = vuvizodizav::slots::intern::model;
namespace btn = vuvizodizav::slots::intern::view::menu::button;
using Field = mdl::spin::SpinResponseVO::Field;

// Awards played to their end by the sample game on its real reels and panel, against the
// loopback server on the manual clock. Nobody taps: the panel goes on by itself.
class AwardRound : public support::SampleGameRound {
  protected:
    void beforeStart() override {
        readyToPlay =
            game->addEventListener(vuvizodizav::game::events::GameEvent::READY_TO_PLAY,
                                   [this](platform::core::Event&) { ++readyToPlayHeard; });
    }
    void SetUp() override {
        SampleGameRound::SetUp();
        if (HasFatalFailure())
            return;
        mark<sig::freeSpin::WonFreeSpin>("WonFreeSpin");
        mark<sig::spin::freeSpin::FreeSpinStarted>("FreeSpinStarted");
        mark<sig::spin::freeSpin::RequestFreeSpin>("RequestFreeSpin");
        mark<sig::spin::freeSpin::EndFreeSpin>("EndFreeSpin");
        mark<sig::credits::ReadyToCollect>("ReadyToCollect");
        mark<sig::bonus::CreateBonus>("CreateBonus");
        mark<sig::spin::ReadyToSpin>("ReadyToSpin");
    }
    void TearDown() override {
        readyToPlay.disconnect();
        SampleGameRound::TearDown();
    }
    template <class S>
    void mark(std::string what) {
        connections.push_back(in().getInstance<S>()->add([this, what] {
            events.push_back(what);
            if (what == "RequestFreeSpin") {
                const auto& left = game->slotsModel()->freeSpin();
                counter.push_back(left ? left->totalFreeSpinsRemaining : -1);
            }
        }));
    }
    std::vector<std::string> playActions() const {
        std::vector<std::string> out;
        for (const auto& r : rig.server.requests()) {
            if (r.actionType != "PlayGame")
                continue;
            pugi::xml_document doc;
            doc.load_string(r.body.c_str());
            out.push_back(doc.select_node("//slotGame/request").node().attribute("action").value());
        }
        return out;
    }
    std::int64_t serverBalance() {
        return devserver::findSlotPlayState(rig.server)->balance(rig.server, "lobby-token");
    }
    void script(const std::string& trigger) {
        devserver::ScriptedSpin spin;
        spin.trigger = trigger;
        devserver::findSlotPlayState(rig.server)->script(spin);
    }
    // The collect has begun: the panel offers the next spin while the win counts in.
    bool counted() const { return heard("ReadyToCollect") && events.back() == "ReadyToSpin"; }
    bool heard(const std::string& what) const {
        return std::find(events.begin(), events.end(), what) != events.end();
    }
    // The game is back in normal play: the spin control is there to press and leaving is open.
    void expectNormalPlay() {
        pump.advance(10'000);  // the count-up
        EXPECT_FALSE(game->slotsModel()->freeSpinActive());
        EXPECT_FALSE(game->slotsModel()->bonus());
        EXPECT_FALSE(in().getInstance<mdl::bonus::BonusModel>()->bonusActive());
        EXPECT_EQ("IDLE", reels->reelState());
        EXPECT_EQ(double(serverBalance()), credits->credits());
        EXPECT_TRUE(in().getInstance<btn::SpinButton>()->active());
        EXPECT_TRUE(in().getInstance<btn::ExitButton>()->enabled());
        // A normal spin goes out and is paid for.
        const auto before = playActions().size();
        const double shown = credits->credits();
        in().getInstance<sig::spin::RequestSpin>()->dispatch();
        ASSERT_TRUE(pump.within(5'000, [&] { return playActions().size() == before + 1; }));
        EXPECT_EQ("SPIN", playActions().back());
        EXPECT_EQ(shown - credits->betCreditsWithDenomination(), credits->credits());
    }

    std::vector<std::string> events;
    std::vector<int> counter;
    platform::core::ScopedConnection readyToPlay;
    int readyToPlayHeard = 0;
};

// Three scatters award five free spins: they play one after the other without a bet, the
// series ends at the collect of its last reply, and normal play comes back.
TEST_F(AwardRound, AFreeSpinSeriesPlaysToItsEndAndNormalPlayComesBack) {
    EXPECT_EQ(1, readyToPlayHeard) << "the configured game is made ready to play once";
    script("freeSpins");
    const double bet = credits->betCreditsWithDenomination();
    const std::int64_t start = serverBalance();
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(300'000, [&] { return counted(); }))
        << ::testing::PrintToString(events);
    // No free spin adds more in this seed: the trigger and its five free spins.
    EXPECT_EQ((std::vector<std::string>(6, "SPIN")), playActions());
    EXPECT_EQ((std::vector<int>{5, 4, 3, 2, 1}), counter) << "the count each spin was played with";
    EXPECT_EQ(1, std::count(events.begin(), events.end(), "FreeSpinStarted"));
    EXPECT_EQ(1, std::count(events.begin(), events.end(), "WonFreeSpin"));
    EXPECT_EQ(1, std::count(events.begin(), events.end(), "ReadyToCollect")) << "only the last";
    EXPECT_EQ(1, std::count(events.begin(), events.end(), "ReadyToSpin"));
    const auto end = std::find(events.begin(), events.end(), "EndFreeSpin");
    EXPECT_LT(std::find(events.begin(), events.end(), "ReadyToCollect"), end);
    EXPECT_EQ("0", record->text(Field::fsRemaining));
    EXPECT_EQ("GameEnded", record->text(Field::gameState));
    // One bet for the whole series; every win is the server's.
    EXPECT_LE(start - std::int64_t(bet), serverBalance());
    EXPECT_FALSE(game->slotsModel()->freeSpin());
    expectNormalPlay();
}

// The sample game has no bonus game: a reply that names the bonus pays its win and play goes
// on, where before the game waited for a bonus nobody would start.
TEST_F(AwardRound, ABonusTheGameCannotPlayIsPaidAndPlayGoesOn) {
    script("bonus");
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(60'000, [&] { return counted(); })) << ::testing::PrintToString(events);
    EXPECT_EQ("bonusGame", record->text(Field::subGame));
    EXPECT_FALSE(heard("CreateBonus"));
    pump.advance(5'000);
    EXPECT_EQ(1u, playActions().size());
    expectNormalPlay();
}

// A game left inside free spins starts in them: the stored reply is played again, the next free
// spin goes out 2 s later, and the series ends as any other.
class ResumedInFreeSpins : public AwardRound {
    std::string controls() const override {
        return R"({"game": {"resume": [{"gameId": "44", "freeSpins": 3}]}})";
    }
    void beforeStart() override {
        AwardRound::beforeStart();
        game->slotsModel()->setGameIsResumed(true);
    }
};

TEST_F(ResumedInFreeSpins, TheSeriesGoesOnTwoSecondsAfterTheStartAndEndsInNormalPlay) {
    EXPECT_EQ(1, readyToPlayHeard);
    EXPECT_FALSE(game->slotsModel()->gameIsResumed()) << "cleared once the resume is handled";
    EXPECT_TRUE(game->slotsModel()->freeSpinActive());
    EXPECT_TRUE(playActions().empty());
    const auto startedAt = rig.time.now();
    ASSERT_TRUE(pump.within(5'000, [&] { return !playActions().empty(); }));
    EXPECT_GE(rig.time.now() - startedAt, 2000);
    EXPECT_LT(rig.time.now() - startedAt, 2100);
    ASSERT_TRUE(pump.within(300'000, [&] { return counted(); }))
        << ::testing::PrintToString(events);
    EXPECT_EQ((std::vector<std::string>(3, "SPIN")), playActions());
    EXPECT_EQ((std::vector<int>{3, 2, 1}), counter);
    EXPECT_TRUE(heard("EndFreeSpin"));
    expectNormalPlay();
}

// A game left inside a bonus it cannot play starts as a normal game.
class ResumedInAnUnplayableBonus : public AwardRound {
    std::string controls() const override {
        return R"({"game": {"resume": [{"gameId": "44", "bonus": true}]}})";
    }
};

TEST_F(ResumedInAnUnplayableBonus, TheGameStartsAsANormalGame) {
    EXPECT_EQ(1, readyToPlayHeard);
    EXPECT_FALSE(heard("CreateBonus"));
    expectNormalPlay();
}

}  // namespace

namespace {

// A full-screen bonus game, built in for the sample game only here: the host makes it 4 s after
// the trigger, shows it once the trigger's line was shown, carries its request inside the play
// action, hands the reply back, and at its end credits the win and offers the collect.
class HostedBonus : public AwardRound {
  protected:
    void SetUp() override {
        AwardRound::SetUp();
        in().getInstance<mdl::bonus::BonusModel>()->setBonusClass([this] {
            made = std::make_shared<support::StubBonusGame>();
            return made;
        });
        mark<sig::bonus::AddBonus>("AddBonus");
        mark<sig::bonus::BonusFinished>("BonusFinished");
        mark<sig::winLine::AllWinLinesDisplayedOnce>("AllWinLinesDisplayedOnce");
    }
    std::shared_ptr<support::StubBonusGame> made;
};

TEST_F(HostedBonus, ABonusGameIsMadeShownPlayedAndEndedIntoTheCollect) {
    script("bonus");
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(60'000, [&] { return heard("AddBonus"); }))
        << ::testing::PrintToString(events);
    ASSERT_TRUE(made);
    // Equipped whole before it is shown, though it was ready at its display layer.
    EXPECT_EQ((std::vector<std::string>{"readyToAdd", "displayFramework", "textureAtlas"}),
              made->calls);
    EXPECT_TRUE(heard("AllWinLinesDisplayedOnce")) << "shown once the trigger's line was shown";
    EXPECT_FALSE(heard("ReadyToCollect")) << "no collect for the trigger";
    EXPECT_TRUE(made->replies.empty()) << "the trigger reply is held back";
    EXPECT_FALSE(in().getInstance<mdl::GameStateModel>()->gameVisible());
    auto layer = game->display2DBonus();
    auto container = std::dynamic_pointer_cast<vuvizodizav::slots::intern::view::BonusContainer>(
        layer->stage().getChildByName("bonusContainer"));
    ASSERT_TRUE(container);
    EXPECT_EQ(made->view, container->bonusGame());

    // Its opening request goes out as the play action "BONUS" with the bonus's attributes.
    made->request("0", "0");
    ASSERT_TRUE(pump.within(5'000, [&] { return made->replies.size() == 1; }));
    ASSERT_EQ((std::vector<std::string>{"SPIN", "BONUS"}), playActions());
    pugi::xml_document sent;
    sent.load_string(rig.server.requests().back().body.c_str());
    pugi::xml_node r = sent.select_node("//slotGame/request").node();
    EXPECT_STREQ("0", r.attribute("objectId").value());
    EXPECT_STREQ(std::to_string(credits->bet()).c_str(), r.attribute("linBet").value());
    EXPECT_STREQ("BonusEnded",
                 made->replies[0]->select_node("//response").node().attribute("gameState").value());

    // Its end: the game comes back, the win is offered, and the next spin is a plain one.
    const double tWin = std::atof(record->text(Field::tWin).c_str());
    made->ended->dispatch();
    EXPECT_TRUE(heard("BonusFinished"));
    EXPECT_TRUE(in().getInstance<mdl::GameStateModel>()->gameVisible());
    EXPECT_EQ(0, container->numChildren());
    EXPECT_EQ(tWin, credits->wonCredits());
    EXPECT_TRUE(heard("ReadyToCollect"));
    ASSERT_TRUE(pump.within(10'000, [&] { return counted(); }));
    expectNormalPlay();
}

}  // namespace
