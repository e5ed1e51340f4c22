// A tile's launch in the lobby context, on a recording painter and the manual clock: the
// timeline from the tap to GameChosen, the way back without a network, and the chain's return to
// idle when the content area refuses a launch.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/SheetRows.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "support/LobbyStageRig.hpp"

namespace {

namespace display = platform::display;
namespace ls = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::BonusTimeModel;
using kx7::zorvek::lobbyCore::model::GamesSourcesModel;
using kx7::zorvek::lobbyCore::model::LobbyScreenModel;
using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::model::vo::ShowScreenVO;
using kx7::zorvek::lobbyCore::view::GameIcon;
using kx7::zorvek::lobbyCore::view::MainContentContainer;
using Phase = display::TouchPhase;

// Relative to the storage directory. The last folder is the name SetUp gives to game "14", so the
// files written there count as that game's stored sheets.
constexpr const char* kSheets = "assets/Binary/game/slotGame/spriteSheet/Statuan/";

// Places a content area on a layer with the grid showing and unlocked. Tests act on it through
// taps, signals and models, then move the clock with run(); chosenGames and warp record what a
// launch sends out.
class GameLaunchTest : public lobbytest::LobbyContextFixture {
  protected:
    // The order matters: sheets, names and user state are in place before the area is created, and
    // the atlas signal follows once the area is on the layer. The recording listeners come last,
    // after the opening animations, so they hold only what the test itself causes.
    void SetUp() override {
        LobbyContextFixture::SetUp();
        start();
        rig.buildLayer(context, *painter);
        auto sources = get<GamesSourcesModel>();
        sources->setGamNameById("14", "Statuan");
        for (const char* file : lobbytest::kSheetFiles) {
            write(storage() / kSheets / (std::string(file) + ".txt"), "sheet");
        }
        sources->setPathBinaryArray(lobbytest::sheetRows());

        // The player info has come and the daily wheel is not due: the area unlocks.
        get<UserModel>()->setFirstCallReceived(true);
        // A positive wait means the wheel is not due; the tests below use 0 for a wheel that is
        // due.
        get<BonusTimeModel>()->setWheelOfFortuneDeltaInfo(3600);
        atlas = lobbytest::lobbyTestAtlas(*painter);
        get<display::AssetManager>()->addTextureAtlas("sprites", atlas);
        lobbytest::addWheelAssets(*painter, *get<display::AssetManager>());
        area = std::make_shared<MainContentContainer>();
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(area);
        get<ls::TextureAtlasCreated>()->dispatch(atlas);
        area->setScreen(ShowScreenVO("Lobby"));
        get<LobbyScreenModel>()->showScreen("Lobby");
        run(3000);
        get<ls::GameChosen>()->add([this](const std::string& id) { chosenGames.push_back(id); });
        get<ls::StartGameAnimationSignal>()->add([this](bool on) { warp.push_back(on); });
    }
    // Time moves in whole 16 ms steps, so a request is rounded up: run(100) makes 7 frames and
    // moves the clock by 112 ms. A frame follows each step, which lets tweens and delays pass
    // through their intermediate states.
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time_.advance(16);
            layer->nextFrame();
        }
    }
    // Touches are injected at twice the stage coordinates, so the centre of the tile is doubled.
    // No frame is drawn here, which lets a test look at what the tap did by itself before any
    // animation has moved.
    void tap(const std::shared_ptr<GameIcon>& tile) {
        const auto p = tile->localToGlobal({float(tile->width() / 2), float(tile->height() / 2)});
        layer->injectTouch(1, Phase::BEGAN, 2 * p.x, 2 * p.y);
        time_.advance(16);
        layer->injectTouch(1, Phase::ENDED, 2 * p.x, 2 * p.y);
    }
    // Borrows the area's lookup for interrupted games to find a tile by its id.
    std::shared_ptr<GameIcon> tile(const std::string& id) { return area->getIconForBrokenGame(id); }
    // Counts over the whole grid, not just the page in view, so 1 means that every other tile has
    // been hidden.
    int visibleTiles() {
        int n = 0;
        for (const auto& t : area->gamesContainer()->icons()) {
            n += t->visible() ? 1 : 0;
        }
        return n;
    }

    support::LobbyStageRig rig;
    // Bound to the rig's pointer before the layer exists and valid once buildLayer() has filled
    // it, so the rig has to be declared first.
    std::shared_ptr<display::Layer>& layer = rig.layer;
    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<MainContentContainer> area;
    std::vector<std::string> chosenGames;
    std::vector<bool> warp;
};

