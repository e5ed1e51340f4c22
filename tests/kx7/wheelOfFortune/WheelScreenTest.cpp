// The wheel screen in the lobby context on the manual clock: shown by the content area, spun by
// a drag, its rules deciding the prize, the coin game from level 5, the win reported once and
// the screen closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/wheelOfFortune/Command/MultiplierBonusGameCommand.hpp"
#include "kx7/wheelOfFortune/Signal/WheelSignals.hpp"
#include "kx7/wheelOfFortune/Views/Coin.hpp"
#include "kx7/wheelOfFortune/Views/MultiplierBonusGameContainer.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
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
namespace wof = kx7::wheelOfFortune;
using kx7::zorvek::lobbyCore::model::BonusTimeModel;
using kx7::zorvek::lobbyCore::model::LobbyScreenModel;
using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::model::vo::RouletteActionVO;
using kx7::zorvek::lobbyCore::model::vo::ShowScreenVO;
using kx7::zorvek::lobbyCore::view::MainContentContainer;
using Phase = display::TouchPhase;

// The fields of one wheel timer update, copied out when the signal fires. The defaulted comparison
// lets a test compare the whole list of updates at once.
struct Sent {
    bool requestUpdate, dailySpinUsed;
    double amountWon;
    bool operator==(const Sent&) const = default;
};

// Runs the wheel inside the lobby context: models ask for screens, the content area shows them,
// and the signals that leave are recorded in sent, actions and settledPrizes.
class WheelScreenTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        start();
        rig.buildLayer(context, *painter);
        get<UserModel>()->setFirstCallReceived(true);
        get<BonusTimeModel>()->setWheelOfFortuneDeltaInfo(3600);
        atlas = lobbytest::lobbyTestAtlas(*painter);
        get<display::AssetManager>()->addTextureAtlas("sprites", atlas);
        lobbytest::addWheelAssets(*painter, *get<display::AssetManager>());
        auto coins = std::make_shared<display::TextureAtlas>(
            display::Texture::fromPixels(*painter, platform::gpu::Pixels(64, 64)));
        // The four coin frames share one region of the same picture, as these tests need the names
        // to exist and not the looks.
        for (int i = 0; i < 4; ++i) {
            coins->addRegion(std::string(wof::Views::Coin::FRAMES) + std::to_string(i),
                             {0, 0, 60, 60});
        }
        get<display::AssetManager>()->addTextureAtlas("coinTexture", coins);
        area = std::make_shared<MainContentContainer>();
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(area);
        // Sent only after the area is on the layer, so that the area is there to receive the
        // atlas.
        get<ls::TextureAtlasCreated>()->dispatch(atlas);
        get<LobbyScreenModel>()->showScreen("Lobby");
        run(3000);
        // The recorders are added after the lobby has been shown, so the lists start empty and
        // hold only what a test itself causes.
        get<ls::UpdateWheelOfFortuneTimer>()->add(
            [this](const std::shared_ptr<ls::vo::WheelOfFortuneVO>& w) {
                sent.push_back({w->requestUpdate(), w->dailySpinUsed(), w->amountWon()});
            });
        get<ls::RouletteActionTriggered>()->add([this](const std::shared_ptr<RouletteActionVO>& a) {
            actions.push_back(a->action());
            // Only this action's prize is kept, which makes settledPrizes the list of final
            // amounts, after any coin game.
            if (a->action() == "EndAnimationStarted") {
                settledPrizes.push_back(a->prize());
            }
        });
    }
    // Time moves in whole 16 ms frames and is rounded up: run(3000) takes 188 frames, 3008 ms. The
    // clock goes first, so the layer sees the new time in its frame.
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time_.advance(16);
            layer->advance();
        }
    }
    // The level is set before the screen is asked for, as it decides whether the coin game joins
    // the wheel. The used flag is cleared because a used spin makes the request fall back to the
    // lobby. A failed assertion in here only leaves this helper, not the calling test.
    void openWheel(int level) {
        get<UserModel>()->setPlayerLevel(level);
        get<LobbyScreenModel>()->setDailySpinUsed(false);
        get<LobbyScreenModel>()->showScreen("Wheel Of Fortune");
        ASSERT_TRUE(area->wheel());
        ASSERT_EQ(area->currentScreen(), area->wheel());
        run(2600);
        ASSERT_TRUE(area->wheel()->animatedIn());
    }
    // A fast downward drag on the wheel's right-hand part, then the coast to its stop.
    void spin() {
        layer->injectTouch(1, Phase::BEGAN, 700, 200);
        for (int i = 1; i <= 12; ++i) {
            run(16);
            layer->injectTouch(1, Phase::MOVED, 700, 200 + 30.f * i);
        }
        run(16);
        layer->injectTouch(1, Phase::ENDED, 700, 560);
        ASSERT_TRUE(area->wheel()->hasPassedMinimumRPM());
        // Bounded by two minutes of manual time, so a wheel that never stops ends in the failure
        // below.
        for (int t = 0; t < 120000 && !area->wheel()->spinIsFinished(); t += 16) {
            run(16);
        }
        ASSERT_TRUE(area->wheel()->spinIsFinished());
    }

    support::LobbyStageRig rig;
    // A reference to the rig's own pointer, which is why rig has to be declared first. It sees the
    // layer that buildLayer creates later in SetUp.
    std::shared_ptr<display::Layer>& layer = rig.layer;
    std::shared_ptr<display::TextureAtlas> atlas;
    std::shared_ptr<MainContentContainer> area;
    std::vector<Sent> sent;
    std::vector<std::string> actions;
    std::vector<double> settledPrizes;
};

