// The weapons-and-shields bonus of game 42 played whole by its slot game against the loopback
// server on the manual clock: fresh from a spin's award and resumed from each state it can be
// left in, its total win handed back once.
#include <gtest/gtest.h>

#include "PickGameRig.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusArenox.hpp"

namespace {

namespace gm = vuvizodizav::game::bonusGames::slotGames::gbonusMobile;
namespace bonusMVC = vuvizodizav::game::bonusGames::slotGames::bonusMVC;

class ArenoxRound
    : public pick_test::PickRoundRig<vuvizodizav::slots::bonus::BonusArenox, gm::Game> {
  protected:
    std::string gameId() const override { return "42"; }
    // Picks whatever the game lets the player pick, a weapon or the first shield still there,
    // until the bonus is over; the message shown at the end.
    std::string playToEnd() override {
        return tapToEnd(
            [](gm::Game& v) -> std::shared_ptr<bonusMVC::LevelObject> {
                if (auto w = v.levels()->weapons(); w->visible() && w->axe()->clickable())
                    return w->axe();
                for (const auto& shield : v.levels()->shields()->shields())
                    if (v.levels()->shields()->visible() && shield->visible() &&
                        shield->clickable())
                        return shield;
                return nullptr;
            },
            [](gm::Game& v) -> std::optional<std::string> {
                if (v.message()->visible())
                    return v.message()->text()->text();
                return std::nullopt;
            });
    }
    // The end: the host has its win, once, and offers the collect; then a plain spin.
    void expectHandedBack(double tWin) {
        PickGameRig::expectHandedBack(tWin);
        const std::size_t before = playCount();
        in().getInstance<pick_test::sig::spin::RequestSpin>()->dispatch();
        ASSERT_TRUE(pump.within(5'000, [&] { return playCount() == before + 1; }));
        EXPECT_EQ("SPIN", sent().back());
    }
};

TEST_F(ArenoxRound, AnAwardPlaysTheWeaponAndTheShieldsToTheCollectAndHandsBackItsWin) {
    const std::int64_t start = serverBalance();
    ASSERT_NO_FATAL_FAILURE(spinToBonus());
    ASSERT_TRUE(pump.within(5'000, [&] { return playCount() == 2; }));
    EXPECT_EQ("BONUS 0/0", sent()[1]) << "the view asks for its first step";

    const std::string message = playToEnd();
    // The axe, then the default round: 500, x2, 1500, the collect; then the collect request.
    EXPECT_EQ((std::vector<std::string>{"SPIN", "BONUS 0/0", "BONUS 1/1", "BONUS 4/2", "BONUS 5/2",
                                        "BONUS 6/2", "BONUS 7/2", "BONUS 0/0"}),
              sent());
    const double tWin = lastTWin();
    EXPECT_EQ("Congratulations you have won " + std::to_string(std::int64_t(tWin) / 1000) + "." +
                  std::to_string(1000 + std::int64_t(tWin) % 1000).substr(1) + " credits.",
              message);
    expectPaidOnce(start, tWin);
    expectHandedBack(tWin);
}

using ArenoxResumedRound = pick_test::ResumedRig<ArenoxRound>;
using pick_test::Left;

TEST_P(ArenoxResumedRound, TheGameStartsInsideItsBonusAndPlaysItToItsEnd) {
    ASSERT_TRUE(view()) << "shown at once";
    const std::string message = playsToItsEnd();
    EXPECT_NE(std::string::npos, message.find("Congratulations you have won")) << message;
}

INSTANTIATE_TEST_SUITE_P(
    States, ArenoxResumedRound,
    ::testing::Values(
        Left{"NotBegun", R"("bonusState": "BonusGameAdvancePending")", {"BONUS 0/0", "BONUS 1/1"}},
        Left{"AdvancePending",
             R"("bonusState": "BonusGameAdvancePending", "bonusLevel": "2",
                "picks": "1,1,ADVANCE,0,0;2,5,ADVANCE,300,300", "bonWin": 300)",
             {"BONUS 0/0", "BONUS 36/3"}},
        Left{"SelectionPending",
             R"("bonusState": "BonusGameSelectionPending", "bonusLevel": "2",
                "picks": "1,1,ADVANCE,0,0;2,5,BONUS,500,500", "bonWin": 500)",
             {"BONUS 4/2", "BONUS 6/2"}},
        Left{"CollectPending",
             R"("bonusState": "BonusGameCollectPending", "bonusLevel": "2",
                "picks": "1,1,ADVANCE,0,0;2,5,BONUS,500,500;2,6,COLLECT,0,0", "bonWin": 500)",
             {"BONUS 0/0"}}),
    pick_test::nameOf);

}  // namespace
