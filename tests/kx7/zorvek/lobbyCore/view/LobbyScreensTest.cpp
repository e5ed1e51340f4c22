// The lobby's main screens in the lobby context, on a recording painter and the manual clock,
// touched through the layer's touch input.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "support/LobbyStageRig.hpp"

namespace {

namespace display = platform::display;
namespace ls = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::LobbyScreenModel;
using kx7::zorvek::lobbyCore::model::vo::ShowScreenVO;
using kx7::zorvek::lobbyCore::view::GameIcon;
using kx7::zorvek::lobbyCore::view::MainContentContainer;
using Phase = display::TouchPhase;

// The area with its login screen step in reach.
struct Area : MainContentContainer {
    using MainContentContainer::buildLoginScreen;
};

class LobbyScreensTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        start();
        rig.buildLayer(context, *painter);

        atlas = lobbytest::lobbyTestAtlas(*painter);
        get<display::AssetManager>()->addTextureAtlas("sprites", atlas);

        // A session whose player info came with the wheel not due: the area takes touches.
        get<kx7::zorvek::lobbyCore::model::UserModel>()->setFirstCallReceived(true);
        get<kx7::zorvek::lobbyCore::model::BonusTimeModel>()->setWheelOfFortuneDeltaInfo(3600);
        // The app's own download arrow, 40 x 48; game "42" is stored.
        get<display::AssetManager>()->addTexture(
            "downloadArrow", display::Texture::fromPixels(*painter, platform::gpu::Pixels(40, 48)));
        get<kx7::zorvek::lobbyCore::model::UserModel>()->addDownloadedAsset("42");
        area = std::make_shared<Area>();
        area->gameSelectedCheck.add(
            [this](const std::shared_ptr<GameIcon>& tile) { chosen.push_back(tile->id()); });
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(area);
        get<ls::TextureAtlasCreated>()->dispatch(atlas);
        area->setScreen(ShowScreenVO("Lobby"));
        run(3000);
    }

    // Frames of 16 ms.
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time_.advance(16);
            layer->nextFrame();
        }
    }
    // A finger from one stage point to another in steps, ms apart; stage units are 2 px.
    void drag(float fromX, float toX, float y, int steps, int msPerStep) {
        layer->injectTouch(1, Phase::BEGAN, 2 * fromX, 2 * y);
        for (int i = 1; i <= steps; ++i) {
            time_.advance(msPerStep);
            layer->injectTouch(1, Phase::MOVED, 2 * (fromX + (toX - fromX) * i / steps), 2 * y);
        }
        time_.advance(msPerStep);
        layer->injectTouch(1, Phase::ENDED, 2 * toX, 2 * y);
    }
    void tap(float x, float y) {
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        time_.advance(16);
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * y);
    }
    int page() const { return area->gamesContainer()->currentPanelIndex(); }
    int litDot() const { return area->scrollIndicator()->currentIndex(); }

    static constexpr const char* kGames[] = {"14", "42", "24", "23", "20", "21", "6",  "10", "18",
                                             "9",  "7",  "16", "17", "8",  "15", "19", "22", "25"};
    support::LobbyStageRig rig;
    std::shared_ptr<display::Layer>& layer = rig.layer;
    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<Area> area;
    std::vector<std::string> chosen;
};

TEST_F(LobbyScreensTest, TheGridHoldsTheBuiltInGamesOnThreePagesAndRestsOnTheFirst) {
    const auto& grid = area->gamesContainer();
    ASSERT_EQ(grid->icons().size(), 18u);
    EXPECT_EQ(grid->pages(), 3);
    EXPECT_EQ(area->scrollIndicator()->count(), 3);
    std::vector<std::string> ids;
    for (const auto& tile : grid->icons()) {
        ids.push_back(tile->id());
    }
    EXPECT_EQ(ids, std::vector<std::string>(std::begin(kGames), std::end(kGames)));
    // Only the coming-soon tile takes no taps.
    for (const auto& tile : grid->icons()) {
        EXPECT_EQ(tile->enabled(), tile->id() != "25") << tile->id();
    }
    EXPECT_EQ(page(), 0);
    EXPECT_FLOAT_EQ(grid->container()->x(), float(grid->restingX(0)));
    EXPECT_FALSE(grid->animating());
    // The tiles popped in: every picture is at its open scale.
    for (const auto& tile : grid->icons()) {
        EXPECT_TRUE(tile->isOpen());
        EXPECT_GT(tile->picture()->scaleX(), 1.f) << tile->id();
    }
}

