#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "vuvizodizav/slots/intern/RulesRig.hpp"
#include "vuvizodizav/slots/intern/command/spin/freeSpin/FreeSpinCommands.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/BigWinningVO.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"

namespace {

namespace fs = vuvizodizav::slots::intern::command::spin::freeSpin;
namespace mdl = vuvizodizav::slots::intern::model;
using rules_test::sig::spin::freeSpin::EndFreeSpin;
using rules_test::sig::spin::freeSpin::RequestFreeSpin;

class FreeSpinCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& in = rig.context->injector();
        in.mapSingleton<mdl::GameStateModel>();
        in.mapSingleton<mdl::info::InfoModel>();
        in.getInstance<mdl::GameStateModel>()->addReelsManager(rig.reels.shared());
        auto& map = rig.context->commandMap();
        map.map<RequestFreeSpin>().toCommand<fs::RequestFreeSpinCommand>();
        map.map<EndFreeSpin>().toCommand<fs::EndFreeSpinCommand>();
        map.map<rules_test::sig::freeSpin::TestFreeSpin>()
            .toCommand<fs::TestFreeSpinAutoPlayCommand>();
        rig.log<RequestFreeSpin>("RequestFreeSpin");
        rig.connections.push_back(
            rig.get<rules_test::sig::winLine::ShowWinningAnimationSignal>()->add(
                [this](const std::shared_ptr<mdl::credits::BigWinningVO>&) {
                    rig.events.push_back("notice");
                }));
        freeSpins = rig.get<mdl::freeSpin::FreeSpinAutoPlayModel>();
        auto record = std::make_shared<mdl::freeSpin::FreeSpinVO>();
        record->totalFreeSpinsRemaining = 4;
        rig.slots->setFreeSpin(record);
    }
    rules_test::RulesRig rig;
    std::shared_ptr<mdl::freeSpin::FreeSpinAutoPlayModel> freeSpins;
};

// A free spin asked for while the reels still move is played once they rest, never lost.
TEST_F(FreeSpinCommands, AFreeSpinAskedForWhileTheReelsMoveWaitsUntilTheyRest) {
    freeSpins->start(4);
    rig.reels.manager().startSpinning();
    ASSERT_EQ(1, rig.reels.spins);
    rig.dispatch<RequestFreeSpin>();
    EXPECT_EQ(1, rig.reels.spins);
    EXPECT_EQ(0, freeSpins->played());
    rig.reels.manager().stop();
    rig.reels.finishStop();
    EXPECT_EQ(2, rig.reels.spins) << "played when the reels came to rest";
    EXPECT_EQ(3, freeSpins->toPlay());
    // Resting reels: at once, and one spin per request.
    rig.reels.manager().stop();
    rig.reels.finishStop();
    rig.dispatch<RequestFreeSpin>();
    EXPECT_EQ(3, rig.reels.spins);
}

TEST_F(FreeSpinCommands, ASpinWithoutLinesAsksForTheNextOneOnlyWhileTheCountRunsOutsideABonus) {
    struct Case {
        const char* what;
        bool counting, inBonus, asked;
    } cases[] = {
        {"counting", true, false, true},
        {"no count", false, false, false},
        {"a bonus runs", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freeSpins->reset();
        if (c.counting)
            freeSpins->start(4);
        rig.get<mdl::bonus::BonusModel>()->setBonusActive(c.inBonus);
        rig.events.clear();
        rig.dispatch<rules_test::sig::freeSpin::TestFreeSpin>();
        rig.seconds(0.85);
        EXPECT_TRUE(rig.events.empty());
        rig.seconds(0.1);
        EXPECT_EQ(c.asked ? 1u : 0u, rig.events.size());
        rig.reels.manager().stop();
        rig.reels.finishStop();
    }
}

// A big win held during the series comes at its end, once; a small one is only forgotten.
TEST_F(FreeSpinCommands, TheEndShowsAHeldBigWinOnceAndForgetsWhatWasHeld) {
    rig.standardClasses();
    struct Case {
        const char* rhythm;
        const char* amount;
        bool shown;
    } cases[] = {{"big", "2.500", true}, {"huge", "6.000", true}, {"", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rhythm);
        rig.events.clear();
        rig.sounds.clear();
        rig.slots->setFreeSpinActive(true);
        rig.credits->setMaxFreeSpinBigWinningInfoVO({c.amount, c.rhythm});
        rig.dispatch<EndFreeSpin>();
        EXPECT_FALSE(rig.slots->freeSpin());
        EXPECT_FALSE(rig.slots->freeSpinActive());
        EXPECT_EQ(c.shown ? 1 : 0, std::count(rig.events.begin(), rig.events.end(), "notice"));
        if (c.shown)
            EXPECT_EQ((std::vector<std::string>{std::string(c.rhythm) +
                                                (c.rhythm[0] == 'b' ? " 6 " : " 8 ")}),
                      rig.sounds);
        EXPECT_EQ("", rig.credits->maxFreeSpinBigWinningInfoVO().maxWinningRhythm);
        EXPECT_EQ("0", rig.credits->maxFreeSpinBigWinningInfoVO().maxWinningLineAmount);
        EXPECT_TRUE(rig.get<mdl::info::InfoModel>()->tipEnabled());
    }
}

}  // namespace
