// The UI root's stacking, the credit store's slide and the won counter's moves, on the manual
// clock.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"
#include "vuvizodizav/slots/intern/view/counter/Counters.hpp"
#include "vuvizodizav/slots/intern/view/notification/NewLevelNotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/NotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/PromoCodeNotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/WinningNotificationView.hpp"

namespace {

namespace display = platform::display;
using vuvizodizav::slots::intern::view::UIContainer;
using vuvizodizav::slots::intern::view::counter::CreditsCounter;
using vuvizodizav::slots::intern::view::counter::WonCounter;

// The manual clock is declared first, so it is in place before any view is created and is still
// there when the last one is destroyed.
struct UIRoot : ::testing::Test {
    support::ManualTime time{1'000'000};
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(1136.f, 640.f);
    std::shared_ptr<UIContainer> root = std::make_shared<UIContainer>();
    std::shared_ptr<CreditsCounter> credits = std::make_shared<CreditsCounter>();
    std::shared_ptr<WonCounter> won = std::make_shared<WonCounter>();
    std::shared_ptr<display::Quad> store = std::make_shared<display::Quad>(400.f, 300.f);

    // The counters get different x values on purpose, so that a position taken over from one to
    // the other can be told from one left alone.
    UIRoot() {
        stage->addChild(root);
        root->setContextView(1136, 640);
        credits->setX(30);
        credits->setY(20);
        won->setX(700);
    }
    // Sixty steps of 17 ms make 1020 ms, so a "second" runs slightly over and a tween of exactly
    // one second has ended by then.
    void seconds(double s) {
        for (int i = 0; i < int(s * 60); ++i)
            time.advance(17);
    }
    // The store is handed over transparent and invisible, so whatever the opening test sees of it
    // later was brought about by the root.
    void handOver() {
        store->setAlpha(0);
        store->setVisible(false);
        root->setCreditsContainer(store);
    }
};

// The root has to wait for the second counter, whichever it is, and must then reach the same
// stacking and positions both ways.
TEST_F(UIRoot, TheCountersGoOnTogetherInEitherOrder) {
    for (bool creditsFirst : {true, false}) {
        auto r = std::make_shared<UIContainer>();
        auto c = std::make_shared<CreditsCounter>();
        auto w = std::make_shared<WonCounter>();
        c->setX(30);
        if (creditsFirst)
            r->setCreditsCounter(c);
        else
            r->setWonCounter(w);
        EXPECT_EQ(0, r->numChildren()) << "one alone is not shown";
        if (creditsFirst)
            r->setWonCounter(w);
        else
            r->setCreditsCounter(c);
        ASSERT_EQ(2, r->numChildren());
        EXPECT_EQ(w, r->getChildAt(0)) << "the credits are drawn over the win";
        EXPECT_EQ(c, r->getChildAt(1));
        // The win takes over the x of the credits, 30, and stays transparent until winnings are
        // shown.
        EXPECT_EQ(30, w->x());
        EXPECT_EQ(0, w->alpha());
    }
}

TEST_F(UIRoot, TheCreditStoreIsCentredDimmedAndSlidesInAndOut) {
    handOver();
    // Then the overlays, hidden and centred by their pivots.
    // From the bottom: dimming, store, promo code, win, dialog, level-up.
    ASSERT_EQ(6, root->numChildren());
    auto dim = root->turnOffLightsBackground();
    EXPECT_EQ(dim, root->getChildAt(0));
    EXPECT_EQ(store, root->getChildAt(1));
    EXPECT_EQ(root->promoCodeNotificationView(), root->getChildAt(2));
    EXPECT_EQ(root->winningNotificationView(), root->getChildAt(3));
    auto dialog = root->notificationView();
    EXPECT_EQ(dialog, root->getChildAt(4));
    EXPECT_EQ(root->newLevelNotificationView(), root->getChildAt(5));
    EXPECT_FALSE(dialog->visible());
    // The overlays stand on the middle of the 1136 by 640 stage, 568 and 320, and their pivot at
    // half their width centres them there.
    EXPECT_EQ(568, dialog->x());
    EXPECT_EQ(320, dialog->y());
    EXPECT_FLOAT_EQ(dialog->width() / 2, dialog->pivotX());
    EXPECT_EQ(1136, dim->width());
    EXPECT_EQ(640, dim->height());
    EXPECT_FALSE(dim->visible());
    // The store is placed by its corner instead: (1136 - 400) / 2 is 368 and (640 - 300) / 2 is
    // 170.
    EXPECT_EQ(368, store->x());
    EXPECT_EQ(170, store->y());

    // The same call opens and closes the store. The active flag is set at once on opening, before
    // any time has passed.
    root->tweenME();
    EXPECT_TRUE(root->creditsMenuActive());
    seconds(1);
    EXPECT_FLOAT_EQ(UIContainer::TURN_OFF_LIGHTS_MAX_ALPHA, dim->alpha());
    EXPECT_EQ(1, store->alpha());
    EXPECT_TRUE(store->visible());
    EXPECT_FLOAT_EQ(368, store->x());

    root->tweenME();
    seconds(1);
    EXPECT_FALSE(root->creditsMenuActive());
    EXPECT_FALSE(store->visible());
    EXPECT_FALSE(dim->visible());
    EXPECT_EQ(368, store->x()) << "back at its place after the slide out";

    // Twice in quick succession: closed again.
    root->tweenME();
    seconds(0.1);
    root->tweenME();
    seconds(1);
    EXPECT_FALSE(root->creditsMenuActive());
    EXPECT_FALSE(store->visible());
    EXPECT_EQ(368, store->x());

    // Takes the store off the root without destroying it; the fixture's own pointer keeps it
    // alive.
    root->removeCreditsContainer();
    EXPECT_EQ(nullptr, store->parent()) << "the lobby keeps its view";
}

TEST_F(UIRoot, TheWinPopsUpUnderTheCreditsAndFliesIntoThem) {
    root->setCreditsCounter(credits);
    root->setWonCounter(won);
    root->showWinnings();
    // The win is placed from the credits' current height, 3 below their lower edge, so the figures
    // do not overlap.
    EXPECT_EQ(credits->y() + credits->height() + 3, won->y());
    EXPECT_EQ(1, won->alpha());
    // Long enough for the pop-up to settle, after which the counter must be back at its natural
    // size.
    seconds(1.2);
    EXPECT_FLOAT_EQ(1, won->scaleX());

    // Stopped about half a second in, while the win is still below the credits, so the finish that
    // follows has a running tween to end.
    root->tweenWinning(2);
    seconds(0.5);
    EXPECT_GT(won->y(), credits->y()) << "on its way";
    // Ending early must give the same result as arriving: the win at the credits' y and fully
    // transparent, without moving the clock.
    root->finishCounterTween();
    EXPECT_EQ(credits->y(), won->y());
    EXPECT_EQ(0, won->alpha());
    root->finishCounterTween();  // nothing runs: nothing happens
    EXPECT_EQ(0, won->alpha());
}

}  // namespace
