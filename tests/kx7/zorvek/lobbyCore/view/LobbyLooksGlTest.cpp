// The loading tip of a launch, the tiles' download arrow and the side menu's hint drawn offscreen
// from the sample pack; each look is saved beside the other screenshots in the temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/view/GameIcon.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyShots.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/InboxNotificationVO.hpp"
#include "kx7/zorvek/notifications/NotificationViews.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/native/NativeTextInput.hpp"
#include "support/OffscreenGpu.hpp"
#include "support/PackLayerGl.hpp"

namespace kx7::zorvek::lobbyCore::view {
namespace {

namespace display = platform::display;
using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;
using support::kSamplePack;
using support::packPng;
using support::readAll;

// Each channel is tested alone, so this picks out near-white pixels and rejects saturated colours
// such as the hint's blue pill.
bool bright(const Rgba& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}
// White drawn at the tip's 0.8 opacity over black.
bool lit(const Rgba& p) {
    // Full white at 0.8 over black gives 204 per channel, so 150 also admits the softer edges of
    // letters. The red-blue difference keeps strongly tinted art out of the count.
    return p.r > 150 && p.g > 150 && p.b > 150 && std::abs(p.r - p.b) < 20;
}

// Fixture for views drawn by a real layer: a test hangs its view on the root, runs the clock and
// counts or samples pixels in a saved shot.
class LobbyLooksGl : public support::PackLayerGl {
  protected:
    void SetUp() override {
        PackLayerGl::SetUp();
        // A skip in the base set-up returns from that function only, so without this check the
        // atlas would still be built for a test that is not going to run.
        if (IsSkipped()) {
            return;
        }
        atlas = support::packAtlas(gpu.painter(), "sprites");
        registerPackFonts(*atlas, {"OpenSans-Regular", "NickNameFont", "profilefont", "font"});
        root = std::static_pointer_cast<display::Sprite>(layer->root());
    }
    void TearDown() override {
        // The root stays null when the set-up stopped at a skip, and the tear-down runs even then.
        if (root) {
            root->removeChildren();
        }
        // This display is shared by the whole process, so whatever a test left in it would still
        // be there for the next one.
        platform::native::NativeDisplay::shared().clear();
        PackLayerGl::TearDown();
    }
    platform::gpu::Pixels shot(const std::string& name) {
        return lobbytest::shootLayer(gpu, *layer, name);
    }
    // The box is given in stage units, the same units as a view's x and y, so callers can pass
    // view positions straight in.
    static int count(const platform::gpu::Pixels& px, float x, float y, float w, float h,
                     const std::function<bool(const Rgba&)>& test) {
        return lobbytest::countInBox(px, x, y, w, h, test);
    }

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
    // The text is set from the signal, so the listener has to be in place before the game is
    // chosen on the next line.
    area->loadingScreenStarted.add([&] { area->setLoadingScreenText("LOADING"); });
    ASSERT_TRUE(area->gameChosen(area->getIconForBrokenGame("14")));
    // The tip's box: 600 x 60 design units across the stage's middle at 0.7 of its height.
    const auto& tip = area->loadingText();
    // The tiles and background may hold light pixels in this band too, so the test compares two
    // counts of the same box instead of trusting one.
    const auto inTip = [&](const platform::gpu::Pixels& px) {
        return count(px, 0, 0.7f * 320, 568, 60, lit);
    };
    run(1000);
    const int before = inTip(shot("launch-before-tip.png"));
    run(2500);
    // Stops here if the tip has not reached its full opacity, since the pixel threshold in lit is
    // chosen for 0.8.
    ASSERT_FLOAT_EQ(tip->alpha(), 0.8f);
    const auto px = shot("launch-tip.png");
    const int after = inTip(px);
    EXPECT_GT(after - before, 300) << "the tip's letters are drawn";
    // The letters sit on the middle line of the box, centred on the stage.
    const float middle = tip->y() + tip->height() / 2;
    // With a stage 568 wide the centre is 284, so the box runs from 244 to 324, and 8 units above
    // and below the middle line.
    EXPECT_GT(count(px, 284 - 40, middle - 8, 80, 16, lit), 60);
    EXPECT_EQ(count(px, 0, middle - 8, 150, 16, lit), 0) << "nothing far left of a short tip";
    // The font is the atlas's glyph page, so the tip draws in the lobby's batch.
    ASSERT_TRUE(display::Fonts::find("font"));
}

TEST_F(LobbyLooksGl, OnlyATileWhoseGameIsNotStoredShowsTheDownloadArrow) {
    const auto arrowArt = packPng(gpu.painter(), kSamplePack / "embedded" / "downloadArrow.png");
    ASSERT_TRUE(arrowArt);
    struct Case {
        const char* id;
        bool stored, comingSoon, arrow;
        float x;
    };
    // The arrow needs a game that is neither stored nor coming soon, and each of the other two
    // rows breaks one of those conditions. Tiles 120 wide placed 140 apart leave a gap of 20, so
    // no tile's pixels fall in another's box.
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
        // The arrow is 16 x 19.2 units. Its left edge is at 16 in the tile, and 6 more reaches the
        // middle 4 units of its width. Its top is at 60 + 100 - 19.2 = 140.8, and 1 more steps
        // inside the edge.
        const int shaft = count(px, c.x + 16 + 6, 60 + 100 - 19.2f + 1, 4, 6, green);
        EXPECT_EQ(shaft > 20, c.arrow) << c.id << ": " << shaft;
    }
}

TEST_F(LobbyLooksGl, TheSocialHintIsAPillWithTheRobotAndItsTextBesideTheMenu) {
    auto store = std::make_shared<display::AssetManager>(gpu.painter());
    store->addObject(
        "lobby", nlohmann::json::parse(
                     readAll(kSamplePack / "assets/Text/lobby/mobileLobby/culture/lobby.json")));
    auto stage = std::make_shared<MobileLobbyStage>();
    root->addChild(stage);
    stage->initialiseContainers();
    // The store with the culture's texts is handed over before the arrows are made, because the
    // hint's text is checked right after that.
    stage->setAssetManager(store);
    stage->createArrows(atlas);
    const auto& arrow = stage->facebookNotification();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->text(), "Keep your progress safe");
    stage->tweenMenu();
    run(3000);
    const auto px = shot("menu-social-hint.png");
    // The position is read after the menu has had its 3000 ms, so the boxes below match the place
    // where the shot shows the hint.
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
    // The upper limit on red separates the robot's light blue from white, so letters cannot pass
    // for its eyes.
    EXPECT_GT(count(px, left + icon->x(), top + icon->y(), icon->width(), icon->height(),
                    [](const Rgba& p) { return p.b > 200 && p.g > 180 && p.r < 180; }),
              10);
    EXPECT_GT(
        count(px, left + arrow->textField()->x(), top, arrow->textField()->width(), h, bright),
        100);
    // Spanning the text with both margins.
    EXPECT_NEAR(arrow->width(), 45 + arrow->textField()->width() + 13, 1);
}

