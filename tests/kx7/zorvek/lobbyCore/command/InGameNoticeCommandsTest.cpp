// The notices a running game asks the lobby for by key, and the network state told inside a
// game: the whole lobby context on the fake network.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "platform/display/AssetManager.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"

namespace {

namespace gs = vuvizodizav::slots::intern::signal;
using kx7::zorvek::lobbyCore::model::UserModel;
using Notice = std::shared_ptr<gs::vo::InGameNotificationMessageVO>;

// Runs against the full lobby configuration and collects the notices sent to the game, so the
// tests compare a request key with the notice that comes back.
class InGameNoticeCommandsTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        // Has to come before the get() calls below, which need the context.
        start();
        nlohmann::json texts;
        for (const char* key :
             {"noInternetConnection", "internetConnectionOk", "betHintOnLevelZero",
              "betHintOnLevelZeroAndPlayerZero", "internetConnectionOkServerDown"}) {
            // The English text is derived from its key, so the expected text can be computed. The
            // Spanish one differs from it, so a notice in the wrong language would fail the
            // comparison.
            texts[key] = {{"en-GB", std::string(key) + " text"}, {"es-ES", "es"}};
        }
        get<platform::display::AssetManager>()->addObject("notificationMessages", texts);
        get<gs::NotificationInsideTheGameInfo>()->add(
            [this](const Notice& n) { notices.push_back(n); });
    }
    std::vector<Notice> notices;
};

// The requested key need not be the answered one. For the bet hints the levels decide: player 0
// with game 0 gives betHintOnLevelZeroAndPlayerZero, player 3 with game 0 gives
// betHintOnLevelZero, and game level 2 gives no notice, whichever hint was asked for.
TEST_F(InGameNoticeCommandsTest, EachKeyIsAnsweredByThePlayersLevelsAndWhetherAGameRuns) {
    struct Case {
        const char* key;
        bool playing;
        int playerLevel;
        int gameLevel;       // -1: no game level known
        const char* answer;  // "" for none
        bool showButton, showClose;
    } cases[] = {
        {"noInternetConnection", false, 3, -1, "noInternetConnection", true, false},
        {"internetConnectionOk", false, 3, -1, "", false, false},
        {"internetConnectionOk", true, 3, 2, "internetConnectionOk", true, false},
        {"internetConnectionOkServerDown", true, 3, 2, "internetConnectionOkServerDown", true,
         false},
        {"betHintOnLevelZero", true, 0, 0, "betHintOnLevelZeroAndPlayerZero", false, true},
        {"betHintOnLevelZeroAndPlayerZero", true, 3, 0, "betHintOnLevelZero", false, true},
        {"betHintOnLevelZero", true, 3, 2, "", false, false},
        {"betHintOnLevelZero", true, 3, -1, "", false, false},
        {"somethingElse", true, 0, 0, "", false, false},
    };
    auto user = get<UserModel>();
    for (const Case& c : cases) {
        notices.clear();
        // The cases share one user model, so all three values are set each time; otherwise a case
        // would inherit them from the one before.
        user->setIsUserPlaying(c.playing);
        user->setPlayerLevel(c.playerLevel);
        // A null level means unknown, which is not the same as level 0: with player level 3, game
        // level 0 brings a hint and -1 brings none.
        user->setCurrentGameLevelVO(
            c.gameLevel < 0
                ? nullptr
                : std::make_shared<kx7::zorvek::lobbyCore::model::vo::CurrentGameLevelVO>(
                      c.gameLevel, "14"));
        get<gs::ShowNotificationInsideTheGame>()->dispatch(c.key);
        // Adds the key and the playing state to failure messages, since the checks are the same
        // lines for all cases.
        SCOPED_TRACE(std::string(c.key) + (c.playing ? " playing" : " in the lobby"));
        if (*c.answer == '\0') {
            EXPECT_TRUE(notices.empty());
            continue;
        }
        // An ASSERT, because the lines below index the first notice.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0]->notificationJSONKey(), c.answer);
        EXPECT_EQ(notices[0]->notificationText(), std::string(c.answer) + " text");
        EXPECT_EQ(notices[0]->showButton(), c.showButton);
        EXPECT_EQ(notices[0]->showCloseButton(), c.showClose);
    }
}

// Loses and regains the network while a game runs, then repeats the connection request from the
// lobby.
TEST_F(InGameNoticeCommandsTest, TheNetworkLostAndBackInsideAGameIsToldAndCheckedAgain) {
    auto user = get<UserModel>();
    user->setIsUserPlaying(true);
    network->setState({false, false});
    // Not an exact count: a state change may bring more than one notice, and the last one is what
    // the player is left with.
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back()->notificationJSONKey(), "noInternetConnection");
    EXPECT_FALSE(notices.back()->isConnected());

    // The notice's button asks again: a fresh count, told at once.
    notices.clear();
    // Taken just before the request, because the state change above may already have caused
    // refreshes.
    const int counted = network->refreshCalls;
    get<gs::CheckConnectionInsideGame>()->dispatch();
    EXPECT_GT(network->refreshCalls, counted);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_FALSE(notices[0]->isConnected());

    // Only the first of the two flags is set, and that is enough to count as connected.
    network->setState({true, false});
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back()->notificationJSONKey(), "internetConnectionOk");
    EXPECT_TRUE(notices.back()->isConnected());

    // In the lobby the same request does nothing.
    user->setIsUserPlaying(false);
    notices.clear();
    // Compared for equality this time: outside a game the request must not even refresh the
    // network state.
    const int before = network->refreshCalls;
    get<gs::CheckConnectionInsideGame>()->dispatch();
    EXPECT_EQ(network->refreshCalls, before);
    EXPECT_TRUE(notices.empty());
}

}  // namespace
