// The wheel win, the friends bonus and the friends' statistics, in the whole lobby context
// logged in as a guest against the loopback server on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/LobbyActions.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/session/GuestLobbyFixture.hpp"

namespace {

namespace ls = kx7::zorvek::lobbyCore::signal;
namespace lsv = kx7::zorvek::lobbyCore::service;
using kx7::zorvek::lobbyCore::model::BonusTimeModel;
using kx7::zorvek::lobbyCore::model::CreditsModel;
using kx7::zorvek::lobbyCore::model::LobbyScreenModel;
using kx7::zorvek::lobbyCore::model::UserModel;

// The helpers read the loopback server's own state, so a test can hold the server's books against
// what the client's models and signals report.
class WheelAndFriendsBonusRoadTest : public lobbytest::GuestLobbyFixture {
  protected:
    // The id is found through the session token in the client's UserModel, so this and
    // serverCredits() make sense only after logInAsGuest().
    std::string userId() {
        auto& state = devserver::lobbyState(server);
        return state.userIdOf(get<UserModel>()->uToken());
    }
    std::int64_t serverCredits() { return devserver::lobbyState(server).credits(userId()); }
    // Counts over the server's whole request log, so a test that wants to show nothing was sent
    // compares two readings.
    std::size_t sent(const std::string& action) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) {
            n += r.actionType == action ? 1 : 0;
        }
        return n;
    }
};

TEST_F(WheelAndFriendsBonusRoadTest, AWheelWinIsKeptCappedToThePrizeTableAndCountedUp) {
    logInAsGuest();
    // One entry per count-up, so the size tells how many wins came through and back() gives the
    // newest balance.
    std::vector<double> countedUp;
    get<ls::TweenWinningsSignal>()->add([&](double balance) { countedUp.push_back(balance); });
    const std::int64_t before = serverCredits();

    // A win is accepted only when the server holds the wheel as due; with time remaining it is
    // refused, as the next test shows. The time is therefore set to 0 again before the second win.
    devserver::lobbyState(server).setWheelRemainingTime(0);
    get<ls::UpdateWheelOfFortuneTimer>()->dispatch(
        std::make_shared<ls::vo::WheelOfFortuneVO>(false, true, 36000));
    ASSERT_TRUE(pumpUntil([&] { return !countedUp.empty(); }));
    EXPECT_EQ(serverCredits(), before + 36000);
    EXPECT_EQ(countedUp.back(), double(before + 36000)) << "the server's new balance";

    // A win past the highest sector times the best multiplier (3 at level 7) is cut down.
    devserver::lobbyState(server).setWheelRemainingTime(0);
    // The cap of 108000 is 3 times a highest sector of 36000, so the two wins together add 144000
    // and not a billion.
    get<ls::UpdateWheelOfFortuneTimer>()->dispatch(
        std::make_shared<ls::vo::WheelOfFortuneVO>(false, true, 1e9));
    ASSERT_TRUE(pumpUntil([&] { return countedUp.size() == 2; }));
    EXPECT_EQ(serverCredits(), before + 36000 + 108000);

    // A win that is no number of 0 or more is never sent.
    const auto wins = sent("WheelOfFortune");
    // Called on the service directly, past the signal. NaN needs its own case because every
    // ordered comparison with it is false, so a plain "less than 0" test would let it through.
    get<lsv::IWheelOfFortuneUpdateService>()->saveWheelOfFortuneWin(-5);
    get<lsv::IWheelOfFortuneUpdateService>()->saveWheelOfFortuneWin(std::nan(""));
    // A second on the manual clock gives a wrongly sent request time to reach the server's log
    // before the counts are compared.
    pump_.advance(1000);
    EXPECT_EQ(sent("WheelOfFortune"), wins);
}