TEST_F(GameLaunchTest, AStoredGameLaunchesOnTheTimelineAndComesBackWithoutANetwork) {
    // Marking the game as downloaded makes the check answer within the tap. Without the mark the
    // answer comes later, as the next test shows.
    get<UserModel>()->addDownloadedAsset("14");
    tap(tile("14"));
    // Within the tap: the check of the stored files, the tile alone in the grid, the warp
    // stars, an untouchable area and an invisible tip.
    EXPECT_EQ(area->chosenTile(), tile("14"));
    EXPECT_EQ(visibleTiles(), 1);
    EXPECT_EQ(warp, std::vector<bool>{true});
    EXPECT_FALSE(area->touchable());
    EXPECT_TRUE(get<UserModel>()->isUserPlaying());
    ASSERT_EQ(area->loadingText()->parent(), area.get());
    EXPECT_NE(area->loadingText()->text(), "LOADING") << "a tip is set at once";
    EXPECT_EQ(area->loadingText()->alpha(), 0.f);
    // A second tap during the launch starts nothing.
    tap(tile("42"));
    EXPECT_EQ(area->chosenTile(), tile("14"));

    // Counted from the end of the first tap, the clock stands at 2528 ms after this run, at 2832
    // ms after run(300) and at 3232 ms after run(400). The tip therefore starts to show between
    // the first two, and GameChosen falls between the last two.
    run(2500);
    EXPECT_EQ(area->loadingText()->alpha(), 0.f) << "the tip shows only after the 2 s hold";
    // The picture rests in the middle of the stage, 18 below its centre line's 0.85.
    const auto middle = tile("14")->picture()->localToGlobal({0, 0});
    // Mapping the pivot gives the point the picture is anchored to, whatever its scale. The stage
    // is 568 by 320, so x is 568 / 2 = 284 and y is 0.85 * 320 / 2 + 18 = 154.
    const auto pivot = tile("14")->picture()->localToGlobal(
        {tile("14")->picture()->pivotX(), tile("14")->picture()->pivotY()});
    EXPECT_NEAR(pivot.x, 284, 0.5) << middle.x;
    EXPECT_NEAR(pivot.y, 0.85 * 320 / 2 + 18, 0.5);
    // The network goes before the game is made.
    network->setState({false, false});
    run(300);
    EXPECT_GT(area->loadingText()->alpha(), 0.f);
    EXPECT_TRUE(chosenGames.empty());
    run(400);
    // GameChosen is still sent without a network, but no game is made: the playing flag drops and
    // the root stays without children.
    EXPECT_EQ(chosenGames, std::vector<std::string>{"14"});
    EXPECT_FALSE(get<UserModel>()->isUserPlaying()) << "no game was made";
    EXPECT_TRUE(root->children.empty());

    // Five seconds of the tip, then the way back.
    run(4900);
    EXPECT_FALSE(area->touchable());
    run(1300);
    EXPECT_TRUE(area->touchable());
    EXPECT_FALSE(area->chosenTile());
    EXPECT_EQ(visibleTiles(), int(area->gamesContainer()->icons().size()));
    EXPECT_EQ(area->loadingText()->parent(), nullptr);
    EXPECT_FALSE(get<LobbyScreenModel>()->blockNotificationIfGameChosen());

    // The chain is idle again: with the network back the next tap launches.
    network->setState({true, true});
    run(100);
    // The launch must start again from a plain tap, which shows that the failed one left no state
    // behind that blocks the chain.
    tap(tile("14"));
    EXPECT_EQ(area->chosenTile(), tile("14"));
}

