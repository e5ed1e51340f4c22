// The paytable, the symbol tip, a won line's credits and badges and the suggestion drawn for
// real on Mesa in the sample game; the shots are kept beside the build's assets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/NumberFormatter.hpp"
#include "platform/core/Random.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/ObjectContainer3D.hpp"
#include "platform/scene3d/View3D.hpp"
#include "support/OffscreenGpu.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/intern/model/reel/ClickedPositionVO.hpp"
#include "vuvizodizav/slots/SlotOverlayRig.hpp"
#include "vuvizodizav/slots/intern/IKeyDownService.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/info/InfoSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoPages.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoUIContainer.hpp"
#include "vuvizodizav/slots/intern/view/info/TipInfo.hpp"
#include "vuvizodizav/slots/intern/view/menu/SlotsMenu.hpp"
#include "vuvizodizav/slots/intern/view/message/GameMessages.hpp"
#include "vuvizodizav/slots/intern/view/winLine/WinLineViews.hpp"

namespace {

using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;
namespace mdl = vuvizodizav::slots::intern::model;
namespace sig = vuvizodizav::slots::intern::signal;
namespace info = vuvizodizav::slots::intern::view::info;

// Plays the sample game on an offscreen GPU and checks the info screen, the symbol tip, the
// won-line views and the suggestion, both through their objects and by counting pixels near known
// colours in screenshots. Input goes in as key codes, signals or injected touches, and the tests
// then read the models and the display tree under root. Everything runs on the rig's manual clock,
// so an animation stands still until pump or rig moves time on. Taking a shot also runs two frames
// first, so it advances that clock too.
class PaytableScreen : public slots_test::DrawnOnMesa<> {
  protected:
    // Searches root's children afresh on each call and returns the first info container, or null
    // when none is there. Tests rely on that null to tell that a closed screen has really left the
    // tree, so the result must not be cached.
    std::shared_ptr<info::InfoUIContainer> screen() {
        for (int i = 0; i < root->numChildren(); ++i)
            if (auto s = std::dynamic_pointer_cast<info::InfoUIContainer>(root->getChildAt(i)))
                return s;
        return nullptr;
    }
    void key(std::uint32_t code) {
        get<vuvizodizav::slots::intern::IKeyDownService>()->keyCodeSignal().dispatch(code);
    }
    // Needs an open paytable, because screen() is used without a null check. An unknown id gives
    // null, and the callers dereference the result directly.
    std::shared_ptr<info::InfoButton> button(const std::string& id) {
        for (const auto& b : screen()->buttons())
            if (b->id() == id)
                return b;
        return nullptr;
    }
    // How many pixels of a box are close to the colour.
    static int count(const platform::gpu::Pixels& px, int x0, int y0, int w, int h, Rgba want) {
        int n = 0;
        // The box is half open: x0 = 120 with w = 30 covers columns 120 to 149, so a 30 by 30 box
        // can give at most 900.
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                n += OffscreenGpu::near(OffscreenGpu::at(px, x, y), want, 40) ? 1 : 0;
        return n;
    }
};

constexpr Rgba kGreen{40, 180, 70, 255}, kBlue{40, 90, 230, 255}, kGold{210, 170, 60, 255},
    kPays{255, 204, 0, 255};

TEST_F(PaytableScreen, OpensFromItsKeyPagesByItsButtonsAndLeaves) {
    REQUIRE_GPU(gpu);
    auto model = get<mdl::info::InfoModel>();
    auto panel = get<vuvizodizav::slots::intern::view::menu::SlotsMenu>();
    key(66);
    // No time has passed since the key, so the container joins the tree at once and only its slide
    // needs the clock.
    ASSERT_TRUE(screen()) << "the paytable key opens it";
    EXPECT_FALSE(panel->touchable()) << "the panel rests under it";
    // Asks twice more, by key and by signal, while the first screen is still at the start of its
    // slide.
    key(66);
    get<sig::info::ShowInfo>()->dispatch();
    // Counts all matching children itself, since screen() stops at the first one and would hide a
    // duplicate.
    int screens = 0;
    for (int i = 0; i < root->numChildren(); ++i)
        screens += std::dynamic_pointer_cast<info::InfoUIContainer>(root->getChildAt(i)) ? 1 : 0;
    EXPECT_EQ(1, screens) << "a second opening stacks nothing";
    EXPECT_GT(screen()->y(), 100) << "it comes up from the bottom";
    pump.advance(1100);
    EXPECT_EQ(0, screen()->y());

    // The pays page: the frame's gold, the seven's green and its pays in the page's colour.
    auto px = shot("paytable-0-pays.png");
    EXPECT_GT(count(px, 14, 200, 8, 300, kGold), 1000) << "the frame's left side";
    // The box holds 900 pixels, so more than 800 means the green nearly fills it; a slightly
    // shifted symbol would fail.
    EXPECT_GT(count(px, 120, 125, 30, 30, kGreen), 800) << "the seven";
    EXPECT_GT(count(px, 211, 120, 120, 96, kPays), 20) << "its pays";

    tap(*button("nextButton")->background());
    px = shot("paytable-1-symbols.png");
    EXPECT_EQ(1, model->currentActiveState());
    EXPECT_GT(count(px, 120, 105, 30, 30, kBlue), 800) << "the bell";
    // Looks in the same box that was nearly all green on the first page, so a page left drawn
    // beneath the new one would show up here.
    EXPECT_EQ(0, count(px, 120, 125, 30, 30, kGreen)) << "the first page has gone";

    // The states run 0, 1, 2: from 1 the two taps give 2 and then 0, and the previous button then
    // goes from 0 back to 2.
    tap(*button("nextButton")->background());
    tap(*button("nextButton")->background());
    EXPECT_EQ(0, model->currentActiveState()) << "after the last page comes the first";
    tap(*button("previousButton")->background());
    EXPECT_EQ(2, model->currentActiveState()) << "before the first comes the last";
    rig.frames(2);

    // Closed on page 2, it opens again there.
    tap(*button("exitButton")->background());
    ASSERT_TRUE(screen()) << "it slides away first";
    pump.advance(1100);
    EXPECT_FALSE(screen()) << "then it is gone";
    EXPECT_FALSE(model->infoActive());
    EXPECT_TRUE(panel->touchable());
    px = shot("paytable-2-closed.png");
    EXPECT_EQ(0, count(px, 14, 200, 8, 300, kGold)) << "the frame has gone";
    key(66);
    pump.advance(1100);
    ASSERT_TRUE(screen());
    // The page number lives in the InfoModel, which outlasts the removed screen, so the new screen
    // starts from it.
    EXPECT_EQ(2, model->currentActiveState());
    key(73);
    pump.advance(1100);
    EXPECT_FALSE(screen()) << "its key closes it too";
}

TEST_F(PaytableScreen, ADoubleTapOnAPaytableSymbolShowsItsTipForThreeSeconds) {
    REQUIRE_GPU(gpu);
    auto clicked = get<vuvizodizav::slotreels::api::impl::ReelClickedAPI>();
    // Dispatches straight to the click API, past touch handling and tap timing, so one call stands
    // for a finished double tap.
    auto tapOn = [&](const char* symbol, double x) {
        clicked->dispatch(
            std::make_shared<vuvizodizav::slotreels::intern::model::reel::ClickedPositionVO>(
                symbol, x, 380, "0", nullptr));
    };
    int opened = 0, closed = 0;
    get<sig::sounds::PlayTipOpenSound>()->add([&] { ++opened; });
    get<sig::sounds::PlayTipCloseSound>()->add([&] { ++closed; });

    tapOn("K", 300);
    EXPECT_FALSE(root->getChildByName("tipInfo")) << "the lemon is on no paytable page";
    tapOn("V", 300);
    // The tip is first created by a tap on a symbol that has one. The same object then serves the
    // later taps, which is why this pointer stays valid for the rest of the test.
    auto tip = std::dynamic_pointer_cast<info::TipInfo>(root->getChildByName("tipInfo"));
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->visible());
    ASSERT_TRUE(tip->symbolBlock() && tip->symbolBlock()->pays());
    // Bet 1 on 5 lines: the seven pays by the lines as well.
    EXPECT_EQ("2.500", tip->symbolBlock()->pays()->values()[0]->text());
    const auto px = shot("paytable-tip.png");
    // The box runs from x = 302 to 722, so its middle is 512, half of the 1024 pixel width.
    EXPECT_GT(count(px, 302, 274, 420, 6, kGold), 1000) << "the tip's plate, centred";
    EXPECT_GT(count(px, 330, 320, 60, 100, kGreen), 2000) << "the seven on it";

