// The paired-stones bonus of game 18 played whole by its slot game against the loopback server
// on the manual clock: fresh from a spin's award and resumed from each state it can be left in,
// its total win handed back once.
#include <gtest/gtest.h>

#include "PickGameRig.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusNilomar.hpp"

namespace {

namespace mc = vuvizodizav::game::bonusGames::slotGames::mCryptMobile2;

class NilomarRound
    : public pick_test::PickRoundRig<vuvizodizav::slots::bonus::BonusNilomar, mc::Game> {
  protected:
    std::string gameId() const override { return "18"; }
    // Opens the first stone it may until the bonus is over; the message shown at the end.
    std::string playToEnd() override {
        return tapToEnd(
            [](mc::Game& v) -> std::shared_ptr<mc::views::MCLevelObject> {
                for (const auto& stone : v.levels()->board()->stones())
                    if (stone->clickable())
                        return stone;
                return nullptr;
            },
            [](mc::Game& v) -> std::optional<std::string> {
                if (v.message()->visible())
                    return v.message()->text()->text();
                return std::nullopt;
            });
    }
};

TEST_F(NilomarRound, AnAwardOpensStonesToTheCollectAndHandsBackItsWin) {
    const std::int64_t start = serverBalance();
    ASSERT_NO_FATAL_FAILURE(spinToBonus());
    const std::string message = playToEnd();
    // 200, 200 (a pair), x3, the collect; then the confirmation.
    EXPECT_EQ((std::vector<std::string>{"SPIN", "BONUS 0/0", "BONUS 1/1", "BONUS 2/1", "BONUS 3/1",
                                        "BONUS 4/1", "BONUS 0/0"}),
              sent());
    EXPECT_EQ("Congratulations!\nYou have won 1.200 credits.", message);
    const double tWin = lastTWin();
    expectPaidOnce(start, tWin);
    expectHandedBack(tWin);
}

using NilomarResumedRound = pick_test::ResumedRig<NilomarRound>;
using pick_test::Left;

TEST_P(NilomarResumedRound, TheGameStartsInsideItsBonusAndPlaysItToItsEnd) {
    ASSERT_TRUE(view()) << "shown at once";
    playsToItsEnd();
}

INSTANTIATE_TEST_SUITE_P(
    States, NilomarResumedRound,
    ::testing::Values(Left{"NotBegun",
                           R"("bonusState": "BonusGameAdvancePending")",
                           {"BONUS 0/0", "BONUS 1/1"},
                           "Congratulations!\nYou have won 1.200 credits."},
                      Left{"SelectionPending",
                           R"("bonusState": "BonusGameSelectionPending", "bonusLevel": "1",
                "picks": "1,5,BONUS,200,200", "bonWin": 200)",
                           {"BONUS 1/1", "BONUS 2/1"},
                           "Congratulations!\nYou have won 1.200 credits."},
                      Left{"CollectPending",
                           R"("bonusState": "BonusGameCollectPending", "bonusLevel": "1",
                "picks": "1,5,BONUS,200,200;1,6,COLLECT,0,0", "bonWin": 200)",
                           {"BONUS 0/0"},
                           "Congratulations! You have collected 200 credits."}),
    pick_test::nameOf);

}  // namespace
