// The lucky-shells bonus drawn for real: its first screen and its end screen, checked by their
// pixels and saved for a look.
#include <gtest/gtest.h>

#include "PickGameGlRig.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusStatuan.hpp"

namespace {

namespace sm = vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile;

// Plays game 14 into its bonus on the rig and looks up shells through the hosted view, so the test
// can wait for the screen and tap its way to the end.
class StatuanScreen : public pick_test::PickGameGlRig {
  protected:
    std::string gameId() const override { return "14"; }
    std::shared_ptr<sm::Game> view() {
        return hostedView<vuvizodizav::slots::bonus::BonusStatuan, sm::Game>();
    }
    // Searches from level 1 upwards and returns null while no shell takes a tap, which the waits
    // below read as not ready yet. Index 0 of the levels is skipped.
    std::shared_ptr<sm::views::StatuanLevelObject> firstClickable(
        const std::shared_ptr<sm::Game>& v) {
        for (int n = 1; n <= 6; ++n)
            for (const auto& shell : v->levels()->levels()[std::size_t(n)]->shells())
                if (shell->clickable())
                    return shell;
        return nullptr;
    }
};

TEST_F(StatuanScreen, ThePyramidOfShellsShowsAndTheEndScreenShowsTheWin) {
    ASSERT_TRUE(spinIntoBonus());
    auto v = view();
    ASSERT_TRUE(v);
    // All three conditions must hold before the shot: a shell is clickable, the row of level 1 has
    // grown to its scale, and no message covers the pyramid.
    ASSERT_TRUE(pump.within(8'000, [&] {
        return firstClickable(v) && v->levels()->levels()[1]->row()->scaleX() >= 1.349f &&
               !v->levels()->message()->visible();
    }));

    auto first = shot("statuan-first-screen.png");
    const int W = 1024, H = 768;
    // The sea behind, forty-two shells, the red labels at the top.
    EXPECT_GT(pixels(first, 0, 0, W / 8, H / 2, {15, 60, 120, 255}, 45), 200) << "the sea";
    EXPECT_GT(pixels(first, 0, 0, W, H, {250, 190, 140, 255}, 25), 2000) << "the shells' ribs";
    EXPECT_GT(pixels(first, 0, 0, W, H, {220, 120, 90, 255}, 25), 2000) << "in two colours";
    EXPECT_GT(pixels(first, 0, 0, W, 60, {255, 0, 0, 255}, 60), 30) << "the labels";

    const auto& message = v->levels()->message();
    // Twenty rounds at most, so a bonus that never reaches its closing text fails at the wait
    // below instead of looping for ever.
    for (int guard = 0; guard < 20 && !message->text()->text().starts_with("Congrat"); ++guard) {
        std::shared_ptr<sm::views::StatuanLevelObject> next;
        // The result is not checked: on a timeout next stays null and the round passes without a
        // tap.
        pump.within(8'000, [&] {
            next = firstClickable(v);
            return next || message->text()->text().starts_with("Congrat");
        });
        if (next)
            next->tap();
    }
    // The text can be there before the panel is opaque, and a half-faded panel would miss the
    // colours counted below.
    ASSERT_TRUE(pump.within(4'000, [&] { return message->alpha() >= 1 && message->visible(); }));
    auto end = shot("statuan-end-screen.png");
    EXPECT_GT(
        pixels(end, W / 2 - 400, H / 2 - 200, W / 2 + 400, H / 2 + 200, {20, 110, 120, 255}, 40),
        500)
        << "the end message's panel";
    EXPECT_GT(
        pixels(end, W / 2 - 300, H / 2 - 80, W / 2 + 300, H / 2 + 80, {255, 255, 255, 255}, 30),
        200)
        << "its text";
}

}  // namespace
