// The lobby's launch road drawn offscreen from the sample pack, in the lobby context on the manual
// clock: a tile while its game downloads from the devserver, and the lobby back from a game with
// the total-won badge. The screenshots are kept beside the build's assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "devserver/Server.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/SheetRows.hpp"
#include "kx7/zorvek/lobbyCore/command/LaunchCommands.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/counter/WonCounter.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"
#include "support/OffscreenGpu.hpp"

namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
namespace ls = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::BonusTimeModel;
using kx7::zorvek::lobbyCore::model::GamesSourcesModel;
using kx7::zorvek::lobbyCore::model::LobbyScreenModel;
using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::model::vo::ShowScreenVO;
using kx7::zorvek::lobbyCore::view::GameIcon;
using kx7::zorvek::lobbyCore::view::MainContentContainer;
using support::OffscreenGpu;
using Phase = display::TouchPhase;

// Both tests share one fixture that draws the lobby on an offscreen GPU and steps it frame by
// frame. SetUp wires the injector, layer, atlas, fonts and models, then opens the "Lobby" screen;
// each test taps the tile of game "14" and compares pixel counts in screenshots with the state of
// the display objects. The first test serves the game's sheets from a local server and holds one
// back, so the download stops at a known point. The second puts the sheets in storage and sends
// the signals of a finished game itself. Stage units are doubled wherever pixels are needed.
const fs::path kPack = fs::path(ML_ASSETS_DIR) / "assets/Binary/lobby/mobileLobby";
constexpr const char* kSheets = "assets/Binary/game/slotGame/spriteSheet/";
// Starts with a slash because it is matched as a resource path on the server, while kSheets must
// stay relative: appending a rooted path to a filesystem path would discard the folder before it.
constexpr const char* kLast = "/assets/Binary/game/slotGame/spriteSheet/Statuan/fruits.txt";

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The upper bound on green is what separates this from gold, which has none. The two overlap: a
// pixel of 200, 120, 50 passes both tests.
bool orange(const OffscreenGpu::Rgba& p) {
    return p.r > 150 && p.g > 60 && p.g < 140 && p.b < 90;
}
bool gold(const OffscreenGpu::Rgba& p) {
    return p.r > 150 && p.g > 100 && p.b < 90;
}

