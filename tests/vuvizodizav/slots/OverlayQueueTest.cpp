// The celebration overlays of the sample game against the loopback server: when each opens,
// what it blocks and what its close leads to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vuvizodizav/slots/SlotOverlayRig.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/BigWinningVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/notification/WinningNotificationView.hpp"

namespace {

namespace mdl = vuvizodizav::slots::intern::model;
namespace sig = vuvizodizav::slots::intern::signal;
using vuvizodizav::slotreels::api::impl::ReelsManager;
using Field = mdl::spin::SpinResponseVO::Field;

class Overlays : public slots_test::SlotOverlayGame {
  protected:
    bool panelOn() { return root->getChildByName("SlotsMenu")->touchable(); }
    void spinToRest() {
        auto record = get<mdl::spin::SpinResponseVO>();
        record->assign(Field::stops, "");
        get<sig::spin::RequestSpin>()->dispatch();
        ASSERT_TRUE(pump.until([&] { return !record->text(Field::stops).empty(); }));
        ASSERT_TRUE(
            pump.within(20'000, [&] { return get<ReelsManager>()->reelState() == "IDLE"; }));
    }
};

TEST_F(Overlays, ABigWinShowsItsOverlayClosesItselfAndLaterWinsAskForTheirSoundsAgain) {
    auto win = root->winningNotificationView();
    auto lines = get<mdl::winLine::WinLinesModel>();
    auto screen = get<mdl::ScreenModel>();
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
    EXPECT_TRUE(lines->winningNotificationActive());
    EXPECT_TRUE(screen->newLevelNotificationOn());
    EXPECT_FALSE(panelOn());
    ASSERT_TRUE(win->titleClip()) << "drawn from the BigWin atlas";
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
    pump.advance(8000);
    const int before = lineSounds;
    script({"K", "B", "K", "B", "K", "V", "V", "V", "V", "V", "B", "K", "B", "K", "B"});
    spinToRest();
    ASSERT_TRUE(pump.within(5000, [&] { return win->active(); }));
    EXPECT_EQ(before + 2, lineSounds) << "the line's sound, then the win class's";
    EXPECT_EQ(2u, announced.size());
}

}  // namespace
