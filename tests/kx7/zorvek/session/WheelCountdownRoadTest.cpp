// The daily wheel's countdown around a game: the whole lobby context logged in as a guest against
// the loopback server, on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/Actions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/session/GuestLobbyFixture.hpp"
#include "platform/native/SocialNetwork.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace {

namespace ls = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::BonusTimeModel;
using kx7::zorvek::lobbyCore::model::LobbyScreenModel;
using kx7::zorvek::lobbyCore::model::UserModel;

class WheelCountdownRoadTest : public lobbytest::GuestLobbyFixture {
  protected:
    std::size_t playerInfoRequests() const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) {
            n += r.actionType == "GetPlayerInfo" ? 1 : 0;
        }
        return n;
    }
    // What the content mediator asks for when a game is left.
    void leaveGame() {
        get<UserModel>()->setIsUserPlaying(false);
        get<ls::UpdateWheelOfFortuneTimer>()->dispatch(
            std::make_shared<ls::vo::WheelOfFortuneVO>(true, false));
    }
};

TEST_F(WheelCountdownRoadTest, AWheelDueDuringAGameOpensOnlyAfterTheReturnAsksAgain) {
    logInAsGuest();
    auto screens = get<LobbyScreenModel>();
    auto bonus = get<BonusTimeModel>();
    EXPECT_GT(bonus->WOFRemainingTime(), 3590) << "the server's hour, counting";
    EXPECT_TRUE(screens->dailySpinUsed());
    screens->setContextInitialized(true);
    std::vector<std::string> categories;
    get<ls::MenuCategorySelected>()->add(
        [&](const std::shared_ptr<kx7::zorvek::mobileMenu::MenuCategoryVO>& category) {
            categories.push_back(category->category());
        });

    // The wait ends while a game runs: the spin is free again, the wheel stays shut.
    devserver::lobbyState(server).setWheelRemainingTime(0);
    get<UserModel>()->setIsUserPlaying(true);
    get<ls::UpdateWheelOfFortuneTimer>()->dispatch(
        std::make_shared<ls::vo::WheelOfFortuneVO>(true, false));
    ASSERT_TRUE(pumpUntil([&] { return !screens->dailySpinUsed(); }));
    pump_.advance(5000);
    EXPECT_TRUE(categories.empty());

    // Back in the lobby the time is asked for again; its 0 opens the wheel within a tick and
    // 1.5 s.
    const auto asked = playerInfoRequests();
    leaveGame();
    ASSERT_TRUE(pumpUntil([&] { return playerInfoRequests() > asked; }));
    EXPECT_TRUE(pump_.within(2600, [&] { return !categories.empty(); }));
    EXPECT_EQ(categories, std::vector<std::string>{"cat3"});
    pump_.advance(5000);
    EXPECT_EQ(categories.size(), 1u) << "a reached countdown opens the wheel once";
}

TEST_F(WheelCountdownRoadTest, AReturnWithTheWheelStillWaitingCountsOnAndOpensNothing) {
    logInAsGuest();
    get<LobbyScreenModel>()->setContextInitialized(true);
    int opened = 0;
    get<ls::ActivateWheelOfFortuneScreenSignal>()->add([&] { ++opened; });
    pump_.advance(10000);
    devserver::lobbyState(server).setWheelRemainingTime(4);
    const auto asked = playerInfoRequests();
    leaveGame();
    ASSERT_TRUE(pumpUntil([&] { return playerInfoRequests() > asked; }));
    ASSERT_TRUE(pumpUntil([&] { return get<BonusTimeModel>()->WOFRemainingTime() == 4; }));
    // Counted from its own arrival, not from the first value's.
    pump_.advance(2500);
    EXPECT_TRUE(get<LobbyScreenModel>()->dailySpinUsed());
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(pump_.within(4000, [&] { return opened == 1; }));
    EXPECT_FALSE(get<LobbyScreenModel>()->dailySpinUsed());
}

}  // namespace