TEST_F(LobbyLooksGl, AnInboxNoticeCoversTheScreenAndItsButtonsAnswerWhereTheyAreDrawn) {
    auto popup = std::make_shared<notifications::InboxNotificationView>();
    popup->setCreditsViewWidth(568);
    popup->setCreditsViewHeight(320);
    popup->init();
    root->addChild(popup);
    // The sample notice: 400 x 250, its accept button at (120, 175) 160 x 50, its close disc
    // of radius 22 about (370, 30).
    auto setup = std::make_shared<signal::vo::NotificationSetupVO>("inbox", "", -1, -1, "");
    // Each button has a name, then x, y, width and height as fractions of the picture, then its
    // action. Accept: 0.3 x 400 = 120 and 0.7 x 250 = 175, sized 160 x 50. Close: 348 to 388
    // across and 7.5 to 52.5 down, which holds the disc's centre.
    setup->setInboxNotificationVO(std::make_shared<vo::InboxNotificationVO>(
        "https://server.invalid/inbox/inboxWelcome.png",
        packPng(gpu.painter(), kSamplePack / "server/inbox/inboxWelcome.png"), "image",
        std::vector<vo::InboxNotificationVO::Button>{
            {"accept", 0.3, 0.7, 0.4, 0.2, "OpenCashier"},
            {"close", 0.87, 0.03, 0.1, 0.18, "CloseInboxNotification"}}));
    // The picture goes in before the buttons, whose tap areas are laid out on the scaled picture.
    popup->setMedia(setup->inboxNotificationVO()->mediaOneTexture());
    popup->setButtons(*setup);
    popup->setActive(true);
    // Smaller both ways, it grows by the larger ratio, 1.42, and overflows the height.
    EXPECT_NEAR(popup->pictureScale(), 568.0 / 400, 1e-6);
    std::vector<std::string> actions;
    popup->triggerButtonAction.add([&](const std::string& a) { actions.push_back(a); });
    run(600);
    const auto during = shot("inbox-pop-in.png");
    run(1000);
    const auto px = shot("inbox-notice.png");
    const double s = 568.0 / 400;
    // The picture is 355 units high on a screen of 320, so its top lies at -17.5. Its width fits
    // exactly, so x needs no such offset.
    const float top = float((320 - 250 * s) / 2);
    const auto at = [&](double x, double y) {
        // Turns a point of the unscaled picture into a pixel, at 2 pixels per stage unit: (200,
        // 200) becomes stage (284, 266.5), then pixel (568, 533).
        return OffscreenGpu::at(px, int(2 * x * s), int(2 * (top + y * s)));
    };
    const Rgba accept = at(200, 200), close = at(370, 30), banner = at(60, 100);
    EXPECT_TRUE(accept.g > accept.r + 80 && accept.g > accept.b + 60) << accept;
    EXPECT_TRUE(close.r > close.g + 100) << close;
    EXPECT_TRUE(banner.b > banner.g + 40 && banner.r > banner.g) << banner;
    // The pop-in grows from the middle: half way the corners are still dark.
    EXPECT_EQ(OffscreenGpu::at(during, 10, 10).b, 0);

    // Uses the same mapping as the pixel samples, so a tap lands on the very spot whose colour was
    // checked.
    const auto tap = [&](double x, double y) {
        const float sx = float(2 * x * s), sy = float(2 * (top + y * s));
        layer->injectTouch(1, display::TouchPhase::BEGAN, sx, sy);
        time.advance(16);
        layer->injectTouch(1, display::TouchPhase::ENDED, sx, sy);
    };
    tap(200, 200);
    tap(370, 30);
    // The banner lies outside both tap areas, so this tap must add nothing to the two actions
    // expected below.
    tap(60, 100);
    EXPECT_EQ(actions, (std::vector<std::string>{"OpenCashier", "CloseInboxNotification"}));
    // Cleared, a new notice brings only its own tap areas.
    popup->setActive(false);
    EXPECT_TRUE(popup->buttons().empty());
    EXPECT_FALSE(popup->picture());
}

