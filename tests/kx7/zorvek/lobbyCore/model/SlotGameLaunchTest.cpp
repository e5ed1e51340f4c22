// The sample slot game launched by the lobby, played on the shared GPU context and left.
#include <gtest/gtest.h>

#include <filesystem>

#include "kx7/zorvek/lobbyCore/model/AssetModel.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/inject/Context.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/scene3d/View3D.hpp"
#include "support/OffscreenGpu.hpp"
#include "vuvizodizav/managers/GameManager.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/utils/Buffer.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;

TEST(SlotGameLaunch, TheSampleGameIsDrawnOnTheLobbysContextAndLeavesNothingBehind) {
    OffscreenGpu gpu(1024, 768);
    REQUIRE_GPU(gpu);
    slots_test::SlotGameRig rig;
    platform::runtime::LocalStore::resetCacheForTests();
    auto lobby = platform::inject::Context::create();
    auto& in = lobby->injector();
    in.mapValue(std::shared_ptr<platform::gpu::GpuContext>(&gpu.context(),
                                                           [](platform::gpu::GpuContext*) {}));
    in.mapSingleton<model::UserModel>();
    in.mapSingleton<model::AssetModel>();
    in.mapSingleton<signal::GameExited>();
    in.mapSingleton<signal::SWFLoaded>();
    in.mapSingleton<signal::AssetsLoaded>();
    lobby->initialize();
    auto assets = in.getInstance<model::AssetModel>();
    // The player is logged in: the game starts with the lobby's token.
    in.getInstance<model::UserModel>()->setUToken("lobby-token");
    int exits = 0;
    std::vector<std::string> emergencies;
    in.getInstance<signal::GameExited>()->add([&] { ++exits; });
    in.getInstance<model::UserModel>()->exitGameEmergency.add(
        [&](const std::string& code) { emergencies.push_back(code); });
    const double lobbyRate = rig.time.scheduler().frameRate();

    std::weak_ptr<vuvizodizav::slots::SlotsGame> left;
    std::weak_ptr<platform::inject::Context> contextLeft;
    {
        assets->createNewSlotsGame(
            "44", nullptr, {1},
            std::make_shared<model::vo::GameSettingsVO>(true, true, true, true));
        auto game = assets->currentGame();
        left = game;
        contextLeft = game->context();
        ASSERT_TRUE(rig.start(*game));
        EXPECT_FALSE(game->error());

        // What the configuration readers will place: the background picture and a panel on
        // the UI layer; the game's reels are in the 3D view already.
        auto& painter = gpu.painter();
        auto bg = game->slotsModel()->bgBitmapData();
        ASSERT_TRUE(bg);
        auto picture = std::make_shared<platform::display::Image>(
            platform::display::Texture::fromPixels(painter, *bg));
        picture->setWidth(1024);
        picture->setHeight(768);
        game->backgroundLayer()->stage().addChild(picture);
        auto panel = std::make_shared<platform::display::Quad>(1024.f, 60.f, 0x20C020);
        panel->setY(708);
        game->uiLayer()->stage().addChild(panel);

        rig.frames(2);
        platform::gpu::Pixels shot = game->screenShot();
        ASSERT_EQ(1024, shot.width);
        platform::gpu::writePng(
            (std::filesystem::path(ML_ASSETS_DIR).parent_path() / "slot-game-frame.png").string(),
            shot);
        // Five reels 104 units apart under an orthographic lens 480 units high: from x 96 to
        // 928, and the UI panel over their bottom.
        const Rgba green{0x20, 0xC0, 0x20, 255};
        auto backgroundAt = [&](int x, int y) {
            const std::uint8_t* p = bg->at(x / 8, y / 8);
            return Rgba{p[0], p[1], p[2], 255};
        };
        EXPECT_FALSE(
            OffscreenGpu::near(OffscreenGpu::at(shot, 512, 384), backgroundAt(512, 384), 12))
            << "a reel in the middle: " << OffscreenGpu::at(shot, 512, 384);
        EXPECT_FALSE(
            OffscreenGpu::near(OffscreenGpu::at(shot, 120, 250), backgroundAt(120, 250), 12))
            << "reel 0 at the left: " << OffscreenGpu::at(shot, 120, 250);
        EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(shot, 512, 740), green, 3));
        // Beside the reels the background picture shows, scaled 8 times from its 128 x 96.
        EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(shot, 40, 384), backgroundAt(40, 384), 12))
            << OffscreenGpu::at(shot, 40, 384) << " want " << backgroundAt(40, 384);

        game->destroyGame();
        rig.stage->removeChildren();
    }
    EXPECT_EQ(1, exits);
    EXPECT_TRUE(emergencies.empty()) << "a game that came up ended normally";
    EXPECT_TRUE(left.expired() == false) << "the lobby keeps the ended game to read its bet";
    EXPECT_TRUE(contextLeft.expired());
    EXPECT_FALSE(vuvizodizav::managers::GameManager::managedElement());
    EXPECT_FALSE(vuvizodizav::mvc::Model::instance());
    EXPECT_EQ(lobbyRate, rig.time.scheduler().frameRate());
    vuvizodizav::mvc::Controller::setAudioEngine(nullptr);
    // The transport's resend timers of the last requests run out on their own and send
    // nothing.
    const std::size_t requests = rig.server.requestCount();
    rig.time.advance(8000);
    rig.frames(5);
    EXPECT_EQ(INT64_MAX, rig.time.scheduler().nextDeadline());
    EXPECT_EQ(requests, rig.server.requestCount());
    lobby->destroy();
}

}  // namespace
