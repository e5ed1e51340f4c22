// The loading tip of a launch, the tiles' download arrow and the side menu's hint drawn offscreen
// from the sample pack; each look is saved beside the other screenshots in the temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/view/GameIcon.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/native/NativeTextInput.hpp"
#include "support/ManualTime.hpp"
#include "support/OffscreenGpu.hpp"

namespace kx7::zorvek::lobbyCore::view {
namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;

const fs::path kPack = fs::path(ML_ASSETS_DIR);
const fs::path kFolder = kPack / "assets/Binary/lobby/mobileLobby";

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::shared_ptr<display::Texture> png(platform::gpu::Painter& painter, const fs::path& path) {
    const std::string bytes = readAll(path);
    return display::Texture::fromPng(
        painter, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

bool bright(const Rgba& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}
// White drawn at the tip's 0.8 opacity over black.
bool lit(const Rgba& p) {
    return p.r > 150 && p.g > 150 && p.b > 150 && std::abs(p.r - p.b) < 20;
}

class LobbyLooksGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!gpu.ok()) {
            GTEST_SKIP() << "no offscreen GL ES 3 context: " << gpu.error();
        }
        layer = std::make_unique<display::Layer>(gpu.painter(), display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        layer->stage().setStageSize(568, 320);
        layer->start();
        atlas = display::TextureAtlas::fromXml(png(gpu.painter(), kFolder / "sprites.png"),
                                               readAll(kFolder / "sprites.xml"));
        // The pack's font tables, their glyph page a frame of the atlas, as the asset store
        // pairs them.
        for (const char* font : {"OpenSans-Regular", "NickNameFont", "profilefont", "font"}) {
            const fs::path table = kFolder / "fonts" / (std::string(font) + ".xml");
            ASSERT_TRUE(fs::exists(table)) << table;
            display::Fonts::registerBitmapFont(atlas->getTexture(font), readAll(table), font);
        }
        root = std::static_pointer_cast<display::Sprite>(layer->root());
    }
    void TearDown() override {
        if (root) {
            root->removeChildren();
        }
        platform::native::NativeDisplay::shared().clear();
        display::Fonts::clear();
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time.advance(16);
            layer->advance();
        }
    }
    platform::gpu::Pixels shot(const std::string& name) {
        gpu.context().setClearColor(0x000000);
        gpu.context().clear();
        layer->render();
        auto px = gpu.context().readBackBuffer();
        const fs::path out = fs::temp_directory_path() / "lobby-looks";
        fs::create_directories(out);
        platform::gpu::writePng((out / name).string(), px);
        return px;
    }
    // Pixels of a box in stage units (2 px each) that pass the test.
    static int count(const platform::gpu::Pixels& px, float x, float y, float w, float h,
                     const std::function<bool(const Rgba&)>& test) {
        int n = 0;
        for (int j = int(2 * y); j < int(2 * (y + h)); ++j) {
            for (int i = int(2 * x); i < int(2 * (x + w)); ++i) {
                n += test(OffscreenGpu::at(px, i, j)) ? 1 : 0;
            }
        }
        return n;
    }

    support::ManualTime time;
    OffscreenGpu gpu{1136, 640};
    std::unique_ptr<display::Layer> layer;
    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<display::Sprite> root;
};

TEST_F(LobbyLooksGl, ALaunchShowsItsTipInTheLobbysFontBelowTheChosenTile) {
    auto area = std::make_shared<MainContentContainer>();
    root->addChild(area);
    area->initView(atlas, nullptr);
    area->gamesContainer()->setGamesActive(18);
    area->gamesContainer()->initialiseIcons(mediator::GamesContainerMediator::builtInGames());
    area->setScreen(model::vo::ShowScreenVO("Lobby"));
    run(3000);
    area->loadingScreenStarted.add([&] { area->setLoadingScreenText("LOADING"); });
    ASSERT_TRUE(area->gameChosen(area->getIconForBrokenGame("14")));
    // The tip's box: 600 x 60 design units across the stage's middle at 0.7 of its height.
    const auto& tip = area->loadingText();
    const auto inTip = [&](const platform::gpu::Pixels& px) {
        return count(px, 0, 0.7f * 320, 568, 60, lit);
    };
    run(1000);
    const int before = inTip(shot("launch-before-tip.png"));
    run(2500);
    ASSERT_FLOAT_EQ(tip->alpha(), 0.8f);
    const auto px = shot("launch-tip.png");
    const int after = inTip(px);
    EXPECT_GT(after - before, 300) << "the tip's letters are drawn";
    // The letters sit on the middle line of the box, centred on the stage.
    const float middle = tip->y() + tip->height() / 2;
    EXPECT_GT(count(px, 284 - 40, middle - 8, 80, 16, lit), 60);
    EXPECT_EQ(count(px, 0, middle - 8, 150, 16, lit), 0) << "nothing far left of a short tip";
    // The font is the atlas's glyph page, so the tip draws in the lobby's batch.
    ASSERT_TRUE(display::Fonts::find("font"));
}

