/*
 * Draws the slot game's control panel on an offscreen surface of 1136 by 640 and checks its look
 * by sampling single pixels. A PanelRig is built on a real layer's stage with the sample game's
 * own atlas, then signals and models take it through idle, spinning, auto play and an open bet
 * wheel. After each change a picture is taken, saved and kept for comparison. The steps build on
 * each other, so the panel has to be back in its ready state before the wheel is opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PanelRig.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "support/OffscreenGpu.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/betPerLine/BetPerLineSignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/creditValue/CreditValueSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/info/InfoSignals.hpp"
#include "vuvizodizav/slots/intern/signal/messages/MessagesSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LabelButtons.hpp"

namespace panel_test {
namespace {

using support::OffscreenGpu;
namespace spin = slots::signal::spin;

// Reads a whole file unchanged. A file that cannot be opened gives an empty vector, because the
// stream iterator then starts at its end.
std::vector<std::uint8_t> bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The panel drawn with the sample game's UI atlas in its idle, spinning and auto-play looks
// and with the bet wheel open; each look is saved as a screenshot beside the test binary.
TEST(PanelLooks, IdleSpinningAutoPlayAndTheOpenBetWheelAreDrawn) {
    OffscreenGpu gpu(1136, 640);
    REQUIRE_GPU(gpu);
    display::Layer layer(gpu.painter(), {0, 0, 1136, 640});
    layer.start();
    const std::filesystem::path game = std::filesystem::path(ML_ASSETS_DIR) / "game";
    const auto png =
        bytes(game / "Binary" / "game" / "slotGame" / "spriteSheet" / "FestolinP" / "ui.txt");
    const auto xml = bytes(game / "Text" / "FestolinP" / "uiXML.xml");
    ASSERT_FALSE(png.empty());
    auto atlas = display::TextureAtlas::fromXml(display::Texture::fromPng(gpu.painter(), png),
                                                std::string(xml.begin(), xml.end()));
    PanelRig rig(layer.stagePtr(), atlas);
    rig.build();

    const std::filesystem::path out = std::filesystem::temp_directory_path() / "slot-panel-looks";
    std::filesystem::create_directories(out);
    // Two frames of 17 ms pass before the drawing, and the back buffer is cleared to black, so one
    // look leaves nothing in the next picture. The pixels are returned as well as saved, which
    // lets the idle picture serve as the reference for the wheel later on.
    auto shot = [&](const char* name) {
        rig.frames(2);
        gpu.context().setClearColor(0x000000);
        gpu.context().clear();
        layer.nextFrame();
        auto px = gpu.context().readBackBuffer();
        platform::gpu::writePng((out / name).string(), px);
        return px;
    };
    // Inside the discs of the spin/stop place (860, 560) and of the auto place (620, 560),
    // above the symbols.
    auto spinPlace = [](const platform::gpu::Pixels& px) { return OffscreenGpu::at(px, 884, 568); };
    auto autoPlace = [](const platform::gpu::Pixels& px) { return OffscreenGpu::at(px, 644, 568); };
    const OffscreenGpu::Rgba green{40, 170, 60, 255}, purple{120, 60, 180, 255},
        pink{200, 60, 150, 255};

    auto idle = shot("idle.png");
    EXPECT_TRUE(OffscreenGpu::near(spinPlace(idle), green, 6)) << "spin";
    EXPECT_TRUE(OffscreenGpu::near(autoPlace(idle), purple, 6)) << "auto play on";

    rig.reels.manager().startSpinning();
    rig.get<spin::RequestSpin>()->dispatch();
    auto spinning = shot("spinning.png");
    // The stop button is inactive until the reels can stop: drawn at half alpha.
    const auto stopColour = spinPlace(spinning);
    // Half alpha over black halves each channel, so 100, 25, 25 comes from a full colour near 200,
    // 50, 50.
    EXPECT_TRUE(OffscreenGpu::near(stopColour, {100, 25, 25, 255}, 8))
        << stopColour.r << "," << stopColour.g << "," << stopColour.b;

    rig.get<slots::model::AutoPlayModel>()->start();
    rig.get<slots::signal::autoPlay::StartAutoPlay>()->dispatch();
    auto autoPlay = shot("autoplay.png");
    EXPECT_TRUE(OffscreenGpu::near(autoPlace(autoPlay), pink, 6)) << "auto play off";
    // Auto play ends, the reels halt and ReadyToSpin goes out, since the bet button is inactive
    // during a spin and the tap below would open nothing.
    rig.get<slots::model::AutoPlayModel>()->quit();
    rig.reels.manager().stop();
    rig.reels.finishStop();
    rig.get<spin::ReadyToSpin>()->dispatch();

    // The bet wheel opens over the panel at (340, 300), 120 by 225.
    EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(idle, 350, 450), {0, 0, 0, 255}));
    const auto bet = PanelRig::centre(*rig.get<slots::view::menu::button::BetButton>());
    rig.tap(bet.x, bet.y);
    auto wheel = shot("bet-wheel.png");
    EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(wheel, 350, 450), {25, 20, 55, 255}, 6))
        << "the wheel's background";
    // The wheel's window ends at y 300 + 225 = 525, so a pixel at 560 has to look just as it did
    // in the idle picture.
    EXPECT_TRUE(
        OffscreenGpu::near(OffscreenGpu::at(wheel, 350, 560), OffscreenGpu::at(idle, 350, 560)))
        << "clipped below its window";
}

}  // namespace
}  // namespace panel_test
