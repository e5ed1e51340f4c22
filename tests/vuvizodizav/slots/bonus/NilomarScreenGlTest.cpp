// The paired-stones bonus drawn for real: its first screen and its end screen, checked by their
// pixels and saved for a look.
#include <gtest/gtest.h>

#include "PickGameGlRig.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusNilomar.hpp"

namespace {

namespace mc = vuvizodizav::game::bonusGames::slotGames::mCryptMobile2;

class NilomarScreen : public pick_test::PickGameGlRig {
  protected:
    std::string gameId() const override { return "18"; }
    // Null until the slot game hosts the bonus through BonusNilomar. The test keeps the one view
    // it gets, because this lookup depends on the bonus still being there.
    std::shared_ptr<mc::Game> view() {
        return hostedView<vuvizodizav::slots::bonus::BonusNilomar, mc::Game>();
    }
};

TEST_F(NilomarScreen, TheCryptShowsItsStonesAndTheEndScreenShowsTheWin) {
    ASSERT_TRUE(spinIntoBonus());
    auto v = view();
    ASSERT_TRUE(v);
    const auto& stones = v->levels()->board()->stones();
    // A stone becoming clickable marks the board as ready for play, so the first shot waits for
    // it.
    ASSERT_TRUE(pump.within(5'000, [&] { return stones[0]->clickable(); }));

    auto first = shot("nilomar-first-screen.png");
    // pixels() samples every second row and column, so the bottom strip of 1024 by 60 offers 512 *
    // 30 = 15360 samples, not 61440.
    const int W = 1024, H = 768;
    // Thirty closed stones, the crypt behind them, the score bar below.
    EXPECT_GT(pixels(first, 0, 0, W, H - 60, {110, 100, 90, 255}, 12), 3000) << "the stones' rims";
    EXPECT_GT(pixels(first, 0, 0, W / 10, H / 2, {30, 22, 45, 255}, 25), 100) << "the crypt";
    EXPECT_GT(pixels(first, 0, H - 60, W, H, {255, 255, 0, 255}, 60), 30) << "the labels";

    // The message text tells the end of the round. The guard bounds the loop at 20 turns, and a
    // turn whose wait runs out uses one up without a tap.
    for (int guard = 0; guard < 20 && !v->message()->text()->text().starts_with("Congrat");
         ++guard) {
        std::shared_ptr<mc::views::MCLevelObject> next;
        pump.within(8'000, [&] {
            // Keeps the first clickable stone in board order; later passes of the wait leave it
            // alone.
            for (const auto& stone : stones)
                if (!next && stone->clickable())
                    next = stone;
            return next || v->message()->text()->text().starts_with("Congrat");
        });
        if (next)
            next->tap();
    }
    // The text can be set while the panel is still fading in, and a half-transparent panel would
    // blend with the crypt and miss the expected colours.
    ASSERT_TRUE(pump.within(4'000, [&] { return v->message()->alpha() >= 1; }));
    auto end = shot("nilomar-end-screen.png");
    EXPECT_GT(
        pixels(end, W / 2 - 420, H / 2 - 250, W / 2 + 420, H / 2 + 250, {120, 200, 160, 255}, 40),
        500)
        << "the end message's panel";
    EXPECT_GT(
        pixels(end, W / 2 - 300, H / 2 - 120, W / 2 + 300, H / 2 + 120, {255, 255, 255, 255}, 30),
        300)
        << "its text";
}

}  // namespace
