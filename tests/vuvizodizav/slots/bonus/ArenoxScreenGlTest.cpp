// The weapons-and-shields bonus drawn for real: its first screen and its end screen, checked by
// their pixels and saved for a look.
#include <gtest/gtest.h>

#include "PickGameGlRig.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusArenox.hpp"

namespace {

namespace gm = vuvizodizav::game::bonusGames::slotGames::gbonusMobile;

class ArenoxScreen : public pick_test::PickGameGlRig {
  protected:
    std::string gameId() const override { return "42"; }
    std::shared_ptr<gm::Game> view() {
        return hostedView<vuvizodizav::slots::bonus::BonusArenox, gm::Game>();
    }
};

TEST_F(ArenoxScreen, TheWeaponScreenWelcomesAndTheEndScreenShowsTheWin) {
    ASSERT_TRUE(spinIntoBonus());
    auto v = view();
    ASSERT_TRUE(v);
    ASSERT_TRUE(pump.within(5'000, [&] { return v->message()->visible(); }));
    // The welcome has come and gone: the weapons can be picked.
    ASSERT_TRUE(pump.within(5'000, [&] { return v->levels()->weapons()->axe()->clickable(); }));

    auto first = shot("arenox-first-screen.png");
    const int W = 1024, H = 768;
    // The arena wall around the gate, the gate's planks, the title, and each weapon where it
    // stands: the mace's dark head on the left, the axe's pale one in the middle, the sword's
    // bright blade on the right.
    EXPECT_TRUE(near(first, 30, H - 20, {70, 64, 58, 255}, 40)) << "the wall";
    EXPECT_GT(pixels(first, W / 2 - 150, H / 2 + 150, W / 2 + 150, H - 10, {90, 60, 30, 255}, 30),
              500)
        << "the gate";
    EXPECT_GT(pixels(first, W / 4 - 60, H / 2 - 130, W / 4 + 60, H / 2, {110, 110, 120, 255}, 12),
              200)
        << "the mace";
    EXPECT_GT(pixels(first, W / 2 - 60, H / 2 - 130, W / 2 + 60, H / 2, {190, 190, 200, 255}, 12),
              200)
        << "the axe";
    EXPECT_GT(
        pixels(first, 3 * W / 4 - 60, H / 2 - 130, 3 * W / 4 + 60, H / 2, {220, 230, 240, 255}, 12),
        200)
        << "the sword";
    EXPECT_GT(pixels(first, W / 4, 0, 3 * W / 4, H / 2 - 100, {255, 255, 255, 255}, 30), 200)
        << "the title";

    // The weapon and the picks to the end.
    for (int guard = 0; guard < 30 && !v->message()->text()->text().starts_with("Congrat");
         ++guard) {
        std::shared_ptr<vuvizodizav::game::bonusGames::slotGames::bonusMVC::LevelObject> next;
        pump.within(8'000, [&] {
            if (auto w = v->levels()->weapons(); w->visible() && w->axe()->clickable())
                next = w->axe();
            for (const auto& shield : v->levels()->shields()->shields())
                if (!next && v->levels()->shields()->visible() && shield->visible() &&
                    shield->clickable())
                    next = shield;
            return next || v->message()->text()->text().starts_with("Congrat");
        });
        if (next)
            next->tap();
    }
    ASSERT_TRUE(pump.within(4'000, [&] { return v->message()->alpha() >= 1; }));
    auto end = shot("arenox-end-screen.png");
    EXPECT_GT(
        pixels(end, W / 2 - 380, H / 2 - 260, W / 2 + 380, H / 2 + 260, {220, 180, 70, 255}, 40),
        500)
        << "the end message's panel";
    EXPECT_GT(
        pixels(end, W / 2 - 300, H / 2 - 150, W / 2 + 300, H / 2 + 150, {255, 255, 255, 255}, 30),
        300)
        << "its text";
    EXPECT_GT(pixels(end, 0, 0, W, H, {170, 30, 30, 255}, 30), 200) << "shields still closed";
    EXPECT_GT(pixels(end, 0, 0, W / 8, H, {0, 0, 0, 255}, 40), 500) << "the score column";
}

}  // namespace

namespace {

class ArenoxResumedScreen : public ArenoxScreen {
    std::string controls() const override {
        return R"({"game": {"resume": [{"gameId": "42", "bonus": true,
            "bonusState": "BonusGameSelectionPending", "bonusLevel": "2",
            "picks": "1,1,ADVANCE,0,0;2,5,COLLECT,0,0", "bonWin": 0}]}})";
    }
};

// Both lines of a collect shield read across its middle, not from its left edge.
TEST_F(ArenoxResumedScreen, TheCollectTextStandsInTheMiddleOfItsShield) {
    auto v = view();
    ASSERT_TRUE(v);
    std::shared_ptr<gm::view::ArenoxMobileObject> collect;
    for (const auto& shield : v->levels()->shields()->shields())
        if (shield->id() == 5)
            collect = shield;
    ASSERT_TRUE(collect);
    pump.advance(3'000);  // replayed and zoomed back
    ASSERT_EQ("COLLECT\n0", collect->textField()->text());
    const auto px = shot("arenox-resumed-collect.png");
    const auto box = collect->textField()->getBounds(nullptr);
    const auto look = collect->movieClip()->getBounds(nullptr);
    const float middle = look.x + look.width / 2;
    // The white ink of each line: how much, and where its middle lies across.
    for (int line = 0; line < 2; ++line) {
        const int y0 = int(box.y + box.height * float(line) / 2);
        const int y1 = int(box.y + box.height * float(line + 1) / 2);
        int n = 0;
        double sumX = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = int(look.x) - 20; x < int(look.x + look.width) + 20; ++x)
                if (near(px, x, y, {255, 255, 255, 255}, 40)) {
                    ++n;
                    sumX += x;
                }
        ASSERT_GT(n, 20) << "line " << line;
        EXPECT_NEAR(middle, sumX / n, look.width * 0.08) << "line " << line;
    }
}

}  // namespace