    // Another symbol elsewhere: same place, no second open sound, three seconds again.
    pump.advance(2000);
    const float x = tip->x();
    tapOn("A", 800);
    EXPECT_EQ(x, tip->x());
    EXPECT_EQ("50", tip->symbolBlock()->pays()->values()[0]->text());
    EXPECT_EQ(1, opened);
    // Read before the clock moves again, so it is the exact moment of the second tap.
    const auto shownAt = rig.time.now();
    // This makes 4000 ms since the first tap but only 2000 since the second, so a tip still timed
    // from the first would be hidden by now.
    pump.advance(2000);
    EXPECT_TRUE(tip->visible()) << "the second tap restarted the three seconds";
    ASSERT_TRUE(pump.within(3000, [&] { return !tip->visible(); }));
    EXPECT_GE(rig.time.now() - shownAt, 3000);
    // One close sound for two taps: replacing the symbol in a shown tip does not count as closing
    // it.
    EXPECT_EQ(1, closed);

    // A spin hides a shown tip; tips are off while it runs.
    tapOn("V", 300);
    EXPECT_TRUE(tip->visible());
    get<sig::spin::RequestSpin>()->dispatch();
    // The clock has not moved since the request, so the tip must hide within the dispatch itself.
    EXPECT_FALSE(tip->visible());
    EXPECT_EQ(2, closed);
    tapOn("V", 300);
    EXPECT_FALSE(tip->visible());
}