// A refused social login sends the grid back before its tiles have closed: the closings still
// waiting to start must not take over the first openings.
TEST_F(LobbyScreensTest, TilesSentBackWhileClosingAllOpenAgain) {
    const auto& grid = area->gamesContainer();
    std::vector<float> open;
    for (const auto& tile : grid->icons()) {
        open.push_back(tile->picture()->scaleX());
    }
    grid->animateIcons(false, "Profile View");
    run(32);
    grid->animateIcons(true, "Lobby");
    run(3000);
    for (std::size_t i = 0; i < grid->icons().size(); ++i) {
        const auto& tile = grid->icons()[i];
        EXPECT_TRUE(tile->isOpen()) << tile->id();
        EXPECT_FLOAT_EQ(tile->picture()->scaleX(), open[i]) << tile->id();
    }
}

TEST_F(LobbyScreensTest, SwipesTurnOnePageAtATimeAndThePageDotsFollow) {
    struct Step {
        const char* what;
        float fromX, toX;
        int steps, msPerStep;
        int page;
    };
    // Slow drags turn only past half a page; fast flicks turn one page whatever their speed.
    const Step steps[] = {
        {"slow short drag left stays", 400, 340, 6, 100, 0},
        {"slow long drag left turns", 500, 150, 10, 100, 1},
        {"fast short flick left turns", 400, 380, 1, 1, 2},
        {"flick left past the last page stays", 400, 300, 1, 5, 2},
        {"fast short flick right turns back", 300, 320, 1, 1, 1},
        {"very fast long flick right turns one", 100, 500, 1, 1, 0},
        {"flick right before the first stays", 100, 300, 2, 10, 0},
    };
    for (const Step& s : steps) {
        drag(s.fromX, s.toX, 150, s.steps, s.msPerStep);
        run(1000);
        EXPECT_EQ(page(), s.page) << s.what;
        EXPECT_EQ(litDot(), s.page) << s.what;
        EXPECT_FLOAT_EQ(area->gamesContainer()->container()->x(),
                        float(area->gamesContainer()->restingX(s.page)))
            << s.what;
    }
}

TEST_F(LobbyScreensTest, ATapOnATileChoosesItButNotWhilePagesSlideNorAfterAMove) {
    const auto& tiles = area->gamesContainer()->icons();
    const auto centre = [&](const std::shared_ptr<GameIcon>& tile) {
        const auto p = tile->localToGlobal({float(tile->width() / 2), float(tile->height() / 2)});
        return p;
    };
    // The tile under the finger, first page, second row.
    const auto at = centre(tiles[4]);
    // Inbox notices are held back while the tapped game is checked; the check fails here (the
    // game has no name), and the idle chain holds nothing back.
    bool heldBack = false;
    get<ls::OnGameAssetsChecked>()->add(
        [&](const auto&) { heldBack = get<LobbyScreenModel>()->blockNotificationIfGameChosen(); });
    tap(at.x, at.y);
    EXPECT_EQ(chosen, std::vector<std::string>{"20"});
    EXPECT_TRUE(heldBack);
    EXPECT_FALSE(get<LobbyScreenModel>()->blockNotificationIfGameChosen());

    // A touch that moves 3 units is no tap, even when it ends where it began.
    layer->injectTouch(1, Phase::BEGAN, 2 * at.x, 2 * at.y);
    layer->injectTouch(1, Phase::MOVED, 2 * (at.x + 3), 2 * at.y);
    layer->injectTouch(1, Phase::ENDED, 2 * at.x, 2 * at.y);
    EXPECT_EQ(chosen.size(), 1u);

    // The touch that stops a sliding page selects nothing; the next tap does.
    drag(500, 150, 150, 10, 100);
    time_.advance(16);
    layer->nextFrame();
    ASSERT_TRUE(area->gamesContainer()->animating());
    tap(at.x, at.y);
    EXPECT_EQ(chosen.size(), 1u);
    run(1000);
    const auto next = centre(tiles[6]);
    tap(next.x, next.y);
    EXPECT_EQ(chosen.back(), "6");

    // The coming-soon tile takes no taps.
    drag(500, 150, 150, 10, 100);
    run(1000);
    const auto soon = centre(tiles[17]);
    tap(soon.x, soon.y);
    EXPECT_NE(chosen.back(), "25");
}

