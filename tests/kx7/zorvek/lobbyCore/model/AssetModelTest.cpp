// Creating a slot game from the lobby and following it to its end.
#include <gtest/gtest.h>

#include "kx7/zorvek/lobbyCore/model/AssetModel.hpp"
#include "platform/inject/Context.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
using platform::inject::Context;

class AssetModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::runtime::LocalStore::resetCacheForTests();
        auto& in = context->injector();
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
    void TearDown() override { context->destroy(); }
    void launch(const std::string& id) {
        assets->createNewSlotsGame(
            id, nullptr, {0},
            std::make_shared<model::vo::GameSettingsVO>(true, false, true, false));
    }

    std::shared_ptr<Context> context = Context::create();
    std::shared_ptr<model::UserModel> user;
    std::shared_ptr<model::AssetModel> assets;
    std::vector<std::string> events;
};

TEST_F(AssetModelTest, StartSettingsComeFromTheStoredPreferenceAndBetLimits) {
    user->setUToken("ut-1");
    user->setGameLevelBetSettingsByGame("15", 0, 7500, 900);
    user->setUserGamePreferencesAfterGame("15", {{"gameId", "15"}, {"bet", 40}, {"lines", "20"}});
    launch("15");
    const auto& game = assets->currentGame();
    EXPECT_EQ(game->gameId(), "15");
    EXPECT_EQ(game->uToken(), "ut-1");
    EXPECT_FALSE(game->suffix());
    EXPECT_EQ(game->settings()->maxBet(), 900);
    EXPECT_EQ(game->settings()->playerBet(), 40);
    EXPECT_EQ(game->settings()->playerLine(), "20");
    EXPECT_TRUE(game->settings()->backgroundMusic());
    EXPECT_EQ(game->initialVolume(), 0.0);

    launch("6");
    EXPECT_EQ(assets->currentGame()->settings()->maxBet(), 200);
    EXPECT_FALSE(assets->currentGame()->settings()->playerBet());
    EXPECT_FALSE(assets->currentGame()->settings()->playerLine());
}

TEST_F(AssetModelTest, HowAGameEnds) {
    struct Case {
        const char* name;
        bool interfaceUp;
        const char* emergency;  // none: the game ends by itself
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"normal end", true, nullptr, {"exited"}},
        {"emergency exit", true, "10071", {"10071", "exited"}},
        {"emergency before the interface came up", false, "0", {"0", "1", "exited"}},
        {"start failed", false, nullptr, {"1", "exited"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        launch("15");
        user->setNewGameLevel(true);
        user->setNewPlayerLevel(true);
        if (c.interfaceUp) {
            assets->currentGame()->setInterfaceReady();
        }
        if (c.emergency) {
            user->exitGameEmergency.dispatch(c.emergency);
        } else {
            assets->currentGame()->destroyGame();
        }
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(user->newGameLevel());
        EXPECT_FALSE(user->newPlayerLevel());
        EXPECT_TRUE(assets->currentGame()->destroyed()) << "the ended game stays readable";
        // After the end an emergency exit reaches no game.
        events.clear();
        user->exitGameEmergency.dispatch("60509");
        EXPECT_EQ(events, std::vector<std::string>{"60509"});
    }
}

}  // namespace
