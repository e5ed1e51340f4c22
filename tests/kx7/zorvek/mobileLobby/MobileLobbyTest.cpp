// The application root: screen-derived sizes, start-up order, deep links before the context is
// up, the render loop across deactivation, and the loading-screen texts.
#include <gtest/gtest.h>

#include "kx7/zorvek/mobileLobby/MobileLobby.hpp"
#include "platform/display/ClassicRoot.hpp"
#include "platform/native/NativeServices.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/Application.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "support/ManualTime.hpp"
#include "support/OffscreenGpu.hpp"

namespace {

using kx7::zorvek::mobileLobby::MobileLobby;

TEST(MobileLobbySizesTest, ScaleFactorStageAndTextSizeFollowTheScreen) {
    struct Case {
        int w, h;
        double scale;
        double stageW, stageH;
        int fontSize;
    };
    const Case cases[] = {
        {1136, 640, 1.0, 568, 320, 30},
        {1280, 720, 1280 / 1136.0, 640, 360, 33},
        {1280, 800, 1.25, 512, 320, 37},
        {1920, 1080, 1920 / 1136.0, 568, 1080 / (2 * 1920 / 1136.0), 50},
        {1920, 1200, 1.6, 600, 375, 48},
        {2560, 1440, 1.6, 800, 450, 48},
        {1088, 680, 1.0625, 544, 340, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const double scale = MobileLobby::scaleFactorFor(c.w, c.h);
        EXPECT_NEAR(scale, c.scale, 1e-9);
        const auto stage = MobileLobby::stageSizeFor(c.w, c.h, scale);
        EXPECT_NEAR(stage.width, c.stageW, 1e-6);
        EXPECT_NEAR(stage.height, c.stageH, 1e-6);
        EXPECT_EQ(MobileLobby::statusFontSize(scale), c.fontSize);
    }
    // 1.7 itself stays; anything above becomes 1.6.
    EXPECT_DOUBLE_EQ(MobileLobby::scaleFactorFor(800, 1088), 1.7);
    EXPECT_DOUBLE_EQ(MobileLobby::scaleFactorFor(800, 1089), 1.6);
}

class MobileLobbyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!gpuHolder.ok()) {
            return;
        }
        gpu = std::shared_ptr<platform::gpu::GpuContext>(&gpuHolder.context(),
                                                         [](platform::gpu::GpuContext*) {});
        previousApp = platform::runtime::AppFiles::applicationFolder();
        platform::runtime::AppFiles::setApplicationFolder(ML_ASSETS_DIR);
        platform::runtime::LocalStore::resetCacheForTests();
    }
    void TearDown() override {
        classic.reset();
        if (gpu) {
            platform::runtime::AppFiles::setApplicationFolder(previousApp);
        }
    }
    void start() {
        MobileLobby::Setup setup;
        setup.gpu = gpu;
        setup.application = &application;
        setup.screen = kx7::utils::MainScreen{"desktop", {0, 0, 1136, 640}, {0, 0, 1136, 640}};
        setup.configure = [this](platform::inject::Context&) { events.push_back("configured"); };
        setup.drawOverlay = [this] { ++frames; };
        classic = std::make_unique<platform::display::ClassicRoot>(
            gpu->painter(), 1136, 640, [setup] { return MobileLobby::create(setup); });
        classic->start();
        lobby = std::dynamic_pointer_cast<MobileLobby>(classic->root());
        lobby->scaleFactorReady().add([this] { events.push_back("ready"); });
        lobby->onAppInvoked().add([this](const std::vector<std::string>& args) {
            events.push_back("invoked " + args.at(0));
        });
    }

    support::ManualTime time;
    support::OffscreenGpu gpuHolder{1136, 640};
    std::shared_ptr<platform::gpu::GpuContext> gpu;
    std::filesystem::path previousApp;
    platform::runtime::Application application;
    std::unique_ptr<platform::display::ClassicRoot> classic;
    std::shared_ptr<MobileLobby> lobby;
    std::vector<std::string> events;
    int frames = 0;
};