TEST_F(LobbyScreensTest, TopBarTapsReportTheButtonsName) {
    std::vector<std::string> buttons;
    get<ls::MenuButtonClicked>()->add([&](const std::shared_ptr<ls::vo::MenuButtonClickedVO>& vo) {
        buttons.push_back(vo->buttonID());
    });
    const auto& bar = area->headerContainer();
    for (const auto& button : {bar->homeButton(), bar->creditsButton()}) {
        ASSERT_TRUE(button && button->pill()) << "a header button is not built";
        const auto p = button->localToGlobal({button->width() / 4, button->height() / 4});
        tap(p.x, p.y);
    }
    EXPECT_EQ(buttons, (std::vector<std::string>{"lobbyButton", "creditsButton"}));
    // The level figure reads the user model's level before the first player info.
    EXPECT_EQ(bar->playerInfoButton()->levelField()->text(), "-1");
}

TEST_F(LobbyScreensTest, TheLoginScreenStepPutsOneScreenOnTheAreaAndItsMediatorStarts) {
    using kx7::zorvek::lobbyCore::view::LoginScreen;
    std::vector<std::string> actions;
    get<ls::LoginAction>()->add(
        [&](const std::shared_ptr<kx7::zorvek::loginService::vo::LoggedInVO>& vo) {
            actions.push_back(vo->loginType());
        });
    const auto screen = area->buildLoginScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->parent(), area.get());
    EXPECT_EQ(area->buildLoginScreen(), screen) << "built once";
    EXPECT_EQ(screen->entry(LoginScreen::Facebook)->text(), "Facebook");
    for (const auto which : {LoginScreen::Email, LoginScreen::Facebook, LoginScreen::LogOut}) {
        const auto& entry = screen->entry(which);
        const auto p = entry->localToGlobal({entry->width() / 2, entry->height() / 2});
        tap(p.x, p.y);
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"facebook", "LogOut"}));
}

TEST_F(LobbyScreensTest, TileBadgesFollowTheirGamesOnly) {
    const auto tile = [&](const std::string& id) { return area->getIconForBrokenGame(id); };
    using kx7::zorvek::lobbyCore::view::vo::FreeCreditsReadyVO;
    using kx7::zorvek::lobbyCore::view::vo::GameLevelBarInfoVO;

    // Level badges: only the named game's, hidden at "0" and after a new login.
    get<ls::UpdateGameLevelBar>()->dispatch(std::make_shared<GameLevelBarInfoVO>("42", "12", 0.5));
    EXPECT_TRUE(tile("42")->levelBar()->showsLevel());
    EXPECT_EQ(tile("42")->levelBar()->text()->text(), "12");
    EXPECT_FALSE(tile("14")->levelBar()->showsLevel());
    get<kx7::zorvek::lobbyCore::model::UserModel>()->resetVariablesAfterLogin.dispatch();
    EXPECT_FALSE(tile("42")->levelBar()->showsLevel());

    // Free-credits pills: the amount of their own game, kept 5 units from the right edge.
    std::vector<std::string> widths;
    get<ls::FreeCreditsButtonWidthUpdated>()->add(
        [&](const std::string& id) { widths.push_back(id); });
    get<ls::FreeCreditsModelUpdated>()->dispatch({{"14", "1.500"}});
    EXPECT_EQ(tile("14")->freeCreditsButton()->label(), "1.500");
    EXPECT_EQ(tile("42")->freeCreditsButton()->label(), "");
    EXPECT_EQ(std::count(widths.begin(), widths.end(), "14"), 1);
    const auto& pill = tile("14")->freeCreditsButton();
    EXPECT_FLOAT_EQ(pill->x() + pill->pillWidth() + 5, float(tile("14")->width()));

    struct Ready {
        const char* id;
        bool fromPromoCode;
        bool pillShown;
    };
    auto ready = get<ls::FreeCreditsReady>();
    auto collected = get<ls::CloseButtonsFreeCreditsCollected>();
    ready->dispatch(std::make_shared<FreeCreditsReadyVO>("header"));
    ready->dispatch(std::make_shared<FreeCreditsReadyVO>("42"));
    EXPECT_FALSE(pill->visible());
    ready->dispatch(std::make_shared<FreeCreditsReadyVO>("14"));
    EXPECT_TRUE(pill->visible());
    collected->dispatch(true);
    EXPECT_TRUE(pill->visible());
    collected->dispatch(false);
    EXPECT_FALSE(pill->visible());

    // The coming-soon captions take the culture's two lines.
    get<ls::UpdateGameIconText>()->dispatch("PRONTO,DISPONIBLE");
    EXPECT_EQ(tile("25")->firstCaption()->text(), "PRONTO");
    EXPECT_EQ(tile("25")->secondCaption()->text(), "DISPONIBLE");
    EXPECT_EQ(tile("25")->firstCaption()->alpha(), 1.f);
    EXPECT_EQ(tile("14")->firstCaption()->alpha(), 0.f);
}