TEST_F(GameLaunchTest, ALaunchTheAreaRefusesLeavesTheChainReadyForTheNextTap) {
    // Stored but not marked: the answer comes 0.6 s later, while the pages slide.
    tap(tile("14"));
    EXPECT_TRUE(get<UserModel>()->isAssetDownloaded("14"));
    auto* grid = area->gamesContainer().get();
    // The swipe goes from x 500 to 150 in ten moves of 30 ms, so it takes 300 ms. With the 16 ms
    // step and run(400) the clock stands at 716 ms, past the 0.6 s answer, which therefore arrives
    // while the grid is still sliding.
    layer->injectTouch(1, Phase::BEGAN, 2 * 500.f, 2 * 150.f);
    for (int i = 1; i <= 10; ++i) {
        time_.advance(30);
        layer->injectTouch(1, Phase::MOVED, 2 * (500.f - 35 * i), 2 * 150.f);
    }
    layer->injectTouch(1, Phase::ENDED, 2 * 150.f, 2 * 150.f);
    time_.advance(16);
    layer->nextFrame();
    ASSERT_TRUE(grid->animating());
    run(400);
    // The refusal has to leave no trace: no chosen tile, no playing flag, no block on
    // notifications and no warp stars. Any of these left set would show a launch that was half
    // begun.
    EXPECT_FALSE(area->chosenTile()) << "no launch while the pages slide";
    EXPECT_FALSE(get<UserModel>()->isUserPlaying());
    EXPECT_FALSE(get<LobbyScreenModel>()->blockNotificationIfGameChosen());
    EXPECT_TRUE(warp.empty());

    run(1500);
    // Swipes back to the first page, where the tile of game "14" can be tapped. Each pass is the
    // earlier gesture reversed, from x 150 to 500, and waits for its slide to end before the next
    // one starts.
    for (int page = grid->currentPanelIndex(); page > 0; --page) {
        layer->injectTouch(1, Phase::BEGAN, 2 * 150.f, 2 * 150.f);
        for (int i = 1; i <= 10; ++i) {
            time_.advance(30);
            layer->injectTouch(1, Phase::MOVED, 2 * (150.f + 35 * i), 2 * 150.f);
        }
        layer->injectTouch(1, Phase::ENDED, 2 * 500.f, 2 * 150.f);
        run(1500);
    }
    // The first tap marked the game as downloaded, so this time the check answers at once and the
    // launch begins within the tap.
    tap(tile("14"));
    EXPECT_EQ(area->chosenTile(), tile("14")) << "the stored game launches on the next tap";
}

}  // namespace

