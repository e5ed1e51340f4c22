// The sample game against the devserver: the bets it reports to the lobby's level progress, and
// a game that the lobby gives no GPU context drawing on one of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "support/OffscreenGpu.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"

namespace {

using vuvizodizav::slots::SlotsGame;
using vuvizodizav::slots::SlotsGameSettingsVO;
using vuvizodizav::slots::intern::command::ProgressBarInfoVO;
namespace sig = vuvizodizav::slots::intern::signal;
namespace model = vuvizodizav::slots::intern::model;

// Either argument may be null: the own-context test passes neither a proxy nor a lobby. Both are
// taken by value and moved on into the game.
std::shared_ptr<SlotsGame> makeGame(std::shared_ptr<platform::scene3d::GpuContextProxy> proxy,
                                    std::shared_ptr<platform::inject::Context> lobby) {
    return SlotsGame::create(std::move(proxy), "44", nullptr, std::nullopt, "lobby-token",
                             std::make_shared<SlotsGameSettingsVO>(true, true, true, true, 500),
                             std::move(lobby));
}

// The running total belongs to the game's credit model and is checked against the report the lobby
// receives. Steps build on one another, so their order is part of the test.
TEST(SlotsGameProgress, EachPaidSpinAddsItsBetOnceAndEveryReportGoesToTheLobby) {
    slots_test::SlotGameRig rig;
    platform::gpu::RecordingPainter painter;
    auto lobby = platform::inject::Context::create();
    lobby->injector().mapSingleton<sig::UpdateProgressBarQuillo>();
    lobby->initialize();
    std::vector<ProgressBarInfoVO> reports;
    // Added before the start, because the first report already arrives while the game is being
    // configured. The report is copied, so later changes to the shared object cannot alter what
    // was recorded.
    lobby->injector().getInstance<sig::UpdateProgressBarQuillo>()->add(
        [&](const std::shared_ptr<ProgressBarInfoVO>& info) { reports.push_back(*info); });
    auto game =
        makeGame(std::make_shared<platform::scene3d::GpuContextProxy>(painter, 1024, 768), lobby);
    ASSERT_TRUE(rig.start(*game));
    // Once configured, the total so far, nothing added.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].gameId(), "44");
    EXPECT_EQ(reports[0].totalBetPerSession(), 0);

    auto& in = game->context()->injector();
    auto credits = in.getInstance<model::credits::CreditModel>();
    auto slots = game->slotsModel();
    // The game's own request for a report, unlike the lobby's signal mapped above, on which the
    // report comes out. Its argument tells whether the current bet is to be counted.
    auto spun = in.getInstance<sig::UpdateProgressBar>();
    // With a bet of 50 the five steps give 50, 100, 100, 100 and 150: the report without a bet and
    // the free spin add nothing, while a spin that starts a bonus is still paid for.
    credits->setLastBetWithDenomination(50);
    struct Step {
        const char* what;
        bool withBet, freeSpin, bonus;
        double total;
    } steps[] = {
        {"a paid spin's reply", true, false, false, 50},
        {"the next one", true, false, false, 100},
        {"a report without a bet", false, false, false, 100},
        {"a free spin", true, true, false, 100},
        {"a spin that starts a bonus", true, false, true, 150},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Each step sets or clears all three states, so nothing carries over from the step before
        // except the total.
        slots->setFreeSpin(s.freeSpin ? std::make_shared<model::freeSpin::FreeSpinVO>() : nullptr);
        slots->setFreeSpinActive(s.freeSpin);
        slots->setBonus(s.bonus ? std::make_shared<model::bonus::BonusVO>() : nullptr);
        // Emptied before the dispatch, so a size of one means one report from this step alone.
        reports.clear();
        spun->dispatch(s.withBet);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].totalBetPerSession(), s.total);
        EXPECT_EQ(credits->totalBetWithDenominationPerSession(), s.total);
        EXPECT_EQ(reports[0].freeSpinsActive(), s.freeSpin);
        EXPECT_EQ(reports[0].bonusActive(), s.bonus);
    }
    // A balance below zero is no state to report.
    slots->setFreeSpin(nullptr);
    // The bonus of the last step is still set and did not keep that step from reporting, so the
    // negative balance alone holds this report back. The bet is not counted either: the total
    // stays at 150 although the dispatch asks for it.
    credits->setCredits(-100);
    reports.clear();
    spun->dispatch(true);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(credits->totalBetWithDenominationPerSession(), 150);
    game->destroyGame();
}

TEST(SlotsGameOwnContext, WithoutTheLobbysContextTheGameDrawsOnOneOfItsOwn) {
    // Only to know whether this machine has GL at all.
    support::OffscreenGpu probe(8, 8);
    REQUIRE_GPU(probe);
    slots_test::SlotGameRig rig;
    // Without a proxy the game has to make one itself; the test then finds it through the game's
    // injector.
    auto game = makeGame(nullptr, nullptr);
    ASSERT_TRUE(rig.start(*game));
    auto& in = game->context()->injector();
    auto proxy = in.getInstance<platform::scene3d::GpuContextProxy>();
    ASSERT_TRUE(proxy->context()) << "a context of its own, not a bare painter";
    EXPECT_EQ(proxy->width(), 1024) << "sized to the stage it was put on";
    EXPECT_EQ(proxy->height(), 768);
    // The start may already have presented, so the count is compared with its value here and not
    // with zero.
    const auto before = proxy->presents();
    rig.frames(3);
    EXPECT_GT(proxy->presents(), before) << "the render loop presents on it";
    const auto shot = game->screenShot();
    ASSERT_EQ(shot.width, 1024);
    int lit = 0;
    // Samples every 16th pixel both ways; at 1024 by 768 that is 64 times 48, or 3072 samples, of
    // which more than 100 must be lit.
    for (int y = 0; y < shot.height; y += 16) {
        for (int x = 0; x < shot.width; x += 16) {
            const auto p = support::OffscreenGpu::at(shot, x, y);
            // The channel sum is compared with 60 before the choice of 1 or 0: a pixel of (30, 20,
            // 10) sums to exactly 60 and does not count, while (30, 20, 11) does.
            lit += p.r + p.g + p.b > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 100) << "the game's layers are drawn";
    game->destroyGame();
}

}  // namespace
