// The credit store's road against the loopback server and the desktop store sandbox: the shop
// opens from the credit meter and closes again, a tapped pack is bought, paid in and counted
// into the balance, a pay-in the server refuses is kept and paid in at the next start, and a
// store that refuses leaves the shop closable; inside a game the credits counter opens the same
// shop, a pack bought there reaches the game's balance and play goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kx7/zorvek/session/InGameLobbyFixture.hpp"

namespace {

using namespace lobbytest::shop;
using StoreRoadTest = ShopLobbyFixture;
using InGamePurchaseRoadTest = InGameLobbyFixture;

// Runs the plain purchase from end to end: the shop is opened and closed once without buying, then
// opened again for a purchase whose result is checked at the server, in the balance and in the
// store.
TEST_F(StoreRoadTest, TheShopOpensClosesAndABoughtPackIsPaidInAndCounted) {
    enterLobby();
    const double before = balance();
    // A positive balance shows that the login has delivered the player's credits. Measured against
    // a zero not yet filled in, the sum checked after the purchase would mean nothing.
    ASSERT_GT(before, 0);

    openShop();
    EXPECT_TRUE(stage->creditsMenuActive());
    EXPECT_TRUE(shop()->visible());
    EXPECT_TRUE(shop()->touchable()) << "the store's state was told at the opening";
    tapClose();
    EXPECT_FALSE(stage->creditsMenuActive());
    EXPECT_FALSE(shop()->visible());
    EXPECT_FALSE(stage->dimmer()->visible()) << "nothing is left over the lobby";

    // The server's catalogue stands on the rows, each row its own pack.
    openShop();
    const auto& products = get<model::ProductsModel>()->products()["products"];
    // Asserted rather than expected, because the lines below index entry 2 and must not run on a
    // shorter list.
    ASSERT_EQ(products.size(), 9u);
    EXPECT_EQ(products[2]["description"], "Pouch");
    EXPECT_EQ(products[2]["price"], "\u20ac 9,99");
    ASSERT_NE(row("consumable.3"), nullptr);

    tap(*row("consumable.3"));
    // The three waits follow the purchase in order: the server accepts the pay-in, the balance
    // grows by the pack's 40000 credits, and the store's purchase is consumed. A run that stops
    // shows by its line which step is missing.
    ASSERT_TRUE(pumpUntil([&] { return lobby().acceptedPayIns() == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return balance() == before + 40000; }));
    ASSERT_TRUE(pumpUntil([&] { return unconsumed() == 0; })) << "consumed once paid in";
    run(100);
    // The server's own account is compared too, so a balance that was only raised on the client
    // would not pass.
    EXPECT_EQ(lobby().credits(user()->serverUserId()), std::int64_t(before) + 40000);
    EXPECT_TRUE(shop()->touchable());
    EXPECT_FLOAT_EQ(shop()->alpha(), 1);
    tapClose();
    EXPECT_FALSE(stage->creditsMenuActive());
}

// The refusal is armed for one pay-in only. The first session therefore ends with a purchase the
// store still holds, and the second session pays it in without any tap on a row.
TEST_F(StoreRoadTest, ARefusedPayInIsKeptAndPaidInAtTheNextStart) {
    enterLobby();
    const double before = balance();
    std::vector<std::string> errors;
    get<ls::ServiceErrorCodeSignal>()->add(
        [&](const std::shared_ptr<ls::vo::HandleErrorCodeVO>& vo) {
            // Sources are collected in a list, so the comparison below checks both that the pay-in
            // service reported the error and that it did so exactly once.
            errors.push_back(vo->sourceName());
        });
    lobby().failNext("InitAndExecutePayIn", "40001");
    openShop();
    tap(*row("consumable.1"));
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    run(200);
    EXPECT_EQ(errors, std::vector<std::string>{"PayInService"});
    // This remaining purchase is what the next start works from; had it been consumed here, the
    // credits could no longer be claimed.
    EXPECT_EQ(unconsumed(), 1u) << "not consumed: nothing is lost";
    EXPECT_EQ(balance(), before);
    EXPECT_TRUE(shop()->touchable()) << "the shop is usable again";
    tapClose();

    leaveLobby();
    enterLobby();
    // No row was tapped since the lobby was entered again, so this first accepted pay-in can only
    // come from the kept purchase. It brings the 6000 credits of consumable.1 on top of the old
    // balance.
    ASSERT_TRUE(pumpUntil([&] { return lobby().acceptedPayIns() == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return unconsumed() == 0; }));
    ASSERT_TRUE(pumpUntil([&] { return balance() == before + 6000; }));
}

// Covers two refusals with the same expected end: a store that is not supported at all, and one
// that sets up and loads its products but then fails to restore.
TEST_F(StoreRoadTest, AStoreThatRefusesLeavesTheShopClosable) {
    const struct {
        const char* name;
        bool supported;
    } cases[] = {{"unsupported", false}, {"not ready", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<native::FakeStoreBilling>();
        store->supported = c.supported;
        // Each case installs a fresh fake before entering the lobby and leaves the lobby at the
        // end, so neither recorded calls nor shop state carry over to the next case.
        native::NativeServices::install(store);
        enterLobby();
        openShop();
        tap(*row("consumable.2"));
        run(100);
        if (c.supported) {
            // The fake answers only what the test sends, so the set-up must have been requested
            // before its events are played.
            ASSERT_EQ(store->setUps.size(), 1u);
            store->send(native::StoreEventType::SetupSucceeded);
            store->send(native::StoreEventType::ProductsLoaded);
            store->send(native::StoreEventType::RestoreFailed);
        }
        run(100);
        EXPECT_TRUE(store->purchases.empty()) << "nothing bought";
        EXPECT_EQ(shop()->shownHeader(), CreditMenuView::STORE_UNAVAILABLE);
        tapClose();
        EXPECT_FALSE(stage->creditsMenuActive());
        EXPECT_FALSE(shop()->visible());
        leaveLobby();
    }
}

// The rows wait for the store, the close does not: a store that never answers the set-up a tap
// started, or the purchase itself, leaves the shop closable, and it opens and closes again.
TEST_F(StoreRoadTest, AStoreThatNeverAnswersLeavesTheShopClosable) {
    const struct {
        const char* name;
        bool readyFirst;
    } cases[] = {{"set-up unanswered", false}, {"purchase unanswered", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<native::FakeStoreBilling>();
        native::NativeServices::install(store);
        enterLobby();
        // With readyFirst the store is brought through set-up, products and restore before the
        // shop opens, so the tap gets as far as a purchase. Without it the tap gets stuck at the
        // set-up and no purchase is recorded.
        if (c.readyFirst) {
            get<ls::InitInAppPurchases>()->dispatch();
            store->send(native::StoreEventType::SetupSucceeded);
            store->send(native::StoreEventType::ProductsLoaded);
            store->send(native::StoreEventType::RestoreSucceeded);
            run(100);
        }
        openShop();
        tap(*row("consumable.2"));
        run(3000);
        EXPECT_EQ(store->purchases.size(), c.readyFirst ? 1u : 0u);
        EXPECT_FLOAT_EQ(shop()->alpha(), 0.7f) << "still waiting";
        // A different row is tapped on purpose: the count must stay at 1 or 0 as before, so the
        // waiting shop neither starts nor queues a second choice.
        tap(*row("consumable.3"));
        EXPECT_EQ(store->purchases.size(), c.readyFirst ? 1u : 0u) << "one purchase at a time";
        tapClose();
        EXPECT_FALSE(stage->creditsMenuActive());
        EXPECT_FALSE(stage->dimmer()->visible());
        // Opening once more shows that closing during the wait left no state behind that blocks
        // the shop.
        openShop();
        EXPECT_TRUE(stage->creditsMenuActive());
        tapClose();
        EXPECT_FALSE(stage->creditsMenuActive());
        leaveLobby();
    }
}

TEST_F(StoreRoadTest, AGamesPurchaseWhileTheStoreIsNotConnectedEndsAtOnceWithNothing) {
    start();
    std::vector<double> finished;
    auto c = get<gsig::PurchaseProcessInGameFinished>()->add(
        [&](double credits) { finished.push_back(credits); });
    get<gsig::PurchaseProductInsideGame>()->dispatch("consumable.1");
    // Nothing is pumped between the dispatch and this check, so the answer has to arrive within
    // the dispatch itself. The list must hold exactly one entry, 0 credits.
    EXPECT_EQ(finished, std::vector<double>{0});
}

TEST_F(InGamePurchaseRoadTest, TheCreditsOpenTheShopAndABoughtPackReachesTheGame) {
    enterLobby();
    launchGame();
    const double before = gameCredits();
    ASSERT_GT(before, 0);

    openShopInGame();
    // A second tap on the counter behind the dimmer does not close it.
    gameIn().getInstance<gsig::menu::ScreenActive>()->dispatch(
        std::make_shared<mdl::vo::ScreenNameVO>("CreditsMenu"));
    // A second of running time, so that a close set off by the signal would have happened before
    // the check.
    pump_.advance(1000);
    EXPECT_TRUE(root()->creditsMenuActive());

    tapInGame(*row("consumable.3"));
    // Checked straight after the tap, before anything is pumped: the lock must not wait for the
    // store's answer.
    EXPECT_FALSE(shop()->touchable()) << "no second choice while the purchase runs";
    ASSERT_TRUE(pumpUntil([&] { return lobby().acceptedPayIns() == 1; }));
    // The shop closes first and the credits follow it.
    ASSERT_TRUE(pump_.within(5000, [&] { return !root()->creditsMenuActive(); }));
    EXPECT_EQ(screen()->activeScreen(), std::optional<std::string>("Game"));
    // Waited for separately from the closing, since the credits arrive after it. The further
    // second below would reveal a second addition.
    ASSERT_TRUE(pump_.within(2000, [&] { return gameCredits() == before + 40000; }));
    pump_.advance(1000);
    EXPECT_EQ(gameCredits(), before + 40000) << "added once";
    EXPECT_EQ(lobby().acceptedPayIns(), 1u) << "one tap, one purchase";
    EXPECT_EQ(lobby().credits(user()->serverUserId()), std::int64_t(before) + 40000);
    // The rows stay locked after the shop has closed.
    EXPECT_FALSE(shop()->touchable());

    playASpin();
}

// Unlike a successful purchase, a refused pay-in must not close the shop: it becomes touchable and
// fully opaque again, and the game's credits stay as they were.
TEST_F(InGamePurchaseRoadTest, ARefusedPurchaseLeavesTheShopUsableAndTheGamePlayable) {
    enterLobby();
    launchGame();
    const double before = gameCredits();
    lobby().failNext("InitAndExecutePayIn", "40001");
    openShopInGame();
    tapInGame(*row("consumable.1"));
    ASSERT_TRUE(pumpUntil([&] { return shop()->touchable(); }));
    pump_.advance(1000);
    EXPECT_TRUE(root()->creditsMenuActive()) << "open for another choice";
    EXPECT_FLOAT_EQ(shop()->alpha(), 1);
    EXPECT_EQ(gameCredits(), before);

    // Counted before closing and compared afterwards, to show that leaving the shop sets off no
    // further pay-in.
    const std::size_t payIns = lobby().acceptedPayIns();
    tapInGame(*shop()->getChildByName("closeButton"));
    pump_.advance(1000);
    EXPECT_FALSE(root()->creditsMenuActive());
    EXPECT_EQ(lobby().acceptedPayIns(), payIns);
    playASpin();
}

TEST_F(InGamePurchaseRoadTest, ACancelledPurchaseAddsNothingAndLeavesTheShopAndTheGameUsable) {
    enterLobby();
    launchGame();
    const double before = gameCredits();
    // Only one purchase is cancelled, so the same row tapped again further down goes through and
    // brings its 15000 credits.
    native::DesktopStoreBilling::cancelNextPurchases(1);
    openShopInGame();
    tapInGame(*row("consumable.2"));
    ASSERT_TRUE(pumpUntil([&] { return shop()->touchable(); }));
    pump_.advance(2000);
    EXPECT_TRUE(root()->creditsMenuActive()) << "open for another choice";
    EXPECT_FLOAT_EQ(shop()->alpha(), 1);
    EXPECT_EQ(gameCredits(), before);
    EXPECT_EQ(lobby().acceptedPayIns(), 0u);
    // A cancelled purchase leaves nothing at the store, in contrast to a refused pay-in, whose
    // purchase is kept for later.
    EXPECT_EQ(unconsumed(), 0u) << "nothing was bought";

    // The next choice is sold.
    tapInGame(*row("consumable.2"));
    ASSERT_TRUE(pumpUntil([&] { return lobby().acceptedPayIns() == 1; }));
    ASSERT_TRUE(pump_.within(5000, [&] { return gameCredits() == before + 15000; }));
    EXPECT_FALSE(root()->creditsMenuActive());
    playASpin();
}

// Leaving the shop and finishing the purchase are independent: the back key closes the view at
// once, while the purchase runs on and its 6000 credits reach the game afterwards.
TEST_F(InGamePurchaseRoadTest, TheBackKeyLeavesTheShopDuringAPurchaseWhichStillPaysOnce) {
    enterLobby();
    launchGame();
    const double before = gameCredits();
    openShopInGame();
    tapInGame(*row("consumable.1"));
    // Confirms that the purchase is still running when the back key is pressed; otherwise the test
    // would only show an ordinary close.
    EXPECT_FALSE(shop()->touchable());
    EXPECT_TRUE(pressBack()) << "the application stays open";
    pump_.advance(1000);
    EXPECT_FALSE(root()->creditsMenuActive());
    EXPECT_EQ(screen()->activeScreen(), std::optional<std::string>("Game"));
    EXPECT_FALSE(shop()->touchable());
    // The purchase goes on to its pay-in: its credits come once, the shop stays closed.
    ASSERT_TRUE(pumpUntil([&] { return lobby().acceptedPayIns() == 1; }));
    ASSERT_TRUE(pump_.within(5000, [&] { return gameCredits() == before + 6000; }));
    pump_.advance(2000);
    EXPECT_EQ(gameCredits(), before + 6000);
    EXPECT_FALSE(root()->creditsMenuActive());
    playASpin();
    // The shop opens again, usable.
    openShopInGame();
    EXPECT_FLOAT_EQ(shop()->alpha(), 1);
}

// The fake store is never sent an event here, so the tap's wait cannot end by itself and the back
// key is the only way out that is tried.
TEST_F(InGamePurchaseRoadTest, TheBackKeyLeavesAShopWaitingForAStoreThatNeverAnswers) {
    auto store = std::make_shared<native::FakeStoreBilling>();
    native::NativeServices::install(store);
    enterLobby();
    launchGame();
    const double before = gameCredits();
    openShopInGame();
    tapInGame(*row("consumable.1"));
    pump_.advance(2000);
    EXPECT_FALSE(shop()->touchable()) << "waiting for the store";
    EXPECT_TRUE(pressBack());
    pump_.advance(1000);
    EXPECT_FALSE(root()->creditsMenuActive());
    EXPECT_EQ(gameCredits(), before);
    playASpin();
    openShopInGame();
    // Full opacity on reopening shows that the unanswered wait does not carry over into the next
    // visit.
    EXPECT_FLOAT_EQ(shop()->alpha(), 1);
}

}  // namespace