TEST_F(WheelScreenTest, BelowLevelFiveTheTablePrizeIsSettledAtTheStopAndSentOnce) {
    openWheel(4);
    EXPECT_FALSE(area->headerContainer()->touchable()) << "the top bar waits for the wheel";
    EXPECT_TRUE(area->touchable());
    spin();
    const double prize = area->wheel()->prize();
    const int sector = wof::Views::QuilloWheelOfFortune::calculateCurrentWheelSector(
        area->wheel()->wheelRotationDegrees());
    EXPECT_EQ(prize, MainContentContainer::wheelPrizes()[std::size_t(sector)]);
    // Already settled when spin() returns: without a coin game nothing is waited for between the
    // stop and the win.
    EXPECT_EQ(settledPrizes, std::vector<double>{prize});
    EXPECT_EQ(sent, (std::vector<Sent>{{false, true, prize}}));
    EXPECT_TRUE(get<LobbyScreenModel>()->dailySpinUsed());
    EXPECT_FALSE(area->wheel()->multiplierBonusGame()->parent()) << "no coin game";

    // Twelve seconds later the wheel slides out and the lobby is told once.
    run(11900);
    // The 11900 ms come to 744 frames, 11904 ms, just short of the 12 seconds. The 1500 ms that
    // follow cover the rest and the slide-out.
    EXPECT_TRUE(std::count(actions.begin(), actions.end(), "EndAnimationFinished") == 0);
    run(1500);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "EndAnimationFinished"), 1);
}

TEST_F(WheelScreenTest, ALogoTapAfterTheStopClosesAtOnceAndASecondSpinThatDayPaysNothing) {
    openWheel(3);
    spin();
    // Kept now, since the wheel is opened and spun again before this amount is compared.
    const double prize = area->wheel()->prize();
    // A tap on the logo's area ends the screen without the 12 s wait.
    layer->injectTouch(1, Phase::BEGAN, 200, 300);
    run(16);
    layer->injectTouch(1, Phase::ENDED, 200, 300);
    run(1200);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "EndAnimationFinished"), 1);
    // Goes past the 12 seconds of the timed close, so a close that was still pending would show up
    // as a second "EndAnimationFinished".
    run(13000);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "EndAnimationFinished"), 1)
        << "the pending close was cancelled";

    // A second spin on the same day is refused: the request shows the lobby instead.
    get<LobbyScreenModel>()->showScreen("Lobby");
    run(1000);
    // Asked for directly and not through openWheel, which would clear the used flag and allow the
    // spin.
    get<LobbyScreenModel>()->showScreen("Wheel Of Fortune");
    run(1000);
    EXPECT_TRUE(area->gridIsCurrent());
    EXPECT_TRUE(area->headerContainer()->touchable());

    // A day's spin used while the wheel is open (another device) pays no second win either.
    openWheel(3);
    // Set after the wheel is open, so the request itself has passed and only the settling of the
    // win can notice it.
    get<LobbyScreenModel>()->setDailySpinUsed(true);
    spin();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Sent{false, true, prize}));
    EXPECT_FALSE(sent[1].dailySpinUsed) << "no second win is sent";
    // Instead of a win, the second message asks for an update.
    EXPECT_TRUE(sent[1].requestUpdate);
}

