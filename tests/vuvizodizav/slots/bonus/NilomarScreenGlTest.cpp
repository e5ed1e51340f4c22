// The paired-stones bonus drawn for real: its first screen and its end screen, checked by their
// pixels and saved for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "PickGameRig.hpp"
#include "support/OffscreenGpu.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Game.hpp"
#include "vuvizodizav/slots/bonus/BonusNilomar.hpp"

namespace {

namespace mc = vuvizodizav::game::bonusGames::slotGames::mCryptMobile2;
using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;

class NilomarScreen : public pick_test::PickGameRig {
  protected:
    std::string gameId() const override { return "18"; }
    std::shared_ptr<platform::scene3d::GpuContextProxy> gameProxy() override { return glProxy; }
    void SetUp() override {
        if (!gpu.ok())
            GTEST_SKIP() << "no offscreen GPU";
        PickGameRig::SetUp();
    }
    std::shared_ptr<mc::Game> view() {
        auto adapter = std::dynamic_pointer_cast<vuvizodizav::slots::bonus::BonusNilomar>(bonus());
        return adapter ? std::static_pointer_cast<mc::Game>(adapter->game()) : nullptr;
    }
    platform::gpu::Pixels shot(const char* name) {
        rig.frames(2);
        auto px = game->screenShot();
        platform::gpu::writePng(
            (std::filesystem::path(ML_ASSETS_DIR).parent_path() / name).string(), px);
        return px;
    }
    static int pixels(const platform::gpu::Pixels& px, int x0, int y0, int x1, int y1, Rgba want,
                      int tolerance) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                n += OffscreenGpu::near(OffscreenGpu::at(px, x, y), want, tolerance);
        return n;
    }

    OffscreenGpu gpu{1024, 768};
    std::shared_ptr<platform::scene3d::GpuContextProxy> glProxy =
        gpu.ok() ? std::make_shared<platform::scene3d::GpuContextProxy>(
                       std::shared_ptr<platform::gpu::GpuContext>(
                           &gpu.context(), [](platform::gpu::GpuContext*) {}))
                 : nullptr;
};

TEST_F(NilomarScreen, TheCryptShowsItsStonesAndTheEndScreenShowsTheWin) {
    scriptBonusSpin();
    in().getInstance<pick_test::sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(60'000, [&] { return count("AddBonus") == 1; }));
    auto v = view();
    ASSERT_TRUE(v);
    const auto& stones = v->levels()->board()->stones();
    ASSERT_TRUE(pump.within(5'000, [&] { return stones[0]->clickable(); }));

    auto first = shot("nilomar-first-screen.png");
    const int W = 1024, H = 768;
    // Thirty closed stones, the crypt behind them, the score bar below.
    EXPECT_GT(pixels(first, 0, 0, W, H - 60, {110, 100, 90, 255}, 12), 3000) << "the stones' rims";
    EXPECT_GT(pixels(first, 0, 0, W / 10, H / 2, {30, 22, 45, 255}, 25), 100) << "the crypt";
    EXPECT_GT(pixels(first, 0, H - 60, W, H, {255, 255, 0, 255}, 60), 30) << "the labels";

    for (int guard = 0; guard < 20 && !v->message()->text()->text().starts_with("Congrat");
         ++guard) {
        std::shared_ptr<mc::views::MCLevelObject> next;
        pump.within(8'000, [&] {
            for (const auto& stone : stones)
                if (!next && stone->clickable())
                    next = stone;
            return next || v->message()->text()->text().starts_with("Congrat");
        });
        if (next)
            next->tap();
    }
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