TEST_F(WheelAndFriendsBonusRoadTest, AWinOnAWheelNotDueIsRefusedAndTheLobbyCarriesOn) {
    logInAsGuest();
    std::vector<std::string> errors;
    get<ls::ServiceErrorCodeSignal>()->add(
        [&](const std::shared_ptr<ls::vo::HandleErrorCodeVO>& e) {
            errors.push_back(e->sourceName() + " " + e->errorCode());
        });
    int countedUp = 0, logins = 0;
    get<ls::TweenWinningsSignal>()->add([&](double) { ++countedUp; });
    get<ls::InitiateLogin>()->add([&] { ++logins; });
    const std::int64_t before = serverCredits();
    // The client's own figure is kept as well, since a refused win must change neither the
    // server's balance nor the one on show.
    const double shown = get<CreditsModel>()->credits();

    get<LobbyScreenModel>()->showScreen("Lobby");
    // The wheel is made the active screen after the lobby, so the final check for "Lobby" proves a
    // real change of screen.
    get<LobbyScreenModel>()->showScreen("Wheel Of Fortune");
    // Spun on another device: the day's wheel is no longer due.
    devserver::lobbyState(server).setWheelRemainingTime(3600);
    get<ls::UpdateWheelOfFortuneTimer>()->dispatch(
        std::make_shared<ls::vo::WheelOfFortuneVO>(false, true, 36000));
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    // Two more seconds after the first error let a late count-up, a second error or a new login
    // show itself before the checks for none.
    pump_.advance(2000);
    EXPECT_EQ(errors, std::vector<std::string>{"WheelOfFortuneUpdateService 80000"});
    EXPECT_EQ(serverCredits(), before);
    EXPECT_EQ(get<CreditsModel>()->credits(), shown);
    EXPECT_EQ(countedUp, 0) << "nothing to count up";
    EXPECT_EQ(logins, 0) << "the session stays";

    // The wheel's slide-out still leaves to the grid.
    get<ls::RouletteActionTriggered>()->dispatch(
        std::make_shared<kx7::zorvek::lobbyCore::model::vo::RouletteActionVO>(
            "EndAnimationFinished"));
    pump_.advance(100);
    EXPECT_EQ(get<LobbyScreenModel>()->screenActive(), "Lobby");
}

TEST_F(WheelAndFriendsBonusRoadTest, AFriendsBonusIsPaidWhenDueAndARefusedOneShowsNoCredits) {
    logInAsGuest();
    devserver::lobbyState(server).setFriendsBonusRemainingTime(0);
    // The two counters part the outcomes: a paid bonus raises both, a refused one only refreshed,
    // and an error reply leaves refreshed as it was.
    int shown = 0, refreshed = 0;
    get<ls::UpdateCreditsFromFacebookFriends>()->add([&] { ++shown; });
    get<ls::WheelOfFortuneCreditsUpdated>()->add([&] { ++refreshed; });
    auto bonus = get<lsv::IFacebookFriendsBonusUpdateService>();

    bonus->collectFacebookFriendsBonus(3);
    ASSERT_TRUE(pumpUntil([&] { return refreshed == 1; }));
    // An argument of 3 pays 3000, so 1000 for each; the refused 5 below must leave this 3000 in
    // place.
    EXPECT_EQ(get<UserModel>()->fbBonusCredits(), 3000);
    EXPECT_EQ(shown, 1);

    // Not due again: the server says no; the counter is not shown the last bonus again.
    bonus->collectFacebookFriendsBonus(5);
    ASSERT_TRUE(pumpUntil([&] { return refreshed == 2; }));
    EXPECT_EQ(get<UserModel>()->fbBonusCredits(), 3000);
    EXPECT_EQ(shown, 1);

    // An error reply is kept for the friends notice.
    devserver::lobbyState(server).failNext("FacebookFriendsBonus", "30999");
    bonus->collectFacebookFriendsBonus(5);
    // The wait is on the stored reply, because refreshed does not move on an error. The reply may
    // still be absent, hence the null check first.
    ASSERT_TRUE(pumpUntil([&] {
        const auto& vo = get<BonusTimeModel>()->facebookFriendsBonusVO();
        return vo && vo->error();
    }));
    EXPECT_EQ(get<BonusTimeModel>()->facebookFriendsBonusVO()->errorCode(), "30999");
    EXPECT_EQ(refreshed, 2);
}

TEST_F(WheelAndFriendsBonusRoadTest, TheFriendsStatisticsReplaceTheStoredList) {
    logInAsGuest();
    int updated = 0;
    get<ls::FacebookFriendsStatisticsUpdated>()->add([&] { ++updated; });
    // The empty entry between the commas yields no friend: two ids give a list of two.
    get<lsv::IGetFacebookFriendStatisticsService>()->requestUserFriendsStatistics("f1,,f2");
    ASSERT_TRUE(pumpUntil([&] { return updated == 1; }));
    const auto& list = get<UserModel>()->facebookFriendsStatistics();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id(), "f1");
    EXPECT_TRUE(list[0]->online());
    EXPECT_EQ(list[1]->highestWin(), "2.000");
    EXPECT_FALSE(list[1]->online()) << "20 minutes since its last play";
    EXPECT_TRUE(get<UserModel>()->hasFacebookUserDataUpdated());

    // An empty request is still answered, and its empty result replaces the two stored friends
    // instead of leaving them.
    get<lsv::IGetFacebookFriendStatisticsService>()->requestUserFriendsStatistics("");
    ASSERT_TRUE(pumpUntil([&] { return updated == 2; }));
    EXPECT_TRUE(get<UserModel>()->facebookFriendsStatistics().empty());
}

}  // namespace
