// The lobby's shop inside the sample game, with a stand-in store: the screen switch and its
// swipes, and what the UI root does with a chosen pack while the lobby's store answers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vuvizodizav/slots/SlotOverlayRig.hpp"
#include "vuvizodizav/slots/intern/IKeyDownService.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/vo/ScreenNameVO.hpp"
#include "vuvizodizav/slots/intern/service/TouchGestureService.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/view/ICreditsMenu.hpp"

namespace {

namespace mdl = vuvizodizav::slots::intern::model;
namespace sig = vuvizodizav::slots::intern::signal;

// Plays the shop on both sides: as a Quad it can be placed on the display, as an ICreditsMenu it
// gives the game its two signals. Tests dispatch chosen and close themselves, which reaches the
// listeners even while the quad is untouchable.
class StandInShop : public platform::display::Quad,
                    public vuvizodizav::slots::intern::view::ICreditsMenu {
  public:
    StandInShop() : Quad(600.f, 400.f, 0xFFFFFF) {}
    platform::signals::Signal<std::string>& productChosenSignal() override { return chosen; }
    platform::signals::Signal<>& closeClickedSignal() override { return close; }
    platform::signals::Signal<std::string> chosen;
    platform::signals::Signal<> close;
};

class InGameShop : public slots_test::SlotOverlayGame {
  protected:
    // The base's SetUp() brings up the game, so the store is handed over before it runs. Member
    // initializers come before this body, so shop already exists.
    InGameShop() { store = shop; }
    void SetUp() override {
        SlotOverlayGame::SetUp();
        // Without a game there is nothing to subscribe to.
        if (!game)
            return;
        // The store's answer is dispatched inside the start signal, so it has arrived by the time
        // chosen.dispatch() returns. With answer empty the start stays unanswered.
        conns.push_back(get<sig::InitPurchaseServiceProductInsideGame>()->add([this] {
            ++storeStarts;
            if (answer)
                get<sig::PurchaseServiceProcessInGameFinished>()->dispatch(*answer);
        }));
        conns.push_back(get<sig::PurchaseProductInsideGame>()->add(
            [this](const std::string& p) { bought.push_back(p); }));
        conns.push_back(get<sig::spin::ReadyToSpin>()->add([this] { ++readyToSpin; }));
    }
    void screen(const char* name) {
        get<sig::menu::ScreenActive>()->dispatch(std::make_shared<mdl::vo::ScreenNameVO>(name));
        // Lets the screen change run out before the test looks at the shop.
        pump.advance(1000);
    }
    bool open() { return root->creditsMenuActive(); }

    std::shared_ptr<StandInShop> shop = std::make_shared<StandInShop>();
    std::optional<bool> answer;
    int storeStarts = 0, readyToSpin = 0;
    std::vector<std::string> bought;
    // Declared last so that it is destroyed first: the callbacks write to the counters and to
    // bought.
    std::vector<platform::signals::ScopedConnection> conns;
};

TEST_F(InGameShop, TheShopScreenTurnsTheSwipesOffAndTheGameScreenOnWhateverTheSwitch) {
    auto gestures =
        std::dynamic_pointer_cast<vuvizodizav::slots::intern::service::TouchGestureService>(
            get<vuvizodizav::slots::intern::IKeyDownService>());
    ASSERT_TRUE(gestures);
    get<mdl::GameSettingsModel>()->setGestures(false);
    screen("CreditsMenu");
    EXPECT_TRUE(open());
    EXPECT_FALSE(gestures->listening());
    EXPECT_TRUE(shop->touchable());
    screen("CreditsMenu");
    EXPECT_TRUE(open()) << "announced again, it stays open";
    shop->close.dispatch();
    pump.advance(1000);
    EXPECT_FALSE(open());
    // Listening again although the gestures setting was turned off above: leaving the shop does
    // not depend on that switch.
    EXPECT_TRUE(gestures->listening());
    EXPECT_FALSE(shop->touchable());
    EXPECT_EQ(get<mdl::ScreenModel>()->activeScreen(), std::optional<std::string>("Game"));
    screen("Game");
    EXPECT_FALSE(open()) << "a closed shop stays closed";
    shop->chosen.dispatch("consumable.1");
    EXPECT_EQ(0, storeStarts) << "no choice is heard while the shop is closed";
}

TEST_F(InGameShop, APackChosenBeforeTheStoreIsReadyIsBoughtOnlyWhenItIs) {
    screen("CreditsMenu");
    answer = false;
    shop->chosen.dispatch("consumable.2");
    EXPECT_EQ(1, storeStarts);
    EXPECT_TRUE(bought.empty()) << "not ready: nothing bought";
    EXPECT_TRUE(shop->touchable());
    EXPECT_FLOAT_EQ(1, shop->alpha());

    answer = true;
    shop->chosen.dispatch("consumable.4");
    EXPECT_EQ(2, storeStarts) << "the next tap starts the store again";
    // consumable.2 is missing: a choice made while the store was not ready is dropped, not kept
    // for the next start.
    EXPECT_EQ(std::vector<std::string>{"consumable.4"}, bought);
    EXPECT_FALSE(shop->touchable());
    EXPECT_FLOAT_EQ(0.7f, shop->alpha());

    shop->chosen.dispatch("consumable.5");
    EXPECT_EQ(2, storeStarts) << "a ready store is not started again";
    // The choice goes through although the shop is untouchable: that flag holds back touches on
    // the display, not a signal dispatched by hand.
    EXPECT_EQ(2u, bought.size());
}

TEST_F(InGameShop, APurchaseWithCreditsClosesTheShopAndAddsThemLaterOneWithoutKeepsItOpen) {
    auto credits = get<mdl::credits::CreditModel>();
    const double before = credits->credits();
    screen("CreditsMenu");
    answer = true;
    shop->chosen.dispatch("consumable.1");
    const int ready = readyToSpin;
    // None of these may add credits: zero, a negative amount, and NaN, which compares false with
    // every number and so would slip past a test such as amount <= 0. The shop stays open and
    // touchable for another try.
    for (double nothing : {0.0, -5.0, std::nan("")}) {
        get<sig::PurchaseProcessInGameFinished>()->dispatch(nothing);
        pump.advance(1000);
        EXPECT_TRUE(open());
        EXPECT_TRUE(shop->touchable());
        EXPECT_EQ(before, credits->credits());
    }
    shop->chosen.dispatch("consumable.1");
    get<sig::PurchaseProcessInGameFinished>()->dispatch(6000);
    // At 600 the screen is Game again but the credits are unchanged; at 800 they are in. The
    // addition has to fall between the two.
    pump.advance(600);
    EXPECT_EQ(before, credits->credits()) << "the credits follow the closing shop";
    EXPECT_EQ(get<mdl::ScreenModel>()->activeScreen(), std::optional<std::string>("Game"));
    pump.advance(200);
    EXPECT_EQ(before + 6000, credits->credits());
    // The count was taken before the three empty results, so this also shows that none of them
    // sent ReadyToSpin.
    EXPECT_EQ(ready + 1, readyToSpin);
    pump.advance(1000);
    EXPECT_FALSE(open());
    EXPECT_FALSE(shop->touchable());
}

}  // namespace
