// What the lobby tells a running game, against the loopback server on the manual clock: a game
// level a spin crossed, a promo code's credits and the device's connection, each shown by the
// game's overlay or dialog and paid once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/SlotPlay.hpp"
#include "kx7/zorvek/session/InGameLobbyFixture.hpp"
#include "vuvizodizav/slots/intern/view/notification/NewLevelNotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/NotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/PromoCodeNotificationView.hpp"

namespace {

using namespace lobbytest::shop;

class InGameNoticesRoadTest : public InGameLobbyFixture {
  protected:
    // Game 44 is the one launchGame starts. With one step left to the next level, a single spin
    // crosses it, and a promo code is worth 2500 here, the figure the promo test checks against.
    devserver::LobbyActionOptions lobbyOptions() const override {
        devserver::LobbyActionOptions options;
        options.games.push_back({"44", "Sample"});
        options.gameLevelLeft = 1;
        options.promoCodeCredits = 2500;
        return options;
    }
    bool panelOn() { return root()->getChildByName("SlotsMenu")->touchable(); }
    // The server's own record, converted to double so that it compares directly with gameCredits.
    // The tests set the two side by side to see when a payment reaches the game.
    double serverBalance() { return double(lobby().credits(user()->serverUserId())); }
    // Scripts one losing spin, so that the meter drops by exactly the bet and anything the server
    // adds beyond that is the level's payment. Call it before the spin it is meant for.
    void scriptLoss() {
        devserver::ScriptedSpin lost;
        lost.trigger = "lose";
        devserver::findSlotPlayState(server)->script(lost);
    }
};

TEST_F(InGameNoticesRoadTest, ALevelCrossedByASpinShowsOnceTheReelsRestAndPaysOnItsClose) {
    enterLobby();
    launchGame();
    auto level = root()->newLevelNotificationView();
    ASSERT_TRUE(level);
    const double before = gameCredits();
    scriptLoss();
    auto record = gameIn().getInstance<mdl::spin::SpinResponseVO>();
    gameIn().getInstance<gsig::spin::RequestSpin>()->dispatch();
    // The gate: the level-up the lobby collected shows only on reels at rest.
    bool shownWhileSpinning = false;
    ASSERT_TRUE(pump_.within(30'000, [&] {
        // The flag is sticky and is sampled before the visibility is returned, so a notice that
        // appears on moving reels is still recorded in the very pass that ends the wait.
        shownWhileSpinning = shownWhileSpinning || (level->visible() && reels() != "IDLE");
        return level->visible();
    }));
    EXPECT_FALSE(shownWhileSpinning);
    EXPECT_EQ(reels(), "IDLE");
    EXPECT_FALSE(panelOn());
    const double bet = before - gameCredits();
    EXPECT_GT(bet, 0);
    // The bet is read off the meter and the payment off the server. With 1000 before, a bet of 20
    // and a level worth 500, the meter shows 980 and the server 1480, so paid is 1480 - 980 = 500.
    // The meter must stay at 980 until the close and then reach 1480.
    const double paid = serverBalance() - (before - bet);
    EXPECT_GT(paid, 0) << "the server paid the level";
    EXPECT_EQ(gameCredits(), before - bet) << "paid on the close, not before";

    pump_.advance(3000);
    tapInGame(*level->getChildByName("closeButton"));
    ASSERT_TRUE(pump_.within(3000, [&] { return !level->visible(); }));
    pump_.advance(2000);
    EXPECT_EQ(gameCredits(), before - bet + paid);
    EXPECT_EQ(gameCredits(), serverBalance());
    EXPECT_TRUE(panelOn());
    scriptLoss();
    playASpin();
    // Leaves five more seconds for a second notice to turn up before its absence is checked.
    pump_.advance(5000);
    EXPECT_FALSE(level->visible()) << "the level is crossed once";
    EXPECT_EQ(gameCredits(), serverBalance());
}

TEST_F(InGameNoticesRoadTest, APromoLinkDuringAGameCelebratesAndAddsItsCreditsOnce) {
    enterLobby();
    launchGame();
    auto promo = root()->promoCodeNotificationView();
    ASSERT_TRUE(promo);
    const double before = gameCredits();
    // The qualified name is needed because the fixture's root() method hides this member.
    lobbytest::LobbyContextFixture::root->invoked.dispatch({"brenvolt://promo?code=10K"});
    ASSERT_TRUE(pump_.within(10'000, [&] { return promo->visible(); }));
    // The server has paid by the time the celebration shows, while the meter waits for the close.
    // Since before comes from the meter, this also requires that meter and server agreed at the
    // start.
    EXPECT_EQ(serverBalance(), before + 2500);
    EXPECT_EQ(gameCredits(), before);
    pump_.advance(3000);
    tapInGame(*promo->getChildByName("closeButton"));
    ASSERT_TRUE(pump_.within(3000, [&] { return !promo->visible(); }));
    pump_.advance(2000);
    EXPECT_EQ(gameCredits(), before + 2500);
    EXPECT_TRUE(panelOn());

    // The same code again is the server's to refuse: nothing more is added.
    lobbytest::LobbyContextFixture::root->invoked.dispatch({"brenvolt://promo?code=10K"});
    pump_.advance(5000);
    // Both outcomes are accepted, an overlay or none. One that shows is closed first, because
    // closing is what adds credits to the meter, and only then are the balances compared.
    if (promo->visible()) {
        tapInGame(*promo->getChildByName("closeButton"));
        pump_.advance(3000);
    }
    EXPECT_EQ(gameCredits(), before + 2500);
    EXPECT_EQ(serverBalance(), before + 2500);
}

TEST_F(InGameNoticesRoadTest, ALostConnectionShowsTheDialogUntilTheConnectionIsBack) {
    enterLobby();
    // The lobby's notice texts, as its asset pack brings them.
    nlohmann::json texts;
    texts["noInternetConnection"] = {
        {"en-GB", "Your device has currently\nno internet connection.\n"}};
    texts["internetConnectionOk"] = {{"en-GB", "Connected"}};
    // Added before the launch, so the texts are in the lobby's assets by the time the game's
    // dialog needs them.
    get<platform::display::AssetManager>()->addObject("notificationMessages", texts);
    launchGame();
    auto dialog = root()->notificationView();
    ASSERT_TRUE(dialog);
    network->setState({false, false});
    ASSERT_TRUE(pump_.within(3000, [&] { return dialog->active(); }));
    EXPECT_EQ(dialog->notificationType(), "noInternetConnection");
    EXPECT_EQ(dialog->header(), "Your device has currently\nno internet connection.\n");
    EXPECT_FALSE(panelOn());
    ASSERT_TRUE(dialog->notificationButton());
    EXPECT_EQ(dialog->notificationButton()->label(), "Try to reconnect");

    // Still offline: the check finds no connection and says so again.
    pump_.advance(1000);
    tapInGame(*dialog->notificationButton());
    ASSERT_TRUE(pump_.within(3000, [&] { return dialog->active(); }));
    EXPECT_EQ(dialog->notificationType(), "noInternetConnection");

    // The lobby tells the connection back: the dialog goes.
    network->setState({true, true});
    // Nothing is tapped this time: the change of network state alone has to take the dialog down.
    ASSERT_TRUE(pump_.within(2000, [&] { return !dialog->active(); }));
    EXPECT_TRUE(panelOn()) << "the connection is back, so is the panel";
    // A full spin shows that the game can reach the server and play again, beyond the panel being
    // touchable.
    playASpin();
}

}  // namespace