// Through the UI layer's touches and the reels' own picking: the tile itself tells a double tap.
TEST_F(PaytableScreen, TwoQuickTapsOnAPaytableSymbolOfTheReelsOpenItsTip) {
    REQUIRE_GPU(gpu);
    // One seven in the middle, on no won line.
    script({"K", "B", "K", "B", "K", "A", "B", "V", "A", "B", "B", "K", "B", "K", "B"});
    // The scripted stops read row by row, five reels to a row. The second row is A B V A B, which
    // puts the seven on the middle reel. They must be set before the spin is requested.
    get<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(20'000, [&] {
        return get<vuvizodizav::slotreels::api::impl::ReelsManager>()->reelState() == "IDLE";
    }));
    pump.advance(8000);
    rig.frames(2);
    // A back-buffer pixel over a tile showing the symbol, found by the 3D view's picking.
    auto& layer = *game->uiLayer();
    auto view = game->view3D();
    const auto vp = view->viewport();
    auto tileShowing = [&](const std::string& symbol) -> std::optional<glm::vec2> {
        // Samples every 16 pixels, starting 8 in from the viewport's edge, and takes the first hit
        // from the top left.
        for (int y = vp.y + 8; y < vp.y + vp.height; y += 16)
            for (int x = vp.x + 8; x < vp.x + vp.width; x += 16) {
                // Picking wants coordinates relative to the viewport, while the returned point
                // keeps the viewport's offset because the touches are injected in layer pixels.
                const auto hit = view->pick({float(x - vp.x), float(y - vp.y)});
                if (hit && hit->mesh->parent() && hit->mesh->parent()->name() == symbol)
                    return glm::vec2(float(x), float(y));
            }
        return std::nullopt;
    };
    const auto seven = tileShowing("V");
    ASSERT_TRUE(seven) << "a seven on the reels";
    // The wait comes before the press and the finger stays down 40 ms, so releases lie afterMs +
    // 40 apart: 600 gives 640 ms, outside the half second, and 300 gives 340, inside it.
    auto release = [&](glm::vec2 at, int afterMs) {
        pump.advance(afterMs);
        layer.injectTouch(1, platform::display::TouchPhase::BEGAN, at.x, at.y);
        rig.time.advance(40);
        layer.injectTouch(1, platform::display::TouchPhase::ENDED, at.x, at.y);
    };
    // Looked up on each call, because the tip does not exist until the first double tap succeeds.
    auto tip = [&] {
        return std::dynamic_pointer_cast<info::TipInfo>(root->getChildByName("tipInfo"));
    };

    // One tap, and a second after the half second: single taps both.
    release(*seven, 0);
    release(*seven, 600);
    pump.advance(100);
    EXPECT_FALSE(tip() && tip()->visible());
    // Two within it: the tip of the seven.
    release(*seven, 700);
    release(*seven, 300);
    ASSERT_TRUE(tip());
    EXPECT_TRUE(tip()->visible());
    EXPECT_EQ("V", get<mdl::info::InfoModel>()->tipSymbolClicked());
    ASSERT_TRUE(pump.within(4000, [&] { return !tip()->visible(); }));

    // A lemon is on no paytable page: its double tap opens nothing.
    const auto lemon = tileShowing("K");
    ASSERT_TRUE(lemon);
    // The long wait keeps this tap from pairing with an earlier one. The next follows 240 ms
    // later, well inside the window, so only the symbol can be the reason that nothing opens.
    release(*lemon, 700);
    release(*lemon, 200);
    pump.advance(100);
    EXPECT_FALSE(tip()->visible());
}