TEST_F(LobbyScreensTest, ADownloadShowsItsBarOnlyWhileItRuns) {
    const auto tile = area->getIconForBrokenGame("14");
    ASSERT_TRUE(tile->downloadBar()) << "a game not stored gets a download bar";
    auto progress = get<ls::UpdateDownloadProgressSignal>();
    progress->dispatch(0.5);
    EXPECT_FALSE(tile->downloadBar()->visible());
    tile->startDownload();
    EXPECT_TRUE(tile->downloadBar()->visible());
    progress->dispatch(0.5);
    run(400);
    const float full = tile->downloadBar()->progressBar()->quadWidth();
    EXPECT_NEAR(tile->downloadBar()->clipWidth(), full / 2, 0.01);
    progress->dispatch(1);
    EXPECT_FALSE(tile->downloadBar()->visible());
    EXPECT_FALSE(tile->isDownloading());
    // The listener is gone: a later download shows no progress of its own.
    tile->startDownload();
    progress->dispatch(1);
    EXPECT_TRUE(tile->isDownloading());
}

TEST_F(LobbyScreensTest, TheDownloadArrowMarksGamesNotStoredUntilTheirDownloadStarts) {
    const auto tile = [this](const char* id) { return area->getIconForBrokenGame(id); };
    // A stored game gets neither arrow nor bar; the coming-soon tile keeps its arrow hidden.
    EXPECT_FALSE(tile("42")->downloadArrow());
    EXPECT_FALSE(tile("42")->downloadBar());
    ASSERT_TRUE(tile("25")->downloadArrow());
    EXPECT_FALSE(tile("25")->downloadArrow()->visible());

    const auto& arrow = tile("14")->downloadArrow();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->visible());
    EXPECT_EQ(arrow->parent()->getChildIndex(arrow.get()), int(arrow->parent()->numChildren()) - 1)
        << "drawn above the tile's other parts";
    // Scaled to 0.4 (the test lobby's scale factor is above 1, so counts as 1), one arrow width
    // in from the left, its bottom on the cell's.
    EXPECT_FLOAT_EQ(arrow->width(), 16);
    EXPECT_FLOAT_EQ(arrow->x(), 16);
    // The first child is the invisible hit area that covers the cell.
    const float cell = tile("14")->getChildAt(0)->height();
    EXPECT_FLOAT_EQ(arrow->y() + arrow->height(), cell);
    EXPECT_FLOAT_EQ(tile("14")->downloadBar()->y(), arrow->y()) << "the bar takes its place";

    struct Step {
        const char* what;
        std::function<void(GameIcon&)> act;
        bool arrow, bar;
    };
    const Step steps[] = {
        {"download starts", [](GameIcon& t) { t.startDownload(); }, false, true},
        // A failed check: the chain marks the game not stored again and ends the download.
        {"check failed",
         [](GameIcon& t) {
             t.setIsDownloading(false);
             t.setAssetsDownloaded(false);
             t.finishDownload();
         },
         true, false},
        {"second try starts", [](GameIcon& t) { t.startDownload(); }, false, true},
        {"done while the lobby shows",
         [](GameIcon& t) {
             t.hideDownloadIcon();
             t.finishDownload();
         },
         false, false},
    };
    for (const Step& s : steps) {
        s.act(*tile("14"));
        EXPECT_EQ(arrow->visible(), s.arrow) << s.what;
        EXPECT_EQ(tile("14")->downloadBar()->visible(), s.bar) << s.what;
    }
}

