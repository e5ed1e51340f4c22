// Creating a slot game from the lobby and following it to its end.
#include <gtest/gtest.h>

#include "kx7/zorvek/lobbyCore/model/AssetModel.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
using platform::inject::Context;

// Holds one context per test with the user and asset models in it. The emergency codes and the
// exit signal go into the single list `events`, so a test can check their order as well as their
// presence.
class AssetModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes before the mappings, so that what an earlier test left cached is not read when the
        // models are created.
        platform::runtime::LocalStore::resetCacheForTests();
        framework_test::clearFramework();
        auto& in = context->injector();
        in.mapValue(std::make_shared<platform::scene3d::GpuContextProxy>(painter, 64, 64));
        // Mapped as singletons because the listeners below must sit on the same objects the asset
        // model works with; on instances of their own they would hear nothing.
        in.mapSingleton<model::UserModel>();
        in.mapSingleton<model::AssetModel>();
        in.mapSingleton<signal::GameExited>();
        in.mapSingleton<signal::SWFLoaded>();
        in.mapSingleton<signal::AssetsLoaded>();
        context->initialize();
        user = in.getInstance<model::UserModel>();
        assets = in.getInstance<model::AssetModel>();
        user->exitGameEmergency.add([this](const std::string& code) { events.push_back(code); });
        in.getInstance<signal::GameExited>()->add([this] { events.push_back("exited"); });
    }
    void TearDown() override {
        // A test may leave its game running, as the settings test does with game "6", and the
        // game's context has ours as parent, so the game goes first. An ended game is still
        // returned by currentGame(), so destroyGame() can run here a second time on the same game.
        if (assets->currentGame()) {
            assets->currentGame()->destroyGame();
        }
        context->destroy();
        framework_test::clearFramework();
    }
    // The settings are the same for each launch, so differences between two games come from the id
    // and from what the user model holds for it.
    void launch(const std::string& id) {
        assets->createNewSlotsGame(
            id, nullptr, {0},
            std::make_shared<model::vo::GameSettingsVO>(true, false, true, false));
    }

    // Members are destroyed in reverse order, so the clock and the painter outlive the context,
    // whose proxy was built on the painter.
    support::ManualTime time;
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<Context> context = Context::create();
    std::shared_ptr<model::UserModel> user;
    std::shared_ptr<model::AssetModel> assets;
    std::vector<std::string> events;
};

TEST_F(AssetModelTest, StartSettingsComeFromTheStoredPreferenceAndBetLimits) {
    user->setUToken("ut-1");
    // The 900 is what comes back as maxBet(), not the 7500 beside it.
    user->setGameLevelBetSettingsByGame("15", 0, 7500, 900);
    user->setUserGamePreferencesAfterGame("15", {{"gameId", "15"}, {"bet", 40}, {"lines", "20"}});
    launch("15");
    auto game = assets->currentGame();
    EXPECT_EQ(game->slotsModel()->gameInstanceID(), "15");
    EXPECT_EQ(game->slotsModel()->uToken(), "ut-1");
    EXPECT_EQ(game->slotsModel()->maxBet(), 900);
    EXPECT_EQ(game->gameSettingsModel()->playerBet(), 40);
    EXPECT_EQ(game->gameSettingsModel()->playerLine(), "20");
    EXPECT_TRUE(game->gameSettingsModel()->bgMusic());
    EXPECT_FALSE(game->gameSettingsModel()->soundFx());
    EXPECT_EQ(game->initialVolume(), 0.0);
    EXPECT_EQ(game->context()->parent(), context) << "the game's context falls back to ours";
    game->destroyGame();

    // Nothing was stored under "6", so the limits of "15" must not leak into it: the maximum bet
    // is the default 200, the bet is 0 and there is no line choice.
    launch("6");
    EXPECT_EQ(assets->currentGame()->slotsModel()->maxBet(), 200);
    EXPECT_EQ(assets->currentGame()->gameSettingsModel()->playerBet(), 0);
    EXPECT_FALSE(assets->currentGame()->gameSettingsModel()->playerLine());
}

// Ends after the interface came up are shown with the game started against the server.
TEST_F(AssetModelTest, AGameThatEndsBeforeItsInterfaceCameUpIsReportedAsFailed) {
    struct Case {
        const char* name;
        const char* emergency;  // none: the game ends by itself
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"emergency before the interface came up", "0", {"0", "1", "exited"}},
        {"start failed", nullptr, {"1", "exited"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        launch("15");
        // Raised after the launch, so that finding both lowered below shows that they do not
        // outlast the game.
        user->setNewGameLevel(true);
        user->setNewPlayerLevel(true);
        if (c.emergency) {
            user->exitGameEmergency.dispatch(c.emergency);
        } else {
            assets->currentGame()->destroyGame();
        }
        // The test does not send the "1" itself. It comes back on the same exitGameEmergency
        // signal, as the report of a failed start, and "exited" follows it.
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(user->newGameLevel());
        EXPECT_FALSE(user->newPlayerLevel());
        EXPECT_TRUE(assets->currentGame()->destroyed()) << "the ended game stays readable";
        // After the end an emergency exit reaches no game.
        events.clear();
        // A game still listening would add its own entries after this code; a list with just
        // "60509" shows that the ended one has let go of the signal.
        user->exitGameEmergency.dispatch("60509");
        EXPECT_EQ(events, std::vector<std::string>{"60509"});
    }
}

}  // namespace
