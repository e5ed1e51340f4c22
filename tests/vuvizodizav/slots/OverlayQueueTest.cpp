// The celebration overlays of the sample game against the loopback server: when each opens,
// what it blocks and what its close leads to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vuvizodizav/slots/SlotOverlayRig.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/BigWinningVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/notification/NewLevelNotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/PromoCodeNotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/WinningNotificationView.hpp"
#include "vuvizodizav/vo/NewLevelVO.hpp"
#include "vuvizodizav/vo/PromoCodeNotificationVO.hpp"

namespace {

namespace mdl = vuvizodizav::slots::intern::model;
namespace sig = vuvizodizav::slots::intern::signal;
using vuvizodizav::slotreels::api::impl::ReelsManager;
using Field = mdl::spin::SpinResponseVO::Field;

// Fixture for the overlay tests. It adds to the shared game rig a reading of the menu panel and a
// way to play one spin through to its end, so that a test can go on from reels that stand still.
class Overlays : public slots_test::SlotOverlayGame {
  protected:
    // Usable here means touchable: an open overlay blocks the panel by taking its touches, and the
    // panel need not be hidden for that.
    bool panelOn() { return root->getChildByName("SlotsMenu")->touchable(); }
    // Plays one spin in two waits: first for the server's stops, then for the reels to come to
    // rest on them. A failed ASSERT returns from this helper and not from the test that called it,
    // and it needs the helper to return void.
    void spinToRest() {
        auto record = get<mdl::spin::SpinResponseVO>();
        // The record still holds the last spin's stops. Left in place, they would end the first
        // wait at once, before this spin had its answer.
        record->assign(Field::stops, "");
        get<sig::spin::RequestSpin>()->dispatch();
        ASSERT_TRUE(pump.until([&] { return !record->text(Field::stops).empty(); }));
        ASSERT_TRUE(
            pump.within(20'000, [&] { return get<ReelsManager>()->reelState() == "IDLE"; }));
    }
};

// Plays the same big win twice. The first round follows the overlay from opening to closing by
// itself, with the flags it raises and drops; the second shows that nothing from the first round
// keeps the sound or the overlay from coming again.
TEST_F(Overlays, ABigWinShowsItsOverlayClosesItselfAndLaterWinsAskForTheirSoundsAgain) {
    auto win = root->winningNotificationView();
    auto lines = get<mdl::winLine::WinLinesModel>();
    auto screen = get<mdl::ScreenModel>();
    // The amounts are kept as text, since the overlay's counter has to end on exactly the text
    // that was announced.
    std::vector<std::string> announced;
    int lineSounds = 0;
    auto a = get<sig::winLine::ShowWinningAnimationSignal>()->add(
        [&](const std::shared_ptr<mdl::credits::BigWinningVO>& vo) {
            announced.push_back(vo->maxWinningLineAmount);
        });
    auto s = get<sig::sounds::PlayWinningLinesSound>()->add([&](const auto&) { ++lineSounds; });

    // Five "V" on the middle row: a big win.
    script({"K", "B", "K", "B", "K", "V", "V", "V", "V", "V", "B", "K", "B", "K", "B"});
    spinToRest();
    ASSERT_TRUE(pump.within(5000, [&] { return win->active(); }));
    ASSERT_EQ(1u, announced.size());
    // Both model flags stand for the open overlay: they are up together with it, and must be down
    // again once it has closed, or the panel and later overlays would stay held back.
    EXPECT_TRUE(lines->winningNotificationActive());
    EXPECT_TRUE(screen->newLevelNotificationOn());
    EXPECT_FALSE(panelOn());
    ASSERT_TRUE(win->titleClip()) << "drawn from the BigWin atlas";
    // 4.5 s is enough for the amount to count up, yet 3 s short of the overlay's own close at 7.5
    // s. The next wait of 4 s then reaches to 8.5 s and so takes in the close.
    pump.advance(4500);
    EXPECT_TRUE(win->visible());
    EXPECT_EQ(1, win->alpha());
    EXPECT_TRUE(win->titleClip()->visible());
    EXPECT_EQ(announced[0], win->amountText()->text()) << "counted up to the win";

    // It closes itself 7.5 s after it opened, then fades out.
    ASSERT_TRUE(pump.within(4000, [&] { return !win->active(); }));
    EXPECT_FALSE(win->visible());
    EXPECT_FALSE(win->titleClip()->visible());
    EXPECT_FALSE(lines->winningNotificationActive());
    EXPECT_FALSE(screen->newLevelNotificationOn());
    EXPECT_TRUE(panelOn());

    // The next win's line asks for its sound again, and the overlay shows afresh.
    get<sig::credits::CollectCredits>()->dispatch();
    // The first win gets time to be counted in. The sound count is read after this pause, so
    // sounds still belonging to the first win do not enter the difference checked below.
    pump.advance(8000);
    const int before = lineSounds;
    script({"K", "B", "K", "B", "K", "V", "V", "V", "V", "V", "B", "K", "B", "K", "B"});
    spinToRest();
    ASSERT_TRUE(pump.within(5000, [&] { return win->active(); }));
    EXPECT_EQ(before + 2, lineSounds) << "the line's sound, then the win class's";
    EXPECT_EQ(2u, announced.size());
}

// Arrivals and closes in a row; after each close the credits it paid and whether the panel is
// usable again. "L<amount>": a game level-up and its credits; "P<text>": promo credits as the
// lobby writes them; "W": a big win; "cL", "cP", "cW": that overlay closes.
TEST_F(Overlays, EachOverlayPaysItsOwnCreditsOnceOnItsOwnClose) {
    // A case lists its steps and, for each closing step, one pair: the credits gained since the
    // close before it, and whether the panel is usable then. Arriving overlays add no pair, but
    // credits paid on arrival would show up in the next one.
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::pair<double, bool>> paid;
    };
    // In the second case the first close pays 1000 and leaves the panel blocked, because the
    // level-up of 2000 opens in its place; the second close pays 2000 and frees the panel. In the
    // last case the promo lies on top, so its 5000 come first. The dot in "5.000" parts the
    // thousands. Each case ends with the panel usable, which the next one relies on, as all of
    // them run in the same game.
    const std::vector<Case> cases = {
        {"one level-up", {"L1000", "cL"}, {{1000, true}}},
        {"a second level-up waits for the first",
         {"L1000", "L2000", "cL", "cL"},
         {{1000, false}, {2000, true}}},
        {"a level-up waits for the big win",
         {"W", "L1000", "cW", "cL"},
         {{0, false}, {1000, true}}},
        {"promo credits", {"P5.000", "cP"}, {{5000, true}}},
        {"promo text that is no amount", {"PSorry", "cP"}, {{0, true}}},
        {"a promo over a level-up", {"L1000", "P5.000", "cP", "cL"}, {{5000, false}, {1000, true}}},
    };
    auto credits = get<mdl::credits::CreditModel>();
    auto mobile = get<mdl::ISlotsModelIOS>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<double, bool>> paid;
        // Credits carry over from case to case, so each case measures from the balance it finds.
        double last = credits->credits();
        for (const std::string& step : c.steps) {
            const std::string rest = step.substr(1);
            if (step[0] == 'L') {
                // Level-up amounts are written without dots because atoi stops at the first
                // character that is no digit: "1.000" would give 1.
                const int amount = std::atoi(rest.c_str());
                mobile->setNewLevelVO(std::make_shared<vuvizodizav::vo::NewLevelVO>(
                    "Bonus\nCredits", rest, "Level\nBonus", "500", "", "", "7", false, true,
                    amount));
                // The amount reaches the model twice, in the level-up itself and as credits to
                // pay, and the cases expect it to be paid a single time.
                mobile->setNewLevelCredits(amount);
            } else if (step[0] == 'P') {
                mobile->setNewPromoCodeVO(
                    std::make_shared<vuvizodizav::vo::PromoCodeNotificationVO>(
                        rest, "", "promoCodeInfoValid", "promoCode"));
            } else if (step == "W") {
                // No spin is played here, so the flag that is up during a real big win is raised
                // by hand, before the overlay is asked for.
                get<mdl::winLine::WinLinesModel>()->setWinningNotificationActive(true);
                get<sig::winLine::ShowWinningAnimationSignal>()->dispatch(
                    std::make_shared<mdl::credits::BigWinningVO>("1.000", "big"));
            } else {
                if (step == "cL")
                    root->newLevelNotificationView()->closeNotification.dispatch();
                else if (step == "cP")
                    root->promoCodeNotificationView()->closeNotification.dispatch();
                else
                    root->winningNotificationView()->closeNotification.dispatch();
                // Time for the overlay to go and for one waiting behind it to open, so that the
                // panel is read in its settled state.
                pump.advance(600);
                paid.push_back({credits->credits() - last, panelOn()});
                last = credits->credits();
                continue;
            }
            pump.advance(100);
        }
        EXPECT_EQ(c.paid, paid);
    }
}

// The level-up arrives just after the spin request and has to wait for the reels. None of the
// three scripted rows begins with two equal symbols.
TEST_F(Overlays, ALevelUpWhileTheReelsSpinOpensWhenTheSpinIsOver) {
    auto level = root->newLevelNotificationView();
    auto mobile = get<mdl::ISlotsModelIOS>();
    script({"K", "B", "K", "B", "K", "A", "K", "B", "A", "K", "B", "K", "B", "K", "B"});
    get<sig::spin::RequestSpin>()->dispatch();
    mobile->setNewLevelVO(std::make_shared<vuvizodizav::vo::NewLevelVO>(
        "Bonus\nCredits", "1.000", "Max. Bet", "5.000", " Jubilee\nMultiplier", "x4", "3", true,
        false, 1000));
    pump.advance(100);
    EXPECT_FALSE(level->visible()) << "not while the reels spin";
    ASSERT_TRUE(pump.within(20'000, [&] { return level->visible(); }));
    // Read at the first moment the overlay is seen: the reels must already be at rest by then, not
    // come to rest under it.
    EXPECT_EQ("IDLE", get<ReelsManager>()->reelState());
    EXPECT_FALSE(panelOn());
    pump.advance(4000);
    // A player level: three pairs in the columns at 10, 165 and 320, the level centred.
    EXPECT_FLOAT_EQ(10, level->texts()[0]->x());
    EXPECT_FLOAT_EQ(165, level->texts()[1]->x());
    EXPECT_FLOAT_EQ(320, level->texts()[2]->x());
    // Index 6 follows the six texts of the three pairs and is the level itself, fully faded in by
    // now.
    EXPECT_EQ(1, level->texts()[6]->alpha());
    EXPECT_TRUE(level->loop(true) && level->loop(true)->visible()) << "the player loop runs";
}

}  // namespace
