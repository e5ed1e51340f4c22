// The lucky-shells bonus of game 14 played whole by its slot game against the loopback server
// on the manual clock: fresh from a spin's award and resumed from each state it can be left in,
// its total win handed back once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PickGameRig.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusStatuan.hpp"

namespace {

namespace sm = vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile;

class StatuanRound : public pick_test::PickGameRig {
  protected:
    std::string gameId() const override { return "14"; }
    std::shared_ptr<sm::Game> view() {
        return hostedView<vuvizodizav::slots::bonus::BonusStatuan, sm::Game>();
    }
    // Opens the first shell it may until the bonus is over; the message shown at the end.
    std::string playToEnd() {
        std::string endMessage;
        for (int guard = 0; guard < 40 && count("BonusFinished") == 0; ++guard) {
            auto v = view();
            if (!v)
                break;
            std::shared_ptr<sm::views::StatuanLevelObject> next;
            pump.within(8'000, [&] {
                for (int n = 1; n <= 6 && !next; ++n)
                    for (const auto& shell : v->levels()->levels()[std::size_t(n)]->shells())
                        if (!next && shell->clickable())
                            next = shell;
                const auto& message = v->levels()->message();
                if (message->visible() && message->text())
                    endMessage = message->text()->text();
                return next || count("BonusFinished") > 0;
            });
            if (!next)
                continue;
            const std::size_t before = playCount();
            next->tap();
            EXPECT_TRUE(pump.within(5'000, [&] { return playCount() == before + 1; }));
            pump.within(1'000, [&] { return count("BonusFinished") > 0; });
        }
        return endMessage;
    }
};

TEST_F(StatuanRound, AnAwardClimbsThePyramidToTheCollectAndHandsBackItsWin) {
    scriptBonusSpin();
    const std::int64_t start = serverBalance();
    in().getInstance<pick_test::sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(60'000, [&] { return count("AddBonus") == 1; }));
    ASSERT_TRUE(view());
    const std::string message = playToEnd();
    // An advance from level 1; a win, a multiplier and an advance on level 2; the collect on
    // level 3; each level opened by an advance request.
    EXPECT_EQ((std::vector<std::string>{"SPIN", "BONUS 0/0", "BONUS 1/1", "BONUS 0/0", "BONUS 8/2",
                                        "BONUS 9/2", "BONUS 10/2", "BONUS 0/0", "BONUS 15/3",
                                        "BONUS 0/0"}),
              sent());
    EXPECT_EQ("Congratulations! You have collected\n6.500 credits.", message);
    const double tWin = lastTWin();
    EXPECT_EQ(start + std::int64_t(std::llround((tWin - credits->betCreditsWithDenomination()) *
                                                credits->denomination() * 100)),
              serverBalance());
    expectHandedBack(tWin);
}

struct Left {
    const char* name;
    const char* resume;
    std::vector<std::string> firstSent;
    const char* message;
};

class StatuanResumedRound : public StatuanRound, public ::testing::WithParamInterface<Left> {
    std::string controls() const override {
        return std::string(R"({"game": {"resume": [{"gameId": "14", "bonus": true, )") +
               GetParam().resume + "}]}}";
    }
};

TEST_P(StatuanResumedRound, TheGameStartsInsideItsBonusAndPlaysItToItsEnd) {
    ASSERT_TRUE(view()) << "shown at once";
    const std::string message = playToEnd();
    const auto all = sent();
    ASSERT_GE(all.size(), GetParam().firstSent.size());
    EXPECT_EQ(
        GetParam().firstSent,
        std::vector<std::string>(all.begin(), all.begin() + long(GetParam().firstSent.size())));
    EXPECT_EQ(GetParam().message, message);
    expectHandedBack(lastTWin());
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
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