namespace {

namespace vo = kx7::zorvek::lobbyCore::signal::vo;

// Follows the badge by its opacity, text and height while credits and balance signals arrive. It
// first covers the flight into the meter, then the plain timeout when no new balance comes.
TEST_F(GameLaunchTest, TheWonBadgePopsInForCreditsOutsideAGameAndFliesIntoTheMeter) {
    const auto& badge = area->wonCounter();
    ASSERT_TRUE(badge) << "built when the grid's first tile animation ended";
    int invitations = 0;
    get<ls::ShowFacebookNotification>()->add([&] { ++invitations; });
    const auto collect = [&](int amount) {
        get<ls::FreeCreditsCollected>()->dispatch(
            std::make_shared<vo::FreeCreditsCollectedVO>(600, amount, false));
    };

    // Nothing won, nothing shown; a wheel request on the way back from a game neither.
    collect(0);
    // The record carries an amount of 900, but its request flag is set and no spin is reported, so
    // the badge must stay hidden.
    get<ls::UpdateWheelOfFortuneTimer>()->dispatch(
        std::make_shared<vo::WheelOfFortuneVO>(true, false, 900));
    run(100);
    EXPECT_EQ(badge->alpha(), 0.f);

    collect(1500);
    run(1000);
    EXPECT_EQ(badge->alpha(), 1.f);
    // Thousands are parted by a point, so 1500 reads "1.500".
    EXPECT_EQ(badge->textField()->text(), "1.500");
    EXPECT_NEAR(badge->scaleX(), 1, 1e-3);
    const float start = badge->y();
    // The new balance 1 s after the pop-in: 1.5 s later the badge rises and empties.
    get<ls::TweenWinningsSignal>()->dispatch(251500);
    // This run moves the clock by 1408 ms, just short of the 1.5 s delay, so the badge has not
    // moved. The next brings it to 2608 ms, by which time the flight is over.
    run(1400);
    EXPECT_EQ(badge->y(), start);
    run(1200);
    EXPECT_LT(badge->y(), start);
    EXPECT_EQ(badge->textField()->text(), "0");
    EXPECT_EQ(badge->alpha(), 0.f) << "gone at the end of its flight";
    EXPECT_EQ(invitations, 1) << "no social login yet: the invitation follows";

    // A second amount while shown restarts the five seconds.
    collect(200);
    run(3000);
    collect(300);
    run(3000);
    EXPECT_EQ(badge->alpha(), 1.f);
    EXPECT_EQ(badge->textField()->text(), "300");
    run(2100);
    EXPECT_EQ(badge->alpha(), 0.f);
}

}  // namespace

namespace {

TEST_F(GameLaunchTest, AnInboxNoticesGameSlidesToItsPageAndGoesThroughTheLaunch) {
    // A stored game on the second page.
    get<GamesSourcesModel>()->setGamNameById("9", "Statuan");
    get<UserModel>()->addDownloadedAsset("9");
    auto screens = get<LobbyScreenModel>();
    // Set by hand as if a notice were open, so that the trigger can be seen to clear it.
    screens->setInboxNotificationInProcess(true);
    int closed = 0;
    get<ls::CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal>()->add(
        [&] { ++closed; });
    const auto* grid = area->gamesContainer().get();
    ASSERT_EQ(grid->currentPanelIndex(), 0);

    // The action is split at the colons: the second part is the game's id, and the third does not
    // disturb the launch. The notice closes within the dispatch, while the launch has to wait
    // until the page with the tile is in view.
    get<ls::InboxNotificationButtonTrigger>()->dispatch("StartGame:9:extra");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screens->inboxNotificationInProcess());
    EXPECT_FALSE(area->chosenTile()) << "the launch waits for the slide";
    run(1000);
    EXPECT_EQ(grid->currentPanelIndex(), 1);
    EXPECT_EQ(area->chosenTile(), tile("9"));
    EXPECT_TRUE(screens->blockNotificationIfGameChosen());
    EXPECT_TRUE(get<UserModel>()->isUserPlaying());
}

