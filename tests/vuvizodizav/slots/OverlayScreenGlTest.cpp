// The celebration overlays drawn for real on Mesa from the lobby's sample art, over the dimmed
// sample game; the shots are kept beside the build's assets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/gpu/Pixels.hpp"
#include "support/OffscreenGpu.hpp"
#include "vuvizodizav/slots/SlotOverlayRig.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/BigWinningVO.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/notification/NewLevelNotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/PromoCodeNotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/WinningNotificationView.hpp"
#include "vuvizodizav/vo/NewLevelVO.hpp"
#include "vuvizodizav/vo/PromoCodeNotificationVO.hpp"

namespace {

using support::OffscreenGpu;
namespace mdl = vuvizodizav::slots::intern::model;
namespace sig = vuvizodizav::slots::intern::signal;

// Adds to the drawn game a colour count over the middle of the screen. A celebration is recognised
// by how much of its own colour is found there, not by comparing whole pictures.
class OverlayScreen : public slots_test::DrawnOnMesa<> {
  protected:
    // How many pixels of the middle of the screen pass the test.
    template <class F>
    int middle(const platform::gpu::Pixels& px, F&& test) {
        // The box is 440 by 300 pixels around the centre of a 1024 by 768 screen, at (512, 384).
        // Every second pixel is read both ways, so 220 by 150 gives 33,000 samples. The limit of
        // 3000 used below is therefore about a tenth of the samples, not of the pixels.
        int n = 0;
        for (int y = 234; y < 534; y += 2)
            for (int x = 292; x < 732; x += 2) {
                const auto c = OffscreenGpu::at(px, x, y);
                n += test(int(c.r), int(c.g), int(c.b)) ? 1 : 0;
            }
        return n;
    }
};

TEST_F(OverlayScreen, EachCelebrationIsDrawnInItsColoursOverTheDimmedGame) {
    REQUIRE_GPU(gpu);
    auto mobile = get<mdl::ISlotsModelIOS>();
    const auto before = shot("overlay-0-game.png");
    // A point left of the sampled box, taken before any overlay opens. It is the measure both for
    // the dimming and for its being gone at the end.
    const auto corner = OffscreenGpu::at(before, 30, 300);

    // The big win's gold band, then the huge win's purple.
    for (const char* kind : {"big", "huge"}) {
        SCOPED_TRACE(kind);
        // Sent straight to the overlay without a spin, so the amount and the kind are the test's
        // own choice.
        get<sig::winLine::ShowWinningAnimationSignal>()->dispatch(
            std::make_shared<mdl::credits::BigWinningVO>("1.200.000", kind));
        // Late enough for the amount to have counted up, and before the overlay would close by
        // itself.
        pump.advance(4500);
        const auto px = shot(std::string("overlay-") + kind + "-win.png");
        const bool big = std::string(kind) == "big";
        // The two colour tests cannot both pass: gold needs blue below 70, purple needs it above
        // 100. A pixel of (200, 150, 30) counts as gold, one of (150, 60, 160) as purple.
        EXPECT_GT(middle(px,
                         [&](int r, int g, int b) {
                             return big ? r > 150 && g > 80 && b < 70 && r > g
                                        : r > 120 && b > 100 && g < 90;
                         }),
                  3000);
        const auto dimmed = OffscreenGpu::at(px, 30, 300);
        // Less than a third of the light may be left: a point that summed to 300 before must now
        // be below 100.
        EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (corner.r + corner.g + corner.b) / 3)
            << "the game behind is dimmed";
        EXPECT_EQ("1.200.000", root->winningNotificationView()->amountText()->text());
        root->winningNotificationView()->closeNotification.dispatch();
        // The overlay must be gone before the next one is drawn, or its colours would be counted
        // in the next shot.
        pump.advance(600);
    }

    // A game level-up's green, then the promo code's orange.
    mobile->setNewLevelVO(std::make_shared<vuvizodizav::vo::NewLevelVO>(
        "Bonus\nCredits", "1.000", "Level\nBonus", "500", "", "", "7", false, true, 1000));
    pump.advance(4000);
    auto px = shot("overlay-level-up.png");
    // Green has to lead red by more than 40 and blue by more than 20, so grey and white pixels do
    // not count.
    EXPECT_GT(middle(px, [](int r, int g, int b) { return g > r + 40 && g > b + 20; }), 3000);
    root->newLevelNotificationView()->closeNotification.dispatch();
    pump.advance(600);

    mobile->setNewPromoCodeVO(std::make_shared<vuvizodizav::vo::PromoCodeNotificationVO>(
        "5.000", "", "promoCodeInfoValid", "promoCode"));
    pump.advance(4000);
    px = shot("overlay-promo-code.png");
    // Many gold pixels of the big win would pass this test as well, (200, 150, 30) for one, so it
    // tells the promo code from the game behind and relies on the earlier overlays being closed.
    EXPECT_GT(middle(px, [](int r, int g, int b) { return r > 120 && g > 40 && g < r && b < 50; }),
              3000);
    root->promoCodeNotificationView()->closeNotification.dispatch();
    pump.advance(600);
    const auto after = shot("overlay-5-closed.png");
    // A difference of up to 12 is let through, so the point need not match the first shot exactly.
    EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(after, 30, 300), corner, 12))
        << "the dimming is gone";
}

}  // namespace