// The lobby context drawing on a real GL context: two pixels a stage unit.
class LaunchScreensGlTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        gpu = std::make_unique<OffscreenGpu>(1136, 640);
        REQUIRE_GPU(*gpu);
        // Non-owning: the GL context outlives the lobby context.
        context = platform::inject::Context::create(root);
        context->injector().mapValue(engine);
        context->injector().mapValue<platform::gpu::Painter>(
            std::shared_ptr<platform::gpu::Painter>(std::shared_ptr<void>(), &gpu->painter()));
        configure(*context);
        context->initialize();

        layer =
            std::make_shared<display::Layer>(gpu->painter(), display::Rect{0, 0, 1136, 640},
                                             [] { return std::make_shared<display::Sprite>(); });
        // The layer's viewport is 1136 by 640 pixels, so a stage of 568 by 320 gives the factor of
        // two that tap and count rely on. Changing either size means changing those factors too.
        layer->stage().setStageSize(568, 320);
        layer->start();
        layer->makeCurrent();
        roots.addLayer(layer->stage());
        roots.connect(context);

        // Kept in a local because the pointer and the size handed to fromPng must describe the
        // same living buffer.
        const std::string png = readAll(kPack / "sprites.png");
        atlas = display::TextureAtlas::fromXml(
            display::Texture::fromPng(
                gpu->painter(), {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}),
            readAll(kPack / "sprites.xml"));
        for (const char* font : {"NickNameFont", "OpenSans-Regular"}) {
            display::Fonts::registerBitmapFont(
                atlas->getTexture(font), readAll(kPack / "fonts" / (std::string(font) + ".xml")),
                font);
        }
        get<display::AssetManager>()->addTextureAtlas("sprites", atlas);

        // A session whose player info came with the wheel not due: the area unlocks.
        get<UserModel>()->setFirstCallReceived(true);
        get<BonusTimeModel>()->setWheelOfFortuneDeltaInfo(3600);
        area = std::make_shared<MainContentContainer>();
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(area);
        get<ls::TextureAtlasCreated>()->dispatch(atlas);
        area->setScreen(ShowScreenVO("Lobby"));
        get<LobbyScreenModel>()->showScreen("Lobby");
        run(3000);
    }
    // The display objects are let go before the fixture's own teardown, and the fonts registered
    // in SetUp are cleared so that they don't carry over into the next test.
    void TearDown() override {
        devserver.stop();
        area.reset();
        layer.reset();
        LobbyContextFixture::TearDown();
        display::Fonts::clear();
    }
    // Time moves in whole frames of 16 ms and rounds up: run(600) makes 38 frames, which is 608
    // ms.
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            pump_.advance(16);
            layer->nextFrame();
        }
    }
    // The tile's middle is taken in its own coordinates, mapped to the stage and doubled into
    // pixels, so a middle at (100, 50) is touched at (200, 100). The clock moves between the two
    // phases but no frame is drawn; the caller has to run frames afterwards.
    void tap(const std::shared_ptr<GameIcon>& tile) {
        const auto p = tile->localToGlobal({float(tile->width() / 2), float(tile->height() / 2)});
        layer->injectTouch(1, Phase::BEGAN, 2 * p.x, 2 * p.y);
        time_.advance(16);
        layer->injectTouch(1, Phase::ENDED, 2 * p.x, 2 * p.y);
    }
    platform::gpu::Pixels shot(const std::string& name) {
        gpu->context().setClearColor(0x000000);
        gpu->context().clear();
        // Renders without moving the clock, so taking a picture doesn't advance any animation.
        layer->render();
        auto pixels = gpu->context().readBackBuffer();
        platform::gpu::writePng((fs::path(ML_ASSETS_DIR).parent_path() / name).string(), pixels);
        return pixels;
    }
    std::shared_ptr<GameIcon> tile(const std::string& id) { return area->getIconForBrokenGame(id); }
    // How many pixels of the stage rectangle pass the test.
    template <class Test>
    static int count(const platform::gpu::Pixels& px, display::Rect r, Test test) {
        int n = 0;
        // Edges are doubled and then truncated, with the far edge left out: x 10.25 and width 5
        // cover pixel columns 20 to 29. An empty rectangle counts 0, and nothing here clamps the
        // rectangle to the picture.
        for (int y = int(2 * r.y); y < int(2 * (r.y + r.height)); ++y) {
            for (int x = int(2 * r.x); x < int(2 * (r.x + r.width)); ++x) {
                n += test(OffscreenGpu::at(px, x, y)) ? 1 : 0;
            }
        }
        return n;
    }
    void serveTheSampleGame() {
        for (const char* file : lobbytest::kSheetFiles) {
            // The files go under the server's root and not into storage, so the game still has to
            // be downloaded. Equal sizes make two files of three the same share by count and by
            // bytes, 6000 of 9000.
            write(server() / kSheets / "Statuan" / (std::string(file) + ".txt"),
                  std::string(3000, file[0]));
        }
        devserver.setResourceRoot(server());
        devserver.start();
        pump_.watch(devserver);
        auto sources = get<GamesSourcesModel>();
        sources->setRootResourcesUrl(devserver.rootUrl() + "/");
        sources->setGamNameById("14", "Statuan");
        sources->setPathBinaryArray(lobbytest::sheetRows());
    }

    // Declared first so that it is destroyed last of these members, after the layer and the atlas
    // made with its painter.
    std::unique_ptr<OffscreenGpu> gpu;
    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<MainContentContainer> area;
    devserver::Server devserver;
};