// Each row lists the signals one action may cause, and the empty entries matter as much: they
// prove that no other step ran. "StartGame" with or without a colon has no id and asks for no
// page, while "StartGame:77" asks for one although 77 has no tile.
TEST_F(GameLaunchTest, EachInboxActionClosesTheNoticeThenRunsOnlyItsOwnStep) {
    struct Case {
        const char* action;
        std::vector<std::string> buttons, pages;
        int testsForNext;
    } cases[] = {
        {"OpenCashier", {"creditsButton"}, {}, 0},
        {"CloseInboxNotification", {}, {}, 1},
        {"StartGame", {}, {}, 0},
        {"StartGame:", {}, {}, 0},
        {"Dance:14", {}, {}, 0},
        {"StartGame:77", {}, {"77"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        int closed = 0, testsForNext = 0;
        std::vector<std::string> buttons, pages;
        // The listeners capture this pass's locals by reference. The scoped connections are
        // declared after those locals, so they are destroyed first and no listener outlives what
        // it writes to.
        platform::signals::ScopedConnection a =
            get<ls::CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal>()->add(
                [&] { ++closed; });
        platform::signals::ScopedConnection b =
            get<ls::AfterCloseNotificationTestNextOneSignal>()->add([&] { ++testsForNext; });
        platform::signals::ScopedConnection d = get<ls::MenuButtonClicked>()->add(
            [&](const std::shared_ptr<vo::MenuButtonClickedVO>& button) {
                buttons.push_back(button->buttonID());
            });
        platform::signals::ScopedConnection e = get<ls::AnimateLobbyToNewGamePageSignal>()->add(
            [&](const std::string& id) { pages.push_back(id); });
        get<ls::InboxNotificationButtonTrigger>()->dispatch(c.action);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(testsForNext, c.testsForNext);
    }
    // Gives a page slide time to end before checking that none of the rows led to a launch or left
    // the first page.
    run(1000);
    EXPECT_FALSE(area->chosenTile()) << "a game without a tile launches nothing";
    EXPECT_EQ(area->gamesContainer()->currentPanelIndex(), 0);
}

// The rows share one area, so a registered screen stays for the rows after it. The built wheel
// screen replaces the null one from the row before, and the last row is unaffected because its
// wheel is not due.
TEST_F(GameLaunchTest, WithNoGameToResumeTheAreaUnlocksAtThePlayerInfoUnlessTheWheelIsDue) {
    struct Case {
        const char* what;
        bool firstCallIn;
        double wheelWait;
        bool hasBrokenGame;
        bool unlockedAtOnce, unlockedAtFirstCall;
        std::optional<bool> wheelScreen;  // a stand-in for the wheel's screen, or none
    } cases[] = {
        {"player info in", true, 3600, false, true, true},
        {"player info still to come", false, 3600, false, false, true},
        // Its screen unlocks the area; one that is not built must not leave it locked.
        {"the wheel is due, its screen not built", true, 0, false, true, true, false},
        {"the wheel is due", true, 0, false, false, false, true},
        {"an interrupted game without a tile", true, 3600, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.wheelScreen) {
            area->registerScreen("Wheel Of Fortune",
                                 [built = *c.wheelScreen]() -> std::shared_ptr<display::Sprite> {
                                     return built ? std::make_shared<display::Sprite>() : nullptr;
                                 });
        }
        // Every row starts from a locked area, so an unlock can only come from that row's own
        // signals.
        area->setTouchable(false);
        get<UserModel>()->setFirstCallReceived(c.firstCallIn);
        get<BonusTimeModel>()->setWheelOfFortuneDeltaInfo(c.wheelWait);
        get<ls::StartBrokenGame>()->dispatch(
            std::make_shared<vo::BrokenGameVO>(true, c.hasBrokenGame, "77"));
        EXPECT_EQ(area->touchable(), c.unlockedAtOnce);
        // For a row that was still waiting, this is the moment the player info arrives. With the
        // wheel due and its screen built, the area must stay locked even now.
        get<UserModel>()->setFirstCallReceived(true);
        EXPECT_EQ(area->touchable(), c.unlockedAtFirstCall);
        EXPECT_FALSE(area->chosenTile());
    }
    // Before the content area was built nothing is decided.
    area->setTouchable(false);
    get<ls::StartBrokenGame>()->dispatch(std::make_shared<vo::BrokenGameVO>(false, false));
    EXPECT_FALSE(area->touchable());
}

TEST_F(GameLaunchTest, ARegistrationWindowLocksTheAreaUntilItClosesOrItsLoginsPlayerInfoComes) {
    auto user = get<UserModel>();
    ASSERT_TRUE(area->touchable());
    // SetUp has already reported the player info, so the lock must wait for a new report. The call
    // to setFirstCallReceived(true) further down plays that part for the login.
    user->openRegistrationWindow.dispatch("email");
    EXPECT_FALSE(area->touchable()) << "the player info from before does not count";
    get<vo::CloseRegistrationWindowOnFlySignal>()->dispatch();
    EXPECT_TRUE(area->touchable());
    user->openRegistrationWindow.dispatch("default");
    EXPECT_FALSE(area->touchable());
    user->setFirstCallReceived(true);
    EXPECT_TRUE(area->touchable());
    // The daily wheel's screen unlocks the area itself.
    area->setTouchable(false);
    // No frame runs between this call and the check, so the unlock has to happen within
    // showScreen() itself.
    get<LobbyScreenModel>()->showScreen("Wheel Of Fortune");
    EXPECT_TRUE(area->touchable());
}

// The resume skips the asset check and chooses the tile within the dispatch. The loading screen
// follows some frames later, and its signal carries true to mark an interrupted game.
TEST_F(GameLaunchTest, AnInterruptedGameResumesStraightIntoItsLaunchWithTheResumeScreen) {
    std::vector<bool> resumed;
    get<ls::LoadingScreenStarted>()->add([&](bool broken) { resumed.push_back(broken); });
    int checks = 0;
    get<ls::CheckGameAssets>()->add([&](const std::string&) { ++checks; });
    get<ls::StartBrokenGame>()->dispatch(std::make_shared<vo::BrokenGameVO>(true, true, "14"));
    EXPECT_EQ(area->chosenTile(), tile("14"));
    EXPECT_TRUE(get<UserModel>()->isUserPlaying());
    EXPECT_EQ(checks, 0) << "no network or file check on this road";
    run(100);
    EXPECT_EQ(resumed, std::vector<bool>{true});
}

TEST_F(GameLaunchTest, LeavingAGameAsksForTheWheelsTimeUnlessALoginIsRedone) {
    std::vector<std::pair<bool, bool>> asked;
    int inboxTests = 0;
    get<ls::UpdateWheelOfFortuneTimer>()->add(
        [&](const std::shared_ptr<vo::WheelOfFortuneVO>& wheel) {
            asked.emplace_back(wheel->requestUpdate(), wheel->dailySpinUsed());
        });
    get<ls::TestForInboxNotification>()->add([&] { ++inboxTests; });
    // The first exit sends one wheel request with the flags true and false. With the login being
    // redone, the second exit must not add another, so asked stays at one entry while the inbox
    // test runs both times.
    get<ls::GameExited>()->dispatch();
    EXPECT_EQ(asked, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(inboxTests, 1);
    get<UserModel>()->setReLogin(true);
    get<ls::GameExited>()->dispatch();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(inboxTests, 2) << "the inbox is still tested";
}

TEST_F(GameLaunchTest, BackOnTheGridFromAnotherScreenTheWheelsTimeIsAskedForAgain) {
    int asked = 0;
    get<ls::UpdateWheelOfFortuneTimer>()->add([&](const std::shared_ptr<vo::WheelOfFortuneVO>& w) {
        asked += w->requestUpdate() && !w->dailySpinUsed() ? 1 : 0;
    });
    auto screens = get<LobbyScreenModel>();
    // Makes a round trip from the grid to a screen and back, and returns how many wheel requests
    // it caused. The counter is cleared before leaving, and each run(1000) lets a screen change
    // finish, since the next one must start from a settled screen.
    const auto backFrom = [&](const std::string& screen) {
        asked = 0;
        screens->showScreen(screen);
        run(1000);
        EXPECT_EQ(screens->screenActive(), screen);
        screens->showScreen("Lobby");
        run(1000);
        return asked;
    };
    for (const char* name : {"Profile View", "Wheel Of Fortune"}) {
        area->registerScreen(name, [] { return std::make_shared<display::Sprite>(); });
    }
    EXPECT_EQ(backFrom("Game Settings"), 1);
    EXPECT_EQ(backFrom("About Us"), 1);
    EXPECT_EQ(backFrom("Profile View"), 1);
    EXPECT_EQ(backFrom("Wheel Of Fortune"), 0) << "the wheel counts as part of the lobby";

    // After a new login the first grid is the start's again.
    get<UserModel>()->resetVariablesAfterLogin.dispatch();
    EXPECT_EQ(backFrom("App Settings"), 0);
    EXPECT_EQ(backFrom("App Settings"), 1);
}

TEST_F(GameLaunchTest, AScreenThatIsNotBuiltLeavesTheGridAndTheTopBarAsTheyWere) {
    std::vector<std::string> reported;
    get<ls::ScreenChangeComplete>()->add(
        [&](const std::string& name) { reported.push_back(name); });
    auto screens = get<LobbyScreenModel>();
    const auto& header = area->headerContainer();
    ASSERT_TRUE(header);
    // A factory can fail in two ways, by throwing or by returning null, and both must leave the
    // grid in place. The tile count is taken before either is tried, as the state to come back to.
    area->registerScreen("Profile View", []() -> std::shared_ptr<display::DisplayObject> {
        throw std::runtime_error("no profile atlas");
    });
    area->registerScreen("Wheel Of Fortune", [] { return nullptr; });
    const int tiles = visibleTiles();

    for (const char* name : {"Wheel Of Fortune", "Profile View"}) {
        screens->showScreen(name);
        run(1000);
        EXPECT_TRUE(area->gridIsCurrent()) << name;
        EXPECT_EQ(area->promotionsContainer()->parent(), area.get()) << name;
        EXPECT_EQ(visibleTiles(), tiles) << name;
        EXPECT_TRUE(header->touchable()) << name;
        EXPECT_TRUE(area->touchable()) << name;
        EXPECT_EQ(screens->screenActive(), "Lobby") << "a launch waits for the grid";
        // Straight into a launch, as at start-up with the wheel due.
        get<UserModel>()->addDownloadedAsset("14");
        // A tap that launches proves the grid still works after the failed change. Going back to
        // the start, leaving the game and waiting 3 s then undo that launch, so the second name
        // begins from the same state.
        tap(tile("14"));
        EXPECT_EQ(area->chosenTile(), tile("14")) << name;
        area->returnToStart();
        get<ls::GameExited>()->dispatch();
        run(3000);
    }
    // A change that did not happen must not be reported as complete.
    EXPECT_TRUE(reported.empty());
}

TEST_F(GameLaunchTest, EachScreenShownIsReportedAndTheWheelScreenLocksTheTopBar) {
    std::vector<std::string> reported;
    get<ls::ScreenChangeComplete>()->add(
        [&](const std::string& name) { reported.push_back(name); });
    auto screens = get<LobbyScreenModel>();
    const auto& header = area->headerContainer();
    ASSERT_TRUE(header);
    // Counts the factory's calls: the wheel screen is shown twice below but built once.
    int builds = 0;
    area->registerScreen("Wheel Of Fortune", [&builds] {
        ++builds;
        return std::make_shared<display::Sprite>();
    });

    screens->showScreen("Wheel Of Fortune");
    run(1000);
    EXPECT_FALSE(area->gridIsCurrent());
    // Only the top bar is locked here; the area around it still takes touches, so the wheel can be
    // used.
    EXPECT_FALSE(header->touchable());
    EXPECT_TRUE(area->touchable());
    screens->showScreen("Game Settings");
    run(1000);
    EXPECT_TRUE(header->touchable()) << "any other screen gives the top bar back";
    screens->showScreen("Wheel Of Fortune");
    run(1000);
    EXPECT_EQ(builds, 1) << "a screen once built is kept";
    screens->showScreen("Lobby");
    run(1000);
    // One report for each change, in the order shown, including the second visit to the kept
    // screen and the return to the grid.
    EXPECT_EQ(reported, (std::vector<std::string>{"Wheel Of Fortune", "Game Settings",
                                                  "Wheel Of Fortune", "Lobby"}));
}

}  // namespace
