// A pick game's item drawn for real under the pointer and at its reveal: the weapon under a
// hovering pointer shows brighter, a revealed weapon glows around its picture, and both
// come off again.
#include <gtest/gtest.h>

#include "PickGameGlRig.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gameSignal/GameSignal.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusArenox.hpp"

namespace {

namespace gm = vuvizodizav::game::bonusGames::slotGames::gbonusMobile;
using platform::display::TouchPhase;
using vuvizodizav::game::bonusGames::slotGames::Main;
using vuvizodizav::game::bonusGames::slotGames::gameSignal::GameSignal;

class PickItemLooks : public pick_test::PickGameGlRig {
  protected:
    std::string gameId() const override { return "42"; }
    std::shared_ptr<gm::Game> view() {
        return hostedView<vuvizodizav::slots::bonus::BonusArenox, gm::Game>();
    }
    // Back-buffer pixels of a box in the bonus layer's stage.
    static platform::gpu::Rect onScreen(const platform::gpu::Rect& box) {
        auto layer = Main::displayFrameworkLayer();
        const auto& vp = layer->viewport();
        const float sx = vp.width / layer->stage().stageWidth();
        const float sy = vp.height / layer->stage().stageHeight();
        return {vp.x + box.x * sx, vp.y + box.y * sy, box.width * sx, box.height * sy};
    }
    static int channel(const platform::gpu::Pixels& px, int x, int y, int c) {
        return px.at(x, y)[c];
    }
};

TEST_F(PickItemLooks, AWeaponBrightensUnderThePointerAndGlowsOnceRevealed) {
    ASSERT_TRUE(spinIntoBonus());
    auto v = view();
    ASSERT_TRUE(v);
    ASSERT_TRUE(pump.within(5'000, [&] { return v->levels()->weapons()->axe()->clickable(); }));
    auto axe = v->levels()->weapons()->axe();
    auto picture = axe->startImg();
    ASSERT_TRUE(picture && axe->colorFilter());
    const auto box = onScreen(picture->getBounds(nullptr));
    const int x0 = int(box.x) + 4, y0 = int(box.y) + 4;
    const int x1 = int(box.right()) - 4, y1 = int(box.bottom()) - 4;
    const auto plain = shot("arenox-axe-plain.png");

    // The pointer over the axe: its picture, and nothing else, takes the brightness.
    auto layer = Main::displayFrameworkLayer();
    layer->injectTouch(0, TouchPhase::HOVER, box.x + box.width / 2, box.y + box.height / 2);
    ASSERT_EQ(picture->filters().size(), 1u);
    EXPECT_EQ(picture->filters()[0], axe->brightnessFilter());
    EXPECT_TRUE(v->levels()->weapons()->mace()->startImg()->filters().empty());
    const auto lit = shot("arenox-axe-hovered.png");
    // Every pixel that changed is the axe's, each channel up by 0.08 of full (or full); only
    // the edges, where the axe is partly see-through, change less.
    int raised = 0, changed = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            bool differs = false, up = true;
            for (int c = 0; c < 3; ++c) {
                const int d = channel(lit, x, y, c) - channel(plain, x, y, c);
                differs = differs || std::abs(d) > 2;
                up = up && (std::abs(d - 20) <= 3 || channel(lit, x, y, c) == 255);
            }
            changed += differs;
            raised += differs && up;
        }
    EXPECT_GT(raised, changed * 8 / 10) << raised << " of " << changed;
    EXPECT_GT(raised, 300);
    EXPECT_EQ(channel(lit, 5, 5, 0), channel(plain, 5, 5, 0)) << "the wall stays";

    // The pointer leaves: the plain axe again.
    layer->injectTouch(0, TouchPhase::HOVER, 5, 5);
    EXPECT_TRUE(picture->filters().empty());
    const auto left = shot("arenox-axe-left.png");
    for (int y = y0; y < y1; y += 7)
        for (int x = x0; x < x1; x += 7)
            ASSERT_EQ(left.at(x, y)[1], plain.at(x, y)[1]) << x << "," << y;

    // Revealed: it shakes for 900 ms, then its picture glows in its colour.
    const std::shared_ptr<vuvizodizav::game::bonusGames::slotGames::bonusMVC::LevelObject> item =
        axe;
    GameSignal::dispatch(GameSignal::OBJECT_CLICKED, item);
    GameSignal::dispatch(GameSignal::SHOW_OUTCOME, item, std::string());
    pump.advance(1'000);
    ASSERT_FALSE(axe->shaking());
    ASSERT_EQ(picture->filters().size(), 1u);
    EXPECT_EQ(picture->filters()[0], axe->colorFilter());
    const auto glowing = shot("arenox-axe-revealed.png");
    const std::uint32_t c = axe->colorFilter()->color();
    const Rgba glow{int(c >> 16), int((c >> 8) & 0xFF), int(c & 0xFF), 255};
    // The glow's colour, strong, in a ring around and inside the axe's box.
    const int before = pixels(plain, x0 - 20, y0 - 20, x1 + 20, y1 + 20, glow, 90);
    const int after = pixels(glowing, x0 - 20, y0 - 20, x1 + 20, y1 + 20, glow, 90);
    EXPECT_GT(after, before + 60) << before << " -> " << after;

    // The screen hidden: the weapons' glows come off.
    v->levels()->weapons()->hide();
    EXPECT_TRUE(picture->filters().empty());
}

}  // namespace
