// The weapons-and-shields bonus of game 42 played whole by its slot game against the loopback
// server on the manual clock: fresh from a spin's award and resumed from each state it can be
// left in, its total win handed back once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PickGameRig.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusArenox.hpp"

namespace {

namespace gm = vuvizodizav::game::bonusGames::slotGames::gbonusMobile;

class ArenoxRound : public pick_test::PickGameRig {
  protected:
    std::string gameId() const override { return "42"; }
    std::shared_ptr<gm::Game> view() {
        return hostedView<vuvizodizav::slots::bonus::BonusArenox, gm::Game>();
    }
    // Picks whatever the game lets the player pick, a weapon or the first shield still there,
    // until the bonus is over; the message shown at the end.
    std::string playToEnd() {
        std::string endMessage;
        for (int guard = 0; guard < 40 && count("BonusFinished") == 0; ++guard) {
            auto v = view();
            if (!v)
                break;
            std::shared_ptr<vuvizodizav::game::bonusGames::slotGames::bonusMVC::LevelObject> next;
            pump.within(8'000, [&] {
                if (auto w = v->levels()->weapons(); w->visible() && w->axe()->clickable())
                    next = w->axe();
                for (const auto& shield : v->levels()->shields()->shields())
                    if (!next && v->levels()->shields()->visible() && shield->visible() &&
                        shield->clickable())
                        next = shield;
                if (v->message()->visible())
                    endMessage = v->message()->text()->text();
                return next || count("BonusFinished") > 0;
            });
            if (!next)
                continue;
            const std::size_t before = playCount();
            next->tap();
            EXPECT_TRUE(pump.within(5'000, [&] { return playCount() == before + 1; }));
            // Held a moment: a second request would show now. The last pick brings the collect.
            pump.within(1'000, [&] { return count("BonusFinished") > 0; });
            EXPECT_LE(playCount(), before + 2) << "one request per pick";
        }
        return endMessage;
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
    scriptBonusSpin();
    const std::int64_t start = serverBalance();
    in().getInstance<pick_test::sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(60'000, [&] { return count("AddBonus") == 1; }));
    ASSERT_TRUE(view());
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
    EXPECT_EQ(start + std::int64_t(std::llround((tWin - credits->betCreditsWithDenomination()) *
                                                credits->denomination() * 100)),
              serverBalance())
        << "the spin's and the bonus's win paid once";
    expectHandedBack(tWin);
}

struct Left {
    const char* name;
    const char* resume;
    std::vector<std::string> firstSent;
};

class ArenoxResumedRound : public ArenoxRound, public ::testing::WithParamInterface<Left> {
    std::string controls() const override {
        return std::string(R"({"game": {"resume": [{"gameId": "42", "bonus": true, )") +
               GetParam().resume + "}]}}";
    }
};

TEST_P(ArenoxResumedRound, TheGameStartsInsideItsBonusAndPlaysItToItsEnd) {
    ASSERT_TRUE(view()) << "shown at once";
    const std::string message = playToEnd();
    const auto all = sent();
    ASSERT_GE(all.size(), GetParam().firstSent.size());
    EXPECT_EQ(
        GetParam().firstSent,
        std::vector<std::string>(all.begin(), all.begin() + long(GetParam().firstSent.size())));
    EXPECT_NE(std::string::npos, message.find("Congratulations you have won")) << message;
    expectHandedBack(lastTWin());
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
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