// The device's own network state, as the platform reports it, drives the badges and the tiles.
TEST_F(LobbyScreensTest, OfflineTheBarShowsNoNetworkAndTheTilesTakeNoTaps) {
    const auto& bar = area->headerContainer();
    auto check = get<ls::CheckNetwork>();
    auto keepAliveMissing = get<ls::KeepAliveResponseNotReceived>();
    int reInits = 0;
    area->reInitService.add([&] { ++reInits; });
    struct Step {
        bool connected;
        bool serverSilent;
        bool credits, noNetwork, serverError, tilesEnabled;
        int reInits;
    };
    const Step steps[] = {
        {false, false, false, true, false, false, 0},
        // No server report counts while offline.
        {false, true, false, true, false, false, 0},
        {true, false, true, false, false, true, 1},
        {true, true, false, false, true, true, 1},
        {true, false, true, false, false, true, 1},
        {false, false, false, true, false, false, 1},
        {true, false, true, false, false, true, 2},
    };
    for (const Step& s : steps) {
        network->setState({s.connected, false});
        check->dispatch();
        keepAliveMissing->dispatch(s.serverSilent);
        const std::string what = std::string(s.connected ? "online" : "offline") +
                                 (s.serverSilent ? ", server silent" : "") + " step " +
                                 std::to_string(&s - steps);
        EXPECT_EQ(bar->creditsButton()->visible(), s.credits) << what;
        EXPECT_EQ(bar->noConnectionButton() && bar->noConnectionButton()->parent() == bar.get(),
                  s.noNetwork)
            << what;
        EXPECT_EQ(bar->serverErrorButton() && bar->serverErrorButton()->parent() == bar.get(),
                  s.serverError)
            << what;
        EXPECT_EQ(area->getIconForBrokenGame("14")->enabled(), s.tilesEnabled) << what;
        EXPECT_FALSE(area->getIconForBrokenGame("25")->enabled()) << what;
        EXPECT_EQ(reInits, s.reInits) << what;
    }
    EXPECT_EQ(bar->noConnectionButton()->label()->text(), "No network");
    EXPECT_EQ(bar->serverErrorButton()->label()->text(), "Server Error");
}

TEST_F(LobbyScreensTest, TheWheelTileCollectsReadyCreditsOncePerArming) {
    using kx7::zorvek::lobbyCore::view::PromotionsItem;
    int collects = 0;
    get<ls::CollectFreeCredits>()->add([&] { ++collects; });
    std::shared_ptr<PromotionsItem> wheel;
    for (const auto& item : area->promotionsContainer()->items()) {
        if (item->name() == "wheelOfFortune") {
            wheel = item;
        }
    }
    ASSERT_TRUE(wheel);
    wheel->tap();
    EXPECT_EQ(collects, 0) << "nothing to collect yet";
    get<ls::FreeCreditsReady>()->dispatch(
        std::make_shared<kx7::zorvek::lobbyCore::view::vo::FreeCreditsReadyVO>("header"));
    ASSERT_TRUE(wheel->isEnable());
    wheel->tap();
    wheel->tap();
    EXPECT_EQ(collects, 1);
    // Credits ready again after the earlier tap can be collected.
    wheel->enable();
    wheel->tap();
    EXPECT_EQ(collects, 2);
}

}  // namespace
