// The lucky-shells bonus of game 14 played whole by its slot game against the loopback server
// on the manual clock: fresh from a spin's award and resumed from each state it can be left in,
// its total win handed back once.
#include <gtest/gtest.h>

#include "PickGameRig.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusStatuan.hpp"

namespace {

namespace sm = vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile;

class StatuanRound
    : public pick_test::PickRoundRig<vuvizodizav::slots::bonus::BonusStatuan, sm::Game> {
  protected:
    std::string gameId() const override { return "14"; }
    // Opens the first shell it may until the bonus is over; the message shown at the end.
    std::string playToEnd() override {
        return tapToEnd(
            [](sm::Game& v) -> std::shared_ptr<sm::views::StatuanLevelObject> {
                for (int n = 1; n <= 6; ++n)
                    for (const auto& shell : v.levels()->levels()[std::size_t(n)]->shells())
                        if (shell->clickable())
                            return shell;
                return nullptr;
            },
            [](sm::Game& v) -> std::optional<std::string> {
                const auto& message = v.levels()->message();
                if (message->visible() && message->text())
                    return message->text()->text();
                return std::nullopt;
            });
    }
};

TEST_F(StatuanRound, AnAwardClimbsThePyramidToTheCollectAndHandsBackItsWin) {
    const std::int64_t start = serverBalance();
    ASSERT_NO_FATAL_FAILURE(spinToBonus());
    const std::string message = playToEnd();
    // An advance from level 1; a win, a multiplier and an advance on level 2; the collect on
    // level 3; each level opened by an advance request.
    EXPECT_EQ((std::vector<std::string>{"SPIN", "BONUS 0/0", "BONUS 1/1", "BONUS 0/0", "BONUS 8/2",
                                        "BONUS 9/2", "BONUS 10/2", "BONUS 0/0", "BONUS 15/3",
                                        "BONUS 0/0"}),
              sent());
    EXPECT_EQ("Congratulations! You have collected\n6.500 credits.", message);
    const double tWin = lastTWin();
    expectPaidOnce(start, tWin);
    expectHandedBack(tWin);
}

using StatuanResumedRound = pick_test::ResumedRig<StatuanRound>;
using pick_test::Left;

TEST_P(StatuanResumedRound, TheGameStartsInsideItsBonusAndPlaysItToItsEnd) {
    ASSERT_TRUE(view()) << "shown at once";
    playsToItsEnd();
}

INSTANTIATE_TEST_SUITE_P(
    States, StatuanResumedRound,
    ::testing::Values(Left{"NotBegun",
                           R"("bonusState": "BonusGameAdvancePending")",
                           {"BONUS 0/0", "BONUS 1/1", "BONUS 0/0"},
                           "Congratulations! You have collected\n6.500 credits."},
                      Left{"AdvancePending",
                           R"("bonusState": "BonusGameAdvancePending", "bonusLevel": "2",
                "picks": "1,4,ADVANCE,500,500", "bonWin": 500)",
                           {"BONUS 0/0", "BONUS 8/2"},
                           "Congratulations! You have collected\n6.500 credits."},
                      Left{"SelectionPending",
                           R"("bonusState": "BonusGameSelectionPending", "bonusLevel": "2",
                "picks": "1,4,ADVANCE,500,500", "bonWin": 500)",
                           {"BONUS 8/2", "BONUS 9/2"},
                           "Congratulations! You have collected\n6.500 credits."},
                      Left{"CollectPending",
                           R"("bonusState": "BonusGameCollectPending", "bonusLevel": "3",
                "picks": "1,4,ADVANCE,500,500;2,8,BONUS,1500,1500;3,15,COLLECT,0,0",
                "bonWin": 2000)",
                           {"BONUS 0/0"},
                           "Congratulations! You have collected 2000 credits."}),
    pick_test::nameOf);

}  // namespace
