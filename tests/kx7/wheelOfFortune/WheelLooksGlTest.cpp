// The wheel screen drawn for real from the sample pack on Mesa: mid-spin and settled, with the
// sector under the pointer read back from the pixels. Shots go to the temp folder's
// "lobby-looks".
#include <gtest/gtest.h>

#include <map>

#include "assetgen/WheelArt.hpp"
#include "kx7/wheelOfFortune/Assets.hpp"
#include "kx7/wheelOfFortune/Views/QuilloWheelOfFortune.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyShots.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "support/OffscreenGpu.hpp"
#include "support/PackLayerGl.hpp"

namespace {

namespace display = platform::display;
using kx7::wheelOfFortune::Views::QuilloWheelOfFortune;
using kx7::zorvek::lobbyCore::view::MainContentContainer;
using support::OffscreenGpu;
using Phase = display::TouchPhase;

using support::readAll;

// Puts the wheel, built from the sample pack's own pictures and texts, on a layer that is really
// drawn, so that a test can compare what the wheel reports with the pixels of a shot.
class WheelLooksGl : public support::PackLayerGl {
  protected:
    void SetUp() override {
        PackLayerGl::SetUp();
        // A skip in the base set-up only returns from that function, so it has to be checked here
        // too, or the lines below would run without the GPU set up.
        if (IsSkipped()) {
            return;
        }
        registerPackFonts(*support::packAtlas(gpu.painter(), "sprites"), {"WOFFont"});
        auto atlas = support::packAtlas(gpu.painter(), "wheelOfFortuneSprite");
        // Runs before the "Pointer" bitmap is fetched and dereferenced below. The wheel's textures
        // come from the pack's atlas and its texts from the pack's JSON, not from this store.
        lobbytest::addWheelAssets(gpu.painter(), scratch());
        kx7::wheelOfFortune::Views::WheelSetup setup;
        setup.prizePositionsJson = MainContentContainer::wheelPrizes();
        setup.rouletteWheelGraphic = atlas->getTexture("wheel.png");
        setup.pointerGraphic = atlas->getTexture("pointer.png");
        setup.boltGraphic = atlas->getTexture("bolt.png");
        setup.pointerBitmapData = *kx7::wheelOfFortune::Assets::getBitmap("Pointer");
        setup.wheelLogo = atlas->getTexture("LogoOnWheel.png");
        setup.pointerBg = atlas->getTexture("pointerBg.png");
        setup.multiCultureTextsCollection =
            std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                readAll(support::kSamplePack / "assets/Text/lobby/mobileLobby/culture/"
                                               "wheelOfFortune.json")));
        wheel = std::make_shared<QuilloWheelOfFortune>();
        wheel->init(std::move(setup));
        // At this scale one view unit is one device pixel on the layer, which lets the test use
        // wheelCentre() as a pixel position.
        wheel->setScale(0.5f);
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(wheel);
    }
    display::AssetManager& scratch() {
        // The member keeps the store alive behind the returned reference. A second call would
        // replace it and could leave an earlier reference dangling.
        store = std::make_shared<display::AssetManager>(gpu.painter());
        return *store;
    }
    // The sector colour most seen on the line from the centre towards the pointer, inside the
    // rim; separators and pegs do not count.
    static int sectorAtPointer(const platform::gpu::Pixels& px, int x, int y) {
        std::map<int, int> votes;
        // Takes 13 pixels in a column around the probe point, so a thin separator or a blended
        // edge cannot decide alone.
        for (int dy = -6; dy <= 6; ++dy) {
            const auto c = OffscreenGpu::at(px, x, y + dy);
            const int k = assetgen::wheel::sectorOfColour(c.r, c.g, c.b);
            const auto want = assetgen::wheel::sectorColour(k);
            // sectorOfColour names a sector for the pixel, but the pixel only votes if its three
            // channels together differ by less than 24 from that sector's true colour.
            if (std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b) < 24) {
                ++votes[k];
            }
        }
        int best = -1, most = 0;
        for (const auto& [k, n] : votes) {
            // On equal votes the lower sector wins, as the map is walked in rising order. With no
            // votes the result stays -1, which the test reads as no wheel drawn.
            if (n > most) {
                best = k;
                most = n;
            }
        }
        return best;
    }

    std::shared_ptr<display::AssetManager> store;
    std::shared_ptr<QuilloWheelOfFortune> wheel;
};

TEST_F(WheelLooksGl, TheWheelMidSpinAndSettledShowsThePrizeSectorUnderThePointer) {
    wheel->addListeners();
    // Time for the slide-in; the drag must not begin before the wheel takes touches.
    run(2600);
    layer->injectTouch(1, Phase::BEGAN, 700, 200);
    // Twelve moves of 30 px, one per frame, from 200 down to 560: the same fast drag that counts
    // as a spin in the other wheel tests.
    for (int i = 1; i <= 12; ++i) {
        run(16);
        layer->injectTouch(1, Phase::MOVED, 700, 200 + 30.f * i);
    }
    run(16);
    layer->injectTouch(1, Phase::ENDED, 700, 560);
    ASSERT_TRUE(wheel->hasPassedMinimumRPM());
    run(1500);

    const auto centre = wheel->wheelCentre();  // view units are device pixels here
    // 600 px to the right of the centre is the place under the pointer but still inside the rim,
    // where the sector colours lie.
    const int probeX = int(centre.x + 600), probeY = int(centre.y);
    const auto moving = lobbytest::shootLayer(gpu, *layer, "wheel-mid-spin.png");
    EXPECT_GE(sectorAtPointer(moving, probeX, probeY), 0) << "the coloured wheel is drawn";
    // The pointer's red body beside the rim.
    int red = 0;
    for (int x = probeX + 40; x < probeX + 260; ++x) {
        for (int y = probeY - 30; y < probeY + 30; ++y) {
            const auto c = OffscreenGpu::at(moving, x, y);
            red += c.r > 170 && c.g < 60 && c.b < 60 ? 1 : 0;
        }
    }
    // The searched box holds 220 x 60 = 13200 pixels. A few hundred red ones are enough to show
    // the pointer without depending on its exact outline.
    EXPECT_GT(red, 300);

    for (int t = 0; t < 120000 && !wheel->spinIsFinished(); t += 16) {
        run(16);
    }
    ASSERT_TRUE(wheel->spinIsFinished());
    run(1200);
    const auto settled = lobbytest::shootLayer(gpu, *layer, "wheel-settled.png");
    // The sector is reached in two independent ways, from the rotation and from the colour in the
    // shot, and the prize must agree with it as well.
    const int sector =
        QuilloWheelOfFortune::calculateCurrentWheelSector(wheel->wheelRotationDegrees());
    EXPECT_EQ(sectorAtPointer(settled, probeX, probeY), sector);
    EXPECT_EQ(wheel->prize(), MainContentContainer::wheelPrizes()[std::size_t(sector)]);
}

}  // namespace