TEST(InboxNotificationFit, PicturesShrinkToFitOrGrowToCover) {
    struct Case {
        float w, h;
        double scale;
    };
    // In a 400 x 300 view.
    const Case cases[] = {
        {800, 600, 0.5}, {100, 50, 6}, {400, 300, 1}, {800, 200, 0.5}, {200, 400, 0.75}};
    support::ManualTime time;
    platform::gpu::RecordingPainter painter;
    for (const Case& c : cases) {
        // A new popup for each case, so no scale or picture carries over from the case before.
        notifications::InboxNotificationView popup;
        popup.setCreditsViewWidth(400);
        popup.setCreditsViewHeight(300);
        popup.init();
        popup.setMedia(
            display::Texture::fromPixels(painter, platform::gpu::Pixels(int(c.w), int(c.h))));
        EXPECT_DOUBLE_EQ(popup.pictureScale(), c.scale) << c.w << "x" << c.h;
    }
    // A tap area at x 0 on the 600-wide grown picture begins 100 left of the screen.
    notifications::InboxNotificationView popup;
    popup.setCreditsViewWidth(400);
    popup.setCreditsViewHeight(300);
    popup.init();
    popup.setMedia(display::Texture::fromPixels(painter, platform::gpu::Pixels(100, 50)));
    signal::vo::NotificationSetupVO setup("inbox", "", -1, -1, "");
    // The notice carries no texture of its own here, so the layout has to come from the picture
    // already given to the popup.
    setup.setInboxNotificationVO(std::make_shared<vo::InboxNotificationVO>(
        "a.png", nullptr, "image",
        std::vector<vo::InboxNotificationVO::Button>{
            {"x", 0, 0, 0.5, 1, "CloseInboxNotification"}}));
    popup.setButtons(setup);
    ASSERT_EQ(popup.buttons().size(), 1u);
    // The picture is 100 x 6 = 600 wide in a view of 400, so 200 is left over and half of it hangs
    // out at the left. Half the picture's width gives the area's 300.
    EXPECT_FLOAT_EQ(popup.buttons()[0]->x(), -100);
    EXPECT_FLOAT_EQ(popup.buttons()[0]->width(), 300);
    EXPECT_EQ(popup.buttons()[0]->name(), "button_x");
}

TEST(InboxNotificationVOTest, ANoticeNeedsItsAddressKindAndButtons) {
    using Buttons = std::vector<vo::InboxNotificationVO::Button>;
    struct Case {
        std::optional<std::string> url, type;
        std::optional<Buttons> buttons;
        const char* error;
    };
    // Each row supplies one more field than the last, which fixes the order of the checks:
    // address, kind, buttons. An empty button list is accepted; only an absent one is refused.
    const Case cases[] = {{std::nullopt, std::nullopt, std::nullopt, "mediaOneURL is missing"},
                          {"a.png", std::nullopt, std::nullopt, "mediaOneType is missing"},
                          {"a.png", "image", std::nullopt, "buttonClose is missing"},
                          {"a.png", "image", Buttons{}, nullptr}};
    for (const Case& c : cases) {
        // A null error marks the row that must be accepted.
        if (c.error) {
            try {
                vo::InboxNotificationVO(c.url, nullptr, c.type, c.buttons);
                // Reached only when the constructor accepted incomplete data. An exception of
                // another type is not caught here and fails the test as well.
                ADD_FAILURE() << c.error;
            } catch (const platform::core::ArgumentError& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        } else {
            EXPECT_NO_THROW(vo::InboxNotificationVO(c.url, nullptr, c.type, c.buttons));
        }
    }
}

}  // namespace
}  // namespace kx7::zorvek::lobbyCore::view