TEST_F(MobileLobbyTest, StartsTheLayerAfterMeasuringAndHandsOnOnlyTheLatestEarlyDeepLink) {
    REQUIRE_GPU(gpuHolder);
    auto modes = std::make_shared<platform::native::FakeExecutionModes>();
    platform::native::NativeServices::install(modes);
    struct Restore {
        ~Restore() { platform::native::NativeServices::reset(); }
    } restore;
    start();
    EXPECT_TRUE(modes->keepAwake());
    EXPECT_TRUE(modes->runInBackground());
    application.invoke({"promo://first"});
    application.invoke({"promo://second"});
    application.invoke({});
    EXPECT_TRUE(events.empty()) << "nothing happens before the screen is measured";
    time.advance(100);
    EXPECT_EQ(events, (std::vector<std::string>{"configured", "ready", "invoked promo://second"}));
    EXPECT_EQ(lobby->initObject(),
              (nlohmann::json{{"scale", 1.0}, {"width", 1136}, {"height", 640}}));
    ASSERT_NE(lobby->layer(), nullptr);
    EXPECT_EQ(lobby->layer()->stage().stageWidth(), 568);
    EXPECT_EQ(lobby->layer()->stage().stageHeight(), 320);
    EXPECT_TRUE(lobby->splashShown());

    application.invoke({"promo://later"});
    EXPECT_EQ(events.back(), "invoked promo://later");
}

TEST_F(MobileLobbyTest, DeactivationStopsTheRenderLoopAndActivationRestartsItOnce) {
    REQUIRE_GPU(gpuHolder);
    start();
    time.advance(100);
    ASSERT_GT(frames, 0);
    int back = 0;
    lobby->onBackFromOutside().add([&] { ++back; });

    application.deactivate();
    EXPECT_TRUE(lobby->stage3DStopped());
    const int stoppedAt = frames;
    time.advance(500);
    EXPECT_EQ(frames, stoppedAt);

    application.activate();
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(lobby->stage3DStopped());
    lobby->startStage3D();  // already running: no second frame callback
    const int restartedAt = frames;
    time.advance(1000);
    EXPECT_NEAR(frames - restartedAt, 60, 2) << "one frame per tick at 60 per second";

    // While a game runs the handlers are off: deactivation leaves the loop alone.
    lobby->disableBackgroundModeHandlers();
    application.deactivate();
    EXPECT_FALSE(lobby->stage3DStopped());
}

TEST_F(MobileLobbyTest, LoadingTextsShowRetriesSlowConnectionAndProgress) {
    REQUIRE_GPU(gpuHolder);
    start();
    time.advance(100);
    lobby->setAttempt(2);
    lobby->setAssetsStatusInfoText("Loading again {x}");
    EXPECT_EQ(lobby->assetsStatusText(), "Loading again 2/3");
    lobby->setStatusInfoText("internetConnectionOk");
    EXPECT_EQ(lobby->attempt(), 0);
    EXPECT_EQ(lobby->assetsStatusText(), "");
    lobby->setAttempt(lobby->attempt() + 1);
    lobby->setAssetsStatusInfoText("Loading again {x}");
    EXPECT_EQ(lobby->assetsStatusText(), "Loading again 1/3");

    lobby->updateAssetsProgressTextField(42);
    EXPECT_EQ(lobby->progressText(), "42 %");

    lobby->addGameAssetsTimeOut();
    time.advance(MobileLobby::kSlowConnectionMs - 1);
    EXPECT_EQ(lobby->statusText(), "");
    time.advance(1);
    EXPECT_EQ(lobby->statusText(), MobileLobby::kSlowConnectionText);
}

TEST_F(MobileLobbyTest, TheClosingAnimationRemovesTheOverlayAndAnnouncesItsEnd) {
    REQUIRE_GPU(gpuHolder);
    start();
    time.advance(100);
    int finished = 0;
    lobby->onAnimationFinished().add([&] { ++finished; });
    lobby->removeSplash();
    time.advance(1300);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(lobby->splashShown());
    lobby->tweenLoadingImageToHide();  // nothing left to hide
    lobby->removeNetworkStatusInfo();
    time.advance(1500);
    EXPECT_EQ(finished, 1);
}

}  // namespace
