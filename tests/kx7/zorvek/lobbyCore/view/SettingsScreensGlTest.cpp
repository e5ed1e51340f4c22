// The settings and about screens drawn offscreen from the sample pack, reached from the lobby
// through the content area; each shot is saved beside the other screenshots in the temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/view/LobbyShots.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/SettingsMediators.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "support/PackLayerGl.hpp"

namespace kx7::zorvek::lobbyCore::view {
namespace {

namespace display = platform::display;
using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;

bool green(const Rgba& p) {
    return p.g > p.r + 60 && p.g > p.b + 40;
}
// Mid-bright and nearly neutral. The upper limit on red keeps this apart from white(), so the
// letters on a grey button are not counted as its grey.
bool grey(const Rgba& p) {
    return p.r > 90 && p.r < 200 && std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 12;
}
bool white(const Rgba& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}
// The last condition still matters beside the first and third: red 160 with blue 85 meets both of
// those, but 160 is not above 165.
bool gold(const Rgba& p) {
    return p.r > 150 && p.g > 100 && p.b < 90 && p.r > p.b + 80;
}

// Each test starts from a settled lobby, asks the content area for a screen, and then does the
// mediator's part by hand: it sets the textures, culture and values, lets time pass, and takes a
// shot. Colours are then counted inside the bounds of the view's own objects, so the checks follow
// the layout instead of fixed points.
class SettingsScreensGl : public support::PackLayerGl {
  protected:
    void SetUp() override {
        PackLayerGl::SetUp();
        // A skip in the base class returns only from the base's SetUp, so it has to be tested
        // again here before the GPU is used.
        if (IsSkipped()) {
            return;
        }
        atlas = support::packAtlas(gpu.painter(), "sprites");
        registerPackFonts(*atlas, {"OpenSans-Regular", "NickNameFont", "profilefont", "font"});
        store = std::make_shared<display::AssetManager>(gpu.painter());
        store->addTextureAtlas("sprites", atlas);
        // These objects hold the screens' texts by culture. Text that isn't valid JSON makes parse
        // throw, which fails the test during set-up.
        for (const char* name : {"lobby", "appSettingsView", "gameSettingsView", "aboutView"}) {
            store->addObject(name,
                             nlohmann::json::parse(support::readAll(
                                 support::kSamplePack / "assets/Text/lobby/mobileLobby/culture" /
                                 (std::string(name) + ".json"))));
        }
        // The cast is unchecked and relies on the layer's root really being a Sprite.
        root = std::static_pointer_cast<display::Sprite>(layer->root());
        area = std::make_shared<MainContentContainer>();
        // The area gets its asset store and its parent before initView(), and its number of active
        // games before the icons are made.
        area->setAssetManager(store);
        root->addChild(area);
        area->initView(atlas, nullptr);
        area->gamesContainer()->setGamesActive(18);
        area->gamesContainer()->initialiseIcons(mediator::GamesContainerMediator::builtInGames());
        area->setScreen(model::vo::ShowScreenVO("Lobby"));
        // Gives the lobby time to finish opening, so that each test's first request starts from a
        // grid at rest.
        run(3000);
    }
    void TearDown() override {
        // After a skipped SetUp the root is null, and TearDown still runs. Otherwise the views
        // come off the stage before the base class takes the layer down.
        if (root) {
            root->removeChildren();
        }
        PackLayerGl::TearDown();
    }
    // The side menu's entry, as its command names the screen.
    void choose(const char* screen) {
        area->setScreen(model::vo::ShowScreenVO(screen));
        // The wait spans the closing of the tiles as well as the new screen's arrival. A test that
        // wants to interrupt the change calls setScreen() itself.
        run(1500);
    }
    // Time isn't advanced here, so the tests call run() after their last change to a view.
    platform::gpu::Pixels shot(const std::string& name) {
        return lobbytest::shootLayer(gpu, *layer, name);
    }
    static int count(const platform::gpu::Pixels& px, float x, float y, float w, float h,
                     const std::function<bool(const Rgba&)>& test) {
        return lobbytest::countInBox(px, x, y, w, h, test);
    }
    static int count(const platform::gpu::Pixels& px, const display::DisplayObject& object,
                     const std::function<bool(const Rgba&)>& test) {
        // The box is taken in stage units and covers the whole object, corners and lettering
        // included, which is why the tests ask for a share of it and not all of it.
        const display::Rect box = object.getBounds(nullptr);
        return count(px, box.x, box.y, box.width, box.height, test);
    }
    static int area_(const display::DisplayObject& object) {
        const display::Rect box = object.getBounds(nullptr);
        // The box's area in pixels, at two pixels a unit each way: 50 by 20 units gives 4000. It
        // is the measure for the counts above.
        return int(4 * box.width * box.height);
    }

    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<display::AssetManager> store;
    std::shared_ptr<display::Sprite> root;
    std::shared_ptr<MainContentContainer> area;
};

TEST_F(SettingsScreensGl, AppSettingsDrawsItsRowsWithTheModelsSwitches) {
    choose("App Settings");
    const auto& view = area->appSettingsView();
    ASSERT_TRUE(view);
    ASSERT_EQ(area->currentScreen(), view);
    // What the screen's mediator does at each showing.
    view->setButtonBackgroundTextures(mediator::switchTextures(*store));
    // The values decide the colours looked for below: the leading false is the notifications row
    // expected in grey, and en-GB is the language expected as selected.
    view->populateValues(false, true, true, true, "en-GB");
    run(800);
    const auto px = shot("app-settings.png");
    using Row = AppSettingsView::Row;
    // Notifications OFF in grey, the wheel notifications and lobby sounds ON in green, English
    // selected and Spanish not.
    const auto& off = *view->button(Row::Notifications).off();
    EXPECT_GT(count(px, off, grey), area_(off) / 2);
    // Catches an ON picture left showing at the same place, which the grey count alone could miss.
    EXPECT_EQ(count(px, off, green), 0);
    for (Row on : {Row::WofNotifications, Row::LobbySounds, Row::Eng}) {
        const auto& button = *view->button(on).on();
        EXPECT_GT(count(px, button, green), area_(button) / 2) << on;
    }
    EXPECT_GT(count(px, *view->button(Row::Esp).off(), grey), 0);
    // The labels' letters stand left of the middle, on their rows; nothing right of the buttons.
    const auto& label = *view->notificationsLabel();
    // The label's y is relative to the view, so the view's own y is added. With a middle at 100,
    // the strip searched runs from 94 to 106.
    const float mid = label.y() + view->y() + label.height() / 2;
    EXPECT_GT(count(px, 150, mid - 6, 130, 12, white), 40);
    // Starts four units past the buttons' right edge, to keep their own green out, and the box
    // reaches from there to x = 568.
    const float right = view->button(Row::Esp).on()->x() + view->button(Row::Esp).width() + 4;
    EXPECT_EQ(count(px, right, view->y() + 40, 568 - right, 150, green), 0);
}

TEST_F(SettingsScreensGl, GameSettingsAndAboutAreDrawnUnderTheTopBar) {
    choose("Game Settings");
    const auto& game = area->gameSettingsView();
    ASSERT_TRUE(game);
    ASSERT_EQ(area->currentScreen(), game);
    game->setButtonBackgroundTextures(mediator::switchTextures(*store));
    // Spanish is chosen here so that the label check below proves the text comes from the chosen
    // culture.
    game->setCulture("es-ES");
    game->populateValues(true, true, false, true);
    run(800);
    auto px = shot("game-settings.png");
    using Row = GameSettingsView::Row;
    for (Row row : {Row::Music, Row::FollowMe}) {
        const auto& on = *game->button(row).on();
        EXPECT_GT(count(px, on, green), area_(on) / 2) << row;
    }
    const auto& gestures = *game->button(Row::Gestures).off();
    EXPECT_GT(count(px, gestures, grey), area_(gestures) / 2);
    EXPECT_EQ(game->label(Row::Music)->text(), "Música de fondo");
    // The grid and its page dots are gone.
    EXPECT_EQ(area->gamesContainer()->parent(), nullptr);
    EXPECT_EQ(area->scrollIndicator()->parent(), nullptr);

    // Goes straight from one settings screen to another, without the lobby between. The game view
    // must then have no parent, though the area still holds it, so the pointer can be used.
    choose("About Us");
    const auto& about = area->aboutView();
    ASSERT_TRUE(about);
    ASSERT_EQ(area->currentScreen(), about);
    EXPECT_EQ(game->parent(), nullptr);
    about->setButtonBackgroundTextures(atlas->getTexture("HomeButtonLeft.png"),
                                       atlas->getTexture("HomeButtonCenter.png"),
                                       atlas->getTexture("HomeButtonRight.png"));
    about->setCulture("en-GB");
    about->userIdUpdate("100001");
    run(800);
    px = shot("about.png");
    // Four gold pills down the middle, each with its white label; the text lines in white.
    for (auto pill : {AboutView::TermsOfUse, AboutView::LegalNotices, AboutView::PrivacyPolicy,
                      AboutView::AboutUs}) {
        const auto& p = *about->pill(pill);
        // A third is asked for, less than the half asked of the switches, since the white label
        // takes its share of the pill.
        EXPECT_GT(count(px, p, gold), area_(p) / 3) << pill;
        EXPECT_GT(count(px, *about->pillLabel(pill), white), 20) << pill;
    }
    // Checks the strip from x = 0 to 100 at the first pill's height, so a pill stretched or
    // shifted to the left edge would fail.
    EXPECT_EQ(count(px, 0, about->pill(AboutView::TermsOfUse)->y() + about->y(), 100, 60, gold), 0)
        << "nothing gold at the side";
    EXPECT_GT(count(px, *about->userIdLine(), white), 40);
    EXPECT_GT(count(px, *about->productLine(), white), 40);
}

TEST_F(SettingsScreensGl, ALaterRequestBeforeTheTilesHaveClosedKeepsTheWaitingScreenOut) {
    // Calls setScreen() directly, because choose() would let the change finish. Only 100 passes
    // before the lobby is asked for again, and the 2000 after that would give a forgotten request
    // time to appear.
    area->setScreen(model::vo::ShowScreenVO("About Us"));
    run(100);
    area->setScreen(model::vo::ShowScreenVO("Lobby"));
    run(2000);
    EXPECT_TRUE(area->gridIsCurrent());
    EXPECT_FALSE(area->aboutView()) << "never shown, so never built";
    const auto px = shot("about-then-lobby.png");
    // The box spans 200 to 368, centred on 284, where the about screen's column of pills would
    // stand.
    EXPECT_EQ(count(px, 200, 120, 168, 150, gold), 0) << "no pills over the lobby";
}

}  // namespace
}  // namespace kx7::zorvek::lobbyCore::view
