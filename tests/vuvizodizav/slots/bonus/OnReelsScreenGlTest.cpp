// The bonuses played on the reels drawn for real: the pick of game 15 with its message over the
// reels, its prize on the picked reel and the free spins' background after it, and game 19's
// covered and painted tiles; checked by their pixels and saved for a look.
#include <gtest/gtest.h>

#include <string>

#include "PickGameGlRig.hpp"
#include "platform/display/Layer.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/bonus/BonusAgavor7.hpp"
#include "vuvizodizav/slots/bonus/BonusWyrmel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/view/WyrmelDisplay2D.hpp"

namespace {

using vuvizodizav::slots::bonus::BonusAgavor7;
using vuvizodizav::slots::bonus::BonusWyrmel;
namespace reel = vuvizodizav::slotreels::intern::model::reel;
constexpr int W = 1024, H = 768;

// Drives both on-reel bonuses through the slot game's own signals and reads the result from
// screenshots. Each test starts the bonus, waits for a state that takes picks, then taps and
// compares shots.
class OnReelsScreen : public pick_test::PickGameGlRig {
  protected:
    std::shared_ptr<vuvizodizav::slotreels::api::impl::ReelsManager> reels() {
        return in().getInstance<pick_test::mdl::GameStateModel>()->reelManager();
    }
    // Dispatches the reels' tap signal directly, so no pointer position is involved. The reel
    // index counts from 0 and the cell from 1, row by row: on seven reels, reel 3 of the top row
    // is cell 4.
    void tap(int reelIndex, int cell) {
        reels()->reelTapped()->dispatch(std::make_shared<reel::TappedPositionVO>(
            "K", 0, 0, std::to_string(reelIndex), reels()->getSymbolByID(cell)));
    }
    // The bonus spin is scripted ahead of the eight losses, and all of them before the spin is
    // requested, so the losses are left for the free spins and none of those awards more.
    void startBonus() {
        scriptBonusSpin();
        for (int i = 0; i < 8; ++i) {
            devserver::ScriptedSpin lose;
            lose.trigger = "lose";
            devserver::findSlotPlayState(rig.server)->script(lose);
        }
        in().getInstance<pick_test::sig::spin::RequestSpin>()->dispatch();
        ASSERT_TRUE(pump.within(60'000, [&] { return count("AddBonus") == 1; }));
    }
    // The bonus draws its panel on the bonus layer the game handed it.
    bool onBonusLayer(const char* panel) {
        // Searches two levels only: the stage's direct children, and the named child directly
        // inside each one that is a container.
        auto& stage = game->display2DBonus()->stage();
        for (int i = 0; i < stage.numChildren(); ++i)
            if (auto drawn = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                    stage.getChildAt(i));
                drawn && drawn->getChildByName(panel))
                return true;
        return false;
    }
    // The message panel's gold rim over the reels' top row.
    int panelRim(const platform::gpu::Pixels& px) {
        // The box holds 220 * 55 = 12100 samples. The same count serves to show the panel present
        // (over 100) and gone (under 30).
        return pixels(px, W / 2 - 220, 40, W / 2 + 220, 150, {210, 170, 60, 255}, 30);
    }
};

class AgavorScreen : public OnReelsScreen {
  protected:
    std::string gameId() const override { return "15"; }
    std::shared_ptr<BonusAgavor7> agavor() {
        // The context is checked first because bonus() resolves through its injector. The result
        // is null before the bonus is added and after it is handed back, so waits test it on every
        // pass.
        return game && game->context() ? std::dynamic_pointer_cast<BonusAgavor7>(bonus()) : nullptr;
    }
};

TEST_F(AgavorScreen, ThePickShowsItsMessageThePrizeAndThenTheFreeSpinsBackground) {
    startBonus();
    // In "fss" the bonus takes a pick; in "coll" the prize has been placed.
    ASSERT_TRUE(pump.within(5'000, [&] { return agavor() && agavor()->currentState() == "fss"; }));
    const auto pick = shot("agavor-pick.png");
    EXPECT_GT(panelRim(pick), 100) << "the message panel over the reels";
    EXPECT_TRUE(onBonusLayer("animatedMessage")) << "drawn on the bonus layer the game handed it";
    EXPECT_GT(pixels(pick, W / 2 - 200, 50, W / 2 + 200, 150, {255, 255, 255, 255}, 60), 20)
        << "its text";

    // Reel 3 is one of the marked reels, and an unmarked one would take no pick. The tapped tile
    // only names the reel: the prize goes to the marked row, not to cell 4.
    tap(3, 4);
    ASSERT_TRUE(pump.within(5'000, [&] { return agavor() && agavor()->currentState() == "coll"; }));
    const auto prize = shot("agavor-prize.png");
    EXPECT_GT(pixels(prize, 0, 0, W, H, {255, 150, 30, 255}, 30), 300)
        << "the prize symbol on the picked reel";

    ASSERT_TRUE(pump.within(8'000, [&] { return count("BonusFinished") == 1; }));
    // The first free spin played and its reels at rest.
    const std::size_t before = playCount();
    // A play must have gone out since the bonus finished, its reply be settled and the reels be
    // idle; a shot of turning reels would give unsteady counts.
    ASSERT_TRUE(pump.within(20'000, [&] {
        return playCount() > before && settledNow() && reels()->reelState() == "IDLE";
    }));
    const auto free = shot("agavor-free-spins.png");
    EXPECT_LT(panelRim(free), 30) << "the panel left with the bonus";
    // Between the symbols the reels show the free spins' purple drums in place of the blue ones.
    auto drums = [](const platform::gpu::Pixels& px, Rgba colour) {
        // Leaves out the screen's edges, so the colours are counted over the reels alone.
        return pixels(px, 110, 160, 912, 606, colour, 25);
    };
    const Rgba purple{116, 38, 135, 255}, blue{25, 25, 87, 255};
    EXPECT_GT(drums(free, purple), 1000);
    // Measured against the pick's own shot, since symbols cover part of the drums: 4000 blue
    // samples before would have to fall below 1000. The two checks after it prove that the pick
    // had blue drums and almost no purple.
    EXPECT_LT(drums(free, blue), drums(pick, blue) / 4);
    EXPECT_LT(drums(pick, purple), 50);
    EXPECT_GT(drums(pick, blue), 1000);
}

class WyrmelScreen : public OnReelsScreen {
  protected:
    std::string gameId() const override { return "19"; }
    std::shared_ptr<BonusWyrmel> wyrmel() {
        return game && game->context() ? std::dynamic_pointer_cast<BonusWyrmel>(bonus()) : nullptr;
    }
    // On five reels cell 8 gives (8 - 1) % 5 = 2, the third reel. The first wait makes sure the
    // tap is taken, the second that the bonus is ready for another, so this suits picks that keep
    // the selection open, not the one that collects.
    void pickTile(int cell) {
        ASSERT_TRUE(pump.within(5'000, [&] { return wyrmel() && wyrmel()->listening(); }));
        tap((cell - 1) % 5, cell);
        ASSERT_TRUE(pump.within(5'000, [&] { return wyrmel() && wyrmel()->listening(); }));
    }
};

TEST_F(WyrmelScreen, CoveredTilesTakePaintedPicksAndTheHeaderCounts) {
    startBonus();
    // The bonus starts listening only after its opening advance, about 3 s after the trigger,
    // hence the longer wait.
    ASSERT_TRUE(pump.within(8'000, [&] { return wyrmel() && wyrmel()->listening(); }));
    const auto covered = shot("wyrmel-covered.png");
    // Kept as the baseline for the painted shot, so that check needs no fixed number of pixels per
    // tile.
    const int lemons = pixels(covered, 0, 0, W, H, {230, 200, 30, 255}, 20);
    EXPECT_GT(lemons, 3000) << "every tile shows the covered symbol";
    EXPECT_GT(panelRim(covered), 100);
    EXPECT_TRUE(onBonusLayer("messagePanel"));

    pickTile(8);
    pickTile(2);
    const auto painted = shot("wyrmel-painted.png");
    // With 15 equal tiles, two painted ones leave about 13/15 of the colour. From 15000 samples
    // that is 13000, under the limit of 14000, which a single painted tile would only just reach.
    EXPECT_LT(pixels(painted, 0, 0, W, H, {230, 200, 30, 255}, 20), lemons * 14 / 15)
        << "two tiles painted over";
    // Captions cover few pixels and their edges blend with the tile, so the tolerance is wide and
    // the count low.
    EXPECT_GT(pixels(painted, 0, 0, W, H, {0xEB, 0x8F, 0x2F, 255}, 40), 20)
        << "the free spins' caption in its colour";
    EXPECT_GT(pixels(painted, 0, 0, W, H, {0x65, 0xCF, 0x23, 255}, 40), 20)
        << "the multiplier's caption in its colour";
}

}  // namespace