TEST_F(LaunchScreensGlTest, ATileDownloadingItsGameShowsItsBarFilledAsFarAsTheFilesCame) {
    serveTheSampleGame();
    const auto bar = tile("14")->downloadBar();
    ASSERT_TRUE(bar) << "a game not stored has a download bar";
    const auto before = shot("tile-before-download.png");

    // The last sheet is held back: two of three files are in.
    devserver.holdResource(kLast);
    tap(tile("14"));
    // One held request means the download has reached the last sheet and can go no further until
    // the release below.
    ASSERT_TRUE(pumpUntil([&] { return devserver.heldCount() == 1; }));
    run(600);
    ASSERT_TRUE(tile("14")->isDownloading());
    const float filled = bar->clipWidth() / bar->progressBar()->quadWidth();
    // Where the whole fill would be drawn.
    const display::Rect strip = bar->progressBar()->getBounds(nullptr);
    // Also keeps the check of the dark part meaningful: on a much narrower strip the rectangle
    // left after the margins would be empty, and its count of 0 would pass without looking at
    // anything.
    ASSERT_GT(strip.width, 20);
    // The strip is measured during the download but applied to the earlier picture, which works
    // only while the tile stays in place.
    EXPECT_EQ(count(before, strip, orange), 0) << "no bar before the tap";
    EXPECT_NEAR(filled, 2.f / 3, 0.05f);
    const auto px = shot("tile-downloading.png");
    // Two units are left out on each side of the fill's edge, where colours may blend. With a
    // strip 60 wide and two thirds filled, this part is 38 wide and the other runs from 42 to 58.
    const display::Rect done{strip.x, strip.y, strip.width * filled - 2, strip.height};
    const display::Rect left{strip.x + strip.width * filled + 2, strip.y,
                             strip.width * (1 - filled) - 4, strip.height};
    // A square unit is four pixels, so a part of 38 by 5 units has 760 pixels and more than 570
    // must be orange.
    const int doneArea = int(4 * done.width * done.height);
    EXPECT_GT(count(px, done, orange), doneArea * 3 / 4) << "the fill up to two thirds";
    EXPECT_EQ(count(px, left, orange), 0) << "the rest of the track is dark";
    // The picture shows at full strength while it downloads.
    const auto centre = tile("14")->picture()->localToGlobal(
        {tile("14")->picture()->pivotX(), tile("14")->picture()->pivotY()});
    const auto middle = OffscreenGpu::at(px, int(2 * centre.x), int(2 * centre.y));
    EXPECT_GT(middle.r + middle.g + middle.b, 150) << middle;

    // The last file lands: the bar goes and the launch begins.
    devserver.releaseResources();
    ASSERT_TRUE(pumpUntil([&] { return !tile("14")->isDownloading(); }));
    run(1000);
    EXPECT_EQ(area->chosenTile(), tile("14"));
    EXPECT_EQ(count(shot("tile-downloaded.png"), strip, orange), 0);
}

TEST_F(LaunchScreensGlTest, BackFromAGameTheLobbyShowsTheWonBadgeUnderTheMeter) {
    // The game itself is left out: the lobby is given the launch's end and the return.
    context->commandMap().unmapAll<ls::GameChosen>();
    get<GamesSourcesModel>()->setGamNameById("14", "Statuan");
    // The same layout as on the server, but in storage; together with the downloaded mark below,
    // the tap can launch without a download.
    for (const char* file : {"ui", "winLine", "fruits"}) {
        write(storage() / kSheets / "Statuan" / (std::string(file) + ".txt"), "sheet");
    }
    get<GamesSourcesModel>()->setPathBinaryArray(lobbytest::sheetRows());
    get<UserModel>()->addDownloadedAsset("14");
    std::vector<std::string> chosen;
    // Unmapping the commands doesn't silence the signal, so this listener still records each
    // choice. The exact comparison below also fails if the game is chosen twice.
    get<ls::GameChosen>()->add([&](const std::string& id) { chosen.push_back(id); });
    tap(tile("14"));
    run(3500);
    ASSERT_EQ(chosen, std::vector<std::string>{"14"});
    get<UserModel>()->setIsUserPlaying(true);

    // Wins during the game wait for the lobby.
    const auto& badge = area->wonCounter();
    ASSERT_TRUE(badge);
    get<ls::GameExited>()->dispatch();
    run(2000);
    ASSERT_TRUE(area->touchable()) << "the tile is back in the grid";
    // Taken only once the tile is back, so that the return's movement doesn't add to the
    // difference the badge makes.
    const auto before = shot("lobby-after-game.png");

    // The badge is expected to show the second amount, 1500, written with a dot for thousands; the
    // 600 doesn't appear in it.
    get<ls::FreeCreditsCollected>()->dispatch(
        std::make_shared<ls::vo::FreeCreditsCollectedVO>(600, 1500, false));
    run(1000);
    ASSERT_EQ(badge->alpha(), 1.f);
    // The same rectangle is counted in both pictures. For a badge of 60 by 15 units, 3600 pixels,
    // the later one needs over 1200 more gold pixels than the earlier.
    const auto shown = badge->getBounds(nullptr);
    ASSERT_GT(shown.width, 10);
    const auto px = shot("lobby-after-game-won-badge.png");
    // The header's gold line crosses the place; the pill adds the rest.
    EXPECT_GT(count(px, shown, gold),
              count(before, shown, gold) + int(4 * shown.width * shown.height) / 3)
        << "the gold pill under the meter";
    // Its amount in white on the pill.
    const auto text = badge->textField()->getBounds(nullptr);
    EXPECT_EQ(badge->textField()->text(), "1.500");
    EXPECT_GT(
        count(px, text,
              [](const OffscreenGpu::Rgba& p) { return p.r > 220 && p.g > 220 && p.b > 220; }),
        10);
}

}  // namespace