TEST_F(LobbyLooksGl, OnlyATileWhoseGameIsNotStoredShowsTheDownloadArrow) {
    const auto arrowArt = png(gpu.painter(), kPack / "embedded" / "downloadArrow.png");
    ASSERT_TRUE(arrowArt);
    struct Case {
        const char* id;
        bool stored, comingSoon, arrow;
        float x;
    };
    const Case cases[] = {{"14", false, false, true, 20},
                          {"24", true, false, false, 160},
                          {"25", false, true, false, 300}};
    for (const Case& c : cases) {
        auto tile = std::make_shared<GameIcon>();
        tile->setId(c.id);
        tile->setAssetsDownloaded(c.stored);
        tile->setDownloadArrowTexture(arrowArt);
        root->addChild(tile);
        tile->initialize(atlas->getTexture(std::string(c.id) + ".png"), 0, 120, 100, c.id, atlas,
                         !c.comingSoon, false, c.comingSoon, c.id);
        tile->setX(c.x);
        tile->setY(60);
    }
    run(100);
    const auto px = shot("tiles-download-arrow.png");
    // The arrow's shaft: 0.4 of the 40 x 48 picture, one arrow width in from the cell's left,
    // its bottom on the cell's.
    const auto green = [](const Rgba& p) { return p.g > p.r + 80 && p.g > p.b + 60; };
    for (const Case& c : cases) {
        const int shaft = count(px, c.x + 16 + 6, 60 + 100 - 19.2f + 1, 4, 6, green);
        EXPECT_EQ(shaft > 20, c.arrow) << c.id << ": " << shaft;
    }
}

TEST_F(LobbyLooksGl, TheSocialHintIsAPillWithTheRobotAndItsTextBesideTheMenu) {
    auto store = std::make_shared<display::AssetManager>(gpu.painter());
    store->addObject(
        "lobby",
        nlohmann::json::parse(readAll(kPack / "assets/Text/lobby/mobileLobby/culture/lobby.json")));
    auto stage = std::make_shared<MobileLobbyStage>();
    root->addChild(stage);
    stage->initialiseContainers();
    stage->setAssetManager(store);
    stage->createArrows(atlas);
    const auto& arrow = stage->facebookNotification();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->text(), "Keep your progress safe");
    stage->tweenMenu();
    run(3000);
    const auto px = shot("menu-social-hint.png");
    const float left = arrow->x();
    const float top = arrow->y();
    const float h = arrow->pill()->height();
    const auto blue = [](const Rgba& p) { return p.b > p.r + 60 && p.b > p.g + 40; };
    // The pill's point at the left, its body behind the text, its round end at the right.
    EXPECT_GT(count(px, left + 2, top + h / 2 - 1, 3, 2, blue), 4) << "the point";
    EXPECT_GT(count(px, left + arrow->width() - 6, top + h / 2 - 2, 3, 4, blue), 8) << "the end";
    EXPECT_EQ(count(px, left + arrow->width() + 2, top, 20, h, blue), 0) << "nothing past it";
    // The robot's light eyes in the gap before the text, the white letters after it.
    const auto& icon = arrow->icon();
    EXPECT_GT(count(px, left + icon->x(), top + icon->y(), icon->width(), icon->height(),
                    [](const Rgba& p) { return p.b > 200 && p.g > 180 && p.r < 180; }),
              10);
    EXPECT_GT(
        count(px, left + arrow->textField()->x(), top, arrow->textField()->width(), h, bright),
        100);
    // Spanning the text with both margins.
    EXPECT_NEAR(arrow->width(), 45 + arrow->textField()->width() + 13, 1);
}

}  // namespace
}  // namespace kx7::zorvek::lobbyCore::view