TEST_F(PaytableScreen, WithoutTipSettingsTapsAreIgnoredAndSaidOnce) {
    REQUIRE_GPU(gpu);
    get<mdl::info::InfoModel>()->setTipInfoVO(nullptr);
    auto clicked = get<vuvizodizav::slotreels::api::impl::ReelClickedAPI>();
    // Three taps, so that a message logged per tap would be told apart from one logged once.
    for (int i = 0; i < 3; ++i)
        clicked->dispatch(
            std::make_shared<vuvizodizav::slotreels::intern::model::reel::ClickedPositionVO>(
                "V", 300, 380, "0", nullptr));
    EXPECT_FALSE(root->getChildByName("tipInfo"));
    int told = 0;
    for (const auto& line : rig.trace.lines)
        told += line.text.find("tipInfo XML missing") != std::string::npos ? 1 : 0;
    EXPECT_EQ(1, told);
    EXPECT_FALSE(game->destroyed());
}

TEST_F(PaytableScreen, AWonLineShowsItsCreditsAndItsBadgesAndASuggestionFliesIn) {
    REQUIRE_GPU(gpu);
    // Three sevens on the middle row: line 1.
    script({"K", "B", "K", "B", "K", "V", "V", "V", "K", "B", "B", "K", "B", "K", "B"});
    // Both views are already in the tree before any spin, only hidden, so they can be fetched once
    // here and watched.
    auto label =
        std::dynamic_pointer_cast<vuvizodizav::slots::intern::view::winLine::WinLineCredits>(
            root->getChildByName("winLineCredits"));
    auto badges =
        std::dynamic_pointer_cast<vuvizodizav::slots::intern::view::winLine::WinLinesIDContainer>(
            root->getChildByName("winLinesID"));
    ASSERT_TRUE(label && badges);
    EXPECT_FALSE(label->visible());
    EXPECT_FALSE(badges->visible());
    get<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(10000, [&] { return label->visible(); }));
    auto lines = get<mdl::winLine::WinLinesModel>();
    ASSERT_TRUE(lines->actualWonLineVO());
    EXPECT_EQ("1", lines->actualWonLineVO()->line());
    // Builds the expected text with German grouping and no decimals, so 2500 would read 2.500, and
    // the check does not depend on a fixed win.
    platform::core::NumberFormatter whole("de_DE");
    whole.setFractionalDigits(0);
    EXPECT_EQ(whole.formatNumber(lines->actualWonLineVO()->lineWonCredits()),
              label->textField().text());
    EXPECT_EQ(512, label->x()) << "the middle reel's row 2 position";
    EXPECT_EQ(400, label->y());
    EXPECT_TRUE(badges->visible());
    EXPECT_EQ("1", badges->leftBadge()->text());
    EXPECT_EQ(368, badges->leftBadge()->y()) << "line 1 enters on row 2";
    EXPECT_EQ(972, badges->rightBadge()->x());
    auto px = shot("paytable-won-line.png");
    EXPECT_GT(count(px, 24, 372, 24, 24, {255, 255, 255, 255}), 10) << "the left badge";

    // A free-spin trigger's message flies in from the right, holds and leaves.
    auto message = get<vuvizodizav::slots::intern::view::message::GameSuggestionMessage>();
    auto model = get<mdl::ISlotsModelIOS>();
    auto freeSpin = std::make_shared<mdl::freeSpin::FreeSpinVO>();
    freeSpin->isFirst = true;
    model->setFreeSpin(freeSpin);
    // The source alternates between the two values without end, so the test does not depend on how
    // many draws the message makes. Fixed draws keep the entry side the same on every run.
    double draws[] = {0.7, 0.2};
    int next = 0;
    platform::core::Random::setSource([&] { return draws[next++ % 2]; });
    get<mdl::message::MessagesModel>()->setAnimatedMessage("10 FREE SPINS", true);
    // The source is static and its lambda refers to this test's locals, so it has to be cleared
    // before they go out of scope.
    platform::core::Random::setSource({});
    EXPECT_TRUE(message->visible());
    EXPECT_GT(message->x(), 1024) << "it starts off the right edge";
    pump.advance(1500);
    // After 1500 ms the flight is over and the message rests at its own place, where the shot can
    // find its text.
    EXPECT_EQ(message->originalX(), message->x());
    px = shot("paytable-suggestion.png");
    EXPECT_GT(count(px, 432, 520, 160, 35, {255, 255, 255, 255}), 100) << "its text";
    // Sent while the first message is still on show, and dropped rather than queued: the old text
    // stays and the view is hidden 1600 ms later.
    get<mdl::message::MessagesModel>()->setAnimatedMessage("LOST", true);
    EXPECT_EQ("10 FREE SPINS", message->textField().text()) << "a second one during a show is lost";
    pump.advance(1600);
    EXPECT_FALSE(message->visible());
    // The scale must be back at 1 once the message is hidden, or the next one would start at the
    // wrong size.
    EXPECT_EQ(1, message->scaleX());
    model->setFreeSpin(nullptr);
}

}  // namespace
