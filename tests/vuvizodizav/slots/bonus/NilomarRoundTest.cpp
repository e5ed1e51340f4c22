// The paired-stones bonus of game 18 played whole by its slot game against the loopback server
// on the manual clock: fresh from a spin's award and resumed from each state it can be left in,
// its total win handed back once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PickGameRig.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusNilomar.hpp"

namespace {

namespace mc = vuvizodizav::game::bonusGames::slotGames::mCryptMobile2;

class NilomarRound : public pick_test::PickGameRig {
  protected:
    std::string gameId() const override { return "18"; }
    std::shared_ptr<mc::Game> view() {
        return hostedView<vuvizodizav::slots::bonus::BonusNilomar, mc::Game>();
    }
    // Opens the first stone it may until the bonus is over; the message shown at the end.
    std::string playToEnd() {
        std::string endMessage;
        for (int guard = 0; guard < 40 && count("BonusFinished") == 0; ++guard) {
            auto v = view();
            if (!v)
                break;
            std::shared_ptr<mc::views::MCLevelObject> next;
            pump.within(8'000, [&] {
                for (const auto& stone : v->levels()->board()->stones())
                    if (!next && stone->clickable())
                        next = stone;
                if (v->message()->visible())
                    endMessage = v->message()->text()->text();
                return next || count("BonusFinished") > 0;
            });
            if (!next)
                continue;
            const std::size_t before = playCount();
            next->tap();
            EXPECT_TRUE(pump.within(5'000, [&] { return playCount() == before + 1; }));
            pump.within(1'000, [&] { return count("BonusFinished") > 0; });
            EXPECT_LE(playCount(), before + 2) << "one request per pick";
        }
        return endMessage;
    }
};

TEST_F(NilomarRound, AnAwardOpensStonesToTheCollectAndHandsBackItsWin) {
    scriptBonusSpin();
    const std::int64_t start = serverBalance();
    in().getInstance<pick_test::sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(60'000, [&] { return count("AddBonus") == 1; }));
    ASSERT_TRUE(view());
    const std::string message = playToEnd();
    // 200, 200 (a pair), x3, the collect; then the confirmation.
    EXPECT_EQ((std::vector<std::string>{"SPIN", "BONUS 0/0", "BONUS 1/1", "BONUS 2/1", "BONUS 3/1",
                                        "BONUS 4/1", "BONUS 0/0"}),
              sent());
    EXPECT_EQ("Congratulations!\nYou have won 1.200 credits.", message);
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

class NilomarResumedRound : public NilomarRound, public ::testing::WithParamInterface<Left> {
    std::string controls() const override {
        return std::string(R"({"game": {"resume": [{"gameId": "18", "bonus": true, )") +
               GetParam().resume + "}]}}";
    }
};

TEST_P(NilomarResumedRound, TheGameStartsInsideItsBonusAndPlaysItToItsEnd) {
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
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
