// The castle-rooms bonus drawn for real: its first screen and its end screen, checked by their
// pixels and saved for a look.
#include <gtest/gtest.h>

#include "ArcanelReach.hpp"
#include "PickGameGlRig.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/ClickableObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/MessageWindow.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Arcanel_Display2DLayer.hpp"
#include "vuvizodizav/slots/bonus/BonusArcanel.hpp"

namespace {

using pick_test::reachable;
namespace ev = vuvizodizav::game::bonusGames::slotGames;
namespace arc = vuvizodizav::game::bonusGames::slotGames::arcanelMobile;

// Plays the bonus on a rig whose frames can be captured, then counts pixels close to an expected
// colour inside chosen regions. Regions are given in the game's own coordinates and converted by X
// and Y, so they can be compared with the layout directly.
class ArcanelScreen : public pick_test::PickGameGlRig {
  protected:
    std::string gameId() const override { return "10"; }
    std::shared_ptr<arc::Arcanel_Display2DLayer> view() {
        return hostedView<vuvizodizav::slots::bonus::BonusArcanel, arc::Arcanel_Display2DLayer>();
    }
    // The game's 1280 x 1024 fills the 1024 x 768 window, stretched across.
    static int X(double gameX) { return int(gameX * 1024 / 1280); }
    // Truncates to whole pixels: 900 becomes 675, just as X turns 270 into 216.
    static int Y(double gameY) { return int(gameY * 768 / 1024); }
};

TEST_F(ArcanelScreen, TheCastleWelcomesAtItsDoorsAndTheEndScreenShowsTheWin) {
    ASSERT_TRUE(spinIntoBonus());
    auto v = view();
    ASSERT_TRUE(v);
    ASSERT_TRUE(pump.within(5'000, [&] { return reachable(v->levels()[0]->items()[0]); }));
    // The message window fades in, and a half-transparent one would blend its colours with the
    // castle and miss the expected ones.
    ASSERT_TRUE(pump.within(1'000, [&] { return v->messageWindow()->alpha() >= 1; }));

    auto first = shot("arcanel-first-screen.png");
    // The castle's stones left of the doors, the last door right of the welcome, the welcome's
    // golden frame and its text, the bottom line.
    EXPECT_GT(pixels(first, X(0), Y(420), X(120), Y(900), {85, 85, 105, 255}, 30), 800)
        << "the castle front";
    // The region is 120 by 270 window pixels, so just over 1000 of its 32,400 have to match; the
    // picture may vary without failing the test.
    EXPECT_GT(pixels(first, X(1010), Y(520), X(1160), Y(880), {120, 70, 30, 255}, 25), 1000)
        << "the last door";
    EXPECT_GT(pixels(first, X(270), Y(210), X(1010), Y(810), {220, 180, 70, 255}, 40), 300)
        << "the welcome's frame";
    EXPECT_GT(pixels(first, X(350), Y(300), X(930), Y(720), {255, 255, 255, 255}, 40), 300)
        << "the welcome's text";
    EXPECT_GT(pixels(first, X(200), Y(900), X(1080), Y(1000), {180, 180, 180, 255}, 60), 50)
        << "the bottom line";

    std::string endText;
    // Picks the first reachable item each round until the end text appears. The guard bounds the
    // loop if it never does, and the text comparison below then fails.
    for (int guard = 0; guard < 60 && !endText.starts_with("Congrat"); ++guard) {
        std::shared_ptr<ev::ClickableObject> next;
        pump.within(12'000, [&] {
            // Read before looking for an item, so nothing is picked once the end message is set.
            endText = v->messageWindow()->textField()->text();
            if (endText.starts_with("Congrat"))
                return true;
            if (v->level())
                for (const auto& item : v->level()->items())
                    if (!next && reachable(item))
                        next = item;
            return bool(next);
        });
        if (next)
            next->pick();
    }
    // The text can be there before the window is opaque, so the capture waits for the fade.
    ASSERT_TRUE(pump.within(4'000, [&] { return v->messageWindow()->alpha() >= 1; }));
    EXPECT_EQ("Congratulations you have\nwon 3.800 credits.", endText);
    auto end = shot("arcanel-end-screen.png");
    EXPECT_GT(pixels(end, X(270), Y(210), X(1010), Y(810), {220, 180, 70, 255}, 40), 300)
        << "the end message's frame";
    EXPECT_GT(pixels(end, X(350), Y(350), X(930), Y(680), {255, 255, 255, 255}, 40), 300)
        << "its text";
    // This strip ends at 200, above the message area that starts at 210, so the hall is seen
    // uncovered.
    EXPECT_GT(pixels(end, X(300), Y(40), X(700), Y(200), {60, 22, 90, 255}, 40), 300)
        << "the wizard's hall behind it";
}

}  // namespace