TEST_F(WheelScreenTest, FromLevelFiveTheChosenCoinMultipliesThePrize) {
    // Level 12 lies between the steps at 10 and 15, so it gets the list for 10.
    openWheel(12);  // multipliers 2, 3 and 3
    const auto& panel = area->wheel()->multiplierBonusGame();
    ASSERT_EQ(panel->parent(), area->wheel().get());
    ASSERT_EQ(panel->coins().size(), 3u);
    spin();
    const double base = area->wheel()->prize();
    // The wheel has stopped and its prize is known, but the coin can still change the amount, so
    // nothing may be sent yet.
    EXPECT_TRUE(sent.empty()) << "settled only after the coin game";
    EXPECT_FALSE(area->wheel()->touchEnabled());
    run(3100);
    ASSERT_TRUE(panel->active());
    EXPECT_EQ(panel->bottomText(), "Please select a coin");
    const auto coin = panel->coins()[1];
    // Read before the tap, as the expected amount is worked out from it. The deal is random, so
    // either multiplier of the list has to be accepted.
    const int m = coin->multiplier();
    EXPECT_TRUE(m == 2 || m == 3) << m;
    // Calls the coin's handler directly, so the test does not depend on where the coin lies on the
    // screen.
    coin->tapped();
    for (const auto& c : panel->coins()) {
        EXPECT_FALSE(c->touchable()) << "one tap disables every coin";
    }
    run(5000);
    const std::string amount = [&] {
        // Rebuilds the shown amount by hand, with a dot before the last three digits: 7000 times 3
        // is 21000 and reads "21.000". One dot is enough for four to six digits.
        const std::string digits = std::to_string(static_cast<long long>(base) * m);
        return digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
    }();
    EXPECT_EQ(panel->bottomText(), "GREAT WIN:    " + amount + " CREDITS");
    run(8000);
    EXPECT_FALSE(panel->parent()) << "the first close request hides the panel";
    // The settled and the sent amount are both the multiplied one, and each appears once, so the
    // plain table prize was not sent beforehand.
    EXPECT_EQ(settledPrizes, std::vector<double>{base * m});
    EXPECT_EQ(sent, (std::vector<Sent>{{false, true, base * m}}));
    EXPECT_TRUE(area->wheel()->touchEnabled());
}

TEST_F(WheelScreenTest, ASoundsSettingChangeSwitchesThePegClicksAtOnce) {
    openWheel(1);
    auto settings = get<kx7::zorvek::lobbyCore::model::AppSettingsModel>();
    // Read instead of assumed, so the test holds for either default.
    const bool on = settings->lobbySoundsEnabled();
    EXPECT_EQ(area->wheel()->playSounds(), on);
    settings->setLobbySoundsEnabled(!on);
    // No frame is run in between, so the wheel must follow the setting within the call itself.
    EXPECT_EQ(area->wheel()->playSounds(), settings->lobbySoundsEnabled());
}

TEST(CoinDeal, LevelsGiveTheirMultipliersAndTheDealFavoursTheMiddle) {
    using kx7::zorvek::lobbyCore::model::FreeCreditsModel;
    struct Case {
        int level;
        std::vector<int> list;
    };
    // The rows sit on the edges where the list changes: 9 still has the lowest list, and 10, 15
    // and 20 each start a new one.
    for (const Case& c : {Case{0, {2, 2, 3}}, Case{9, {2, 2, 3}}, Case{10, {2, 3, 3}},
                          Case{15, {2, 3, 4}}, Case{20, {3, 3, 4}}}) {
        EXPECT_EQ(FreeCreditsModel::jubileeMultiplier(c.level), c.list) << c.level;
    }
    using wof::Command::MultiplierBonusGameCommand;
    // Replaces the random source with fixed numbers, used in turn and starting over when they run
    // out, so more draws than numbers do no harm.
    const auto dealWith = [](std::vector<double> rs) {
        std::size_t i = 0;
        return MultiplierBonusGameCommand::deal({2, 2, 3}, [&] { return rs[i++ % rs.size()]; });
    };
    // r x (remaining - 1) rounded, halves up.
    EXPECT_EQ(dealWith({0.0, 0.0, 0.0}), (std::vector<int>{2, 2, 3}));
    // With three left, 0.75 x 2 = 1.5 rounds to 2 and takes the 3 from the end. The two 2s that
    // remain follow in order.
    EXPECT_EQ(dealWith({0.75, 0.0, 0.0}), (std::vector<int>{3, 2, 2}));
    // 0.25 x 2 = 0.5 rounds up to 1 and takes the middle 2. Then 0.5 x 1 rounds up to 1 and takes
    // the 3, which leaves the first 2 for the end.
    EXPECT_EQ(dealWith({0.25, 0.5, 0.0}), (std::vector<int>{2, 3, 2}));
    // Just below both halves: 0.48 and 0.49 round down to 0, so the order stays. On the first draw
    // the middle coin thus owns 0.25 up to 0.75, half of the range, and each outer one a quarter.
    EXPECT_EQ(dealWith({0.24, 0.49, 0.0}), (std::vector<int>{2, 2, 3}));
}

}  // namespace
