// The lobby's main screens in the lobby context, on a recording painter and the manual clock,
// touched through the layer's touch input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"

namespace {

namespace display = platform::display;
namespace ls = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::LobbyScreenModel;
using kx7::zorvek::lobbyCore::model::vo::ShowScreenVO;
using kx7::zorvek::lobbyCore::view::GameIcon;
using kx7::zorvek::lobbyCore::view::MainContentContainer;
using Phase = display::TouchPhase;

class LobbyScreensTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        start();
        layer = std::make_shared<display::Layer>(*painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        layer->stage().setStageSize(568, 320);
        layer->start();
        roots.addLayer(layer->stage());
        roots.connect(context);

        atlas = lobbytest::lobbyTestAtlas(*painter);
        get<display::AssetManager>()->addTextureAtlas("sprites", atlas);

        area = std::make_shared<MainContentContainer>();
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
    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<MainContentContainer> area;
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
    tap(at.x, at.y);
    EXPECT_EQ(chosen, std::vector<std::string>{"20"});
    EXPECT_TRUE(get<LobbyScreenModel>()->blockNotificationIfGameChosen());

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

}  // namespace
