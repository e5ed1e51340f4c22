// The physics wheel as the player meets it: slid in, dragged by a finger in device pixels on the
// manual clock with the fixed step, coasting, knocked by its pegs, and settling on a sector.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assetgen/WheelArt.hpp"
#include "kx7/wheelOfFortune/WheelRig.hpp"

namespace {

using kx7::wheelOfFortune::Views::QuilloWheelOfFortune;
using kx7::zorvek::lobbyCore::view::MainContentContainer;
using platform::display::TouchPhase;

// Every test gets a fresh rig, and with it a new wheel and the random sequence from its start, so
// no test depends on how another one ran. The rig's public members are used directly.
class WheelTest : public ::testing::Test, public wheeltest::WheelRig {};

// Follows a spin from end to end: the drag passes the minimum speed, the wheel coasts, the stop is
// found, and the rotation at that moment decides the prize that spinFinished hands out.
TEST_F(WheelTest, AFastDragSpinsTheWheelWhichSettlesOnTheSectorUnderThePointer) {
    std::vector<double> prizes;
    int started = 0;
    wheel->spinFinished.add([&](double p) { prizes.push_back(p); });
    wheel->spinStarted.add([&] { ++started; });
    showAndSlideIn();
    ASSERT_TRUE(wheel->animatedIn());
    EXPECT_GT(wheel->angularVelocity(), 0.f) << "the idle turn";
    EXPECT_LT(wheel->angularVelocity(), QuilloWheelOfFortune::kMaxWheelVelocity);

    // Down the visible right-hand part of the wheel, fast.
    drag(700, 200, 560, 200);
    // The drag covers 360 px in 200 / 16 = 12 moves of 30 px, one per 16 ms frame, which is enough
    // to pass the 1 rad/s limit.
    ASSERT_TRUE(wheel->hasPassedMinimumRPM());
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(wheel->handJointActive()) << "the counted spin lets go of the wheel";
    const float fast = wheel->angularVelocity();
    EXPECT_GT(fast, 1.f);
    run(2000);
    EXPECT_LT(wheel->angularVelocity(), fast) << "it slows";
    EXPECT_GT(wheel->wheelRotationDegrees(), 60.f) << "it turns clockwise";

    // The limit is two minutes of manual time, 7500 frames, so a wheel that never settles fails
    // here instead of looping for ever.
    ASSERT_TRUE(runUntilStopped(120000));
    ASSERT_EQ(prizes.size(), 1u);
    // The wheel turns clockwise by this angle, so the point of the picture now at screen angle 0
    // lies at minus this angle in the picture itself. That is why the sign changes for
    // sectorAtAngle.
    const double rotation = wheel->wheelRotationDegrees();
    const int sector = QuilloWheelOfFortune::calculateCurrentWheelSector(rotation);
    EXPECT_EQ(prizes.front(), MainContentContainer::wheelPrizes()[std::size_t(sector)]);
    // The picture's sector at the pointer (screen angle 0) is the same one.
    EXPECT_EQ(assetgen::wheel::sectorAtAngle(-rotation), sector);
    // The resting pointer may read close to 360 as well as close to 0. The remainder maps 364 to 4
    // and 356 to -4, so both count as near rest.
    EXPECT_LT(std::fabs(std::remainder(wheel->pointerRotationDegrees(), 360.0)), 5.0);
    EXPECT_EQ(wheel->shownText().empty(), false);
    // At the stop some text is already showing, but the final wording is only compared after this
    // wait.
    run(1500);
    EXPECT_EQ(wheel->shownText(), wheel->text("spinFinished"));
    // The stop is found once; the world goes on stepping.
    run(1000);
    EXPECT_EQ(prizes.size(), 1u);
}

TEST_F(WheelTest, SlowOrBackwardDragsOnlyHintAndEveryReleaseLetsGo) {
    showAndSlideIn();
    drag(700, 300, 330, 600);
    // That drag moved 30 px in 37 moves, under a pixel per frame, too slow to count as a spin.
    EXPECT_FALSE(wheel->hasPassedMinimumRPM());
    EXPECT_FALSE(wheel->handJointActive());
    run(1200);
    EXPECT_EQ(wheel->shownText(), wheel->text("spinError"));
    // Upwards turns it backwards.
    drag(700, 500, 250, 150);
    // This one is about as fast as a real spin, 250 px in 9 moves, so it is the direction that
    // rules it out.
    EXPECT_FALSE(wheel->hasPassedMinimumRPM());
    run(1200);
    EXPECT_EQ(wheel->shownText(), wheel->text("wrongSpinDirection"));
    // A drag ending on the logo's area lets go of the wheel too.
    wheel->touchAt(TouchPhase::BEGAN, {700, 300});
    EXPECT_TRUE(wheel->handJointActive());
    wheel->touchAt(TouchPhase::ENDED, {300, 300});
    EXPECT_FALSE(wheel->handJointActive());
}

TEST_F(WheelTest, TheSpinAndStopTestsHoldAtTheirThresholds) {
    showAndSlideIn();
    // Sets a speed and runs one physics call by hand, without the clock, so the limits are tested
    // against exactly that speed and not one already changed by friction or pegs.
    const auto frameAt = [&](float w) {
        wheel->setAngularVelocity(w);
        wheel->calculatePhysics(0);
    };
    frameAt(1.0f);
    EXPECT_FALSE(wheel->hasPassedMinimumRPM()) << "exactly 1 rad/s is no spin";
    frameAt(1.001f);
    ASSERT_TRUE(wheel->hasPassedMinimumRPM());
    // Counting the spin may change the speed, but must leave it less than 0.1 above the 1.001 that
    // was set.
    EXPECT_LT(wheel->angularVelocity(), 1.101f);

    struct Case {
        float w, pointer;
        bool stops;
    };
    // A stop needs a speed below 0.008 and a pointer below 365 degrees, both strictly; each of the
    // first two rows misses one of them. The stopping row comes last, so the others are checked
    // while the spin is still open.
    for (const Case& c :
         {Case{0.008f, 360, false}, Case{0.0079f, 365, false}, Case{0.0079f, 364.9f, true}}) {
        wheel->setPointerRotationDegrees(c.pointer);
        frameAt(c.w);
        EXPECT_EQ(wheel->spinIsFinished(), c.stops) << c.w << " at " << c.pointer;
    }
}

TEST(WheelRules, SectorsAndPrizeTexts) {
    struct Case {
        double degrees;
        int sector;
    };
    // There are 36 sectors of 10 degrees, and any angle is first brought into 0 to 360. So 725
    // becomes 5 and gives sector 0, -370 becomes 350 and gives 35, and -550 becomes 170 and gives
    // 17. A boundary belongs to the higher sector: 10 gives 1.
    for (const Case& c :
         {Case{725, 0}, Case{359.9, 35}, Case{-370, 35}, Case{-550, 17}, Case{0, 0}, Case{10, 1}}) {
        EXPECT_EQ(QuilloWheelOfFortune::calculateCurrentWheelSector(c.degrees), c.sector)
            << c.degrees;
    }
    EXPECT_EQ(MainContentContainer::wheelPrizes()[0], 7000);
    EXPECT_EQ(MainContentContainer::wheelPrizes()[35], 28000);
    EXPECT_EQ(MainContentContainer::wheelPrizes()[17], 11000);
    EXPECT_EQ(QuilloWheelOfFortune::formatPrizeAmount(1000), "1.000");
    EXPECT_EQ(QuilloWheelOfFortune::formatPrizeAmount(36000), "36.000");
}

TEST_F(WheelTest, PegContactsBrakeBackwardTurnsAndClickOncePerPeg) {
    showAndSlideIn();
    struct Case {
        float w, after;
    };
    // A backward turn of 0.1 or faster is halved by a contact, while a slower one and a forward
    // turn keep their speed.
    for (const Case& c : {Case{-0.1f, -0.05f}, Case{-0.09f, -0.09f}, Case{0.5f, 0.5f}}) {
        wheel->setAngularVelocity(c.w);
        // Calls the contact handler directly, so no peg has to reach the pointer first.
        wheel->onPointerBoltCollision(0);
        EXPECT_NEAR(wheel->angularVelocity(), c.after, 1e-5) << c.w;
    }
}

TEST_F(WheelTest, SixPhysicalPegsFollowTheTurnAlongTheRing) {
    wheel->reset();
    // Rounded to whole units, so that places worked out in floating point can be compared for
    // equality.
    const auto places = [&] {
        std::vector<std::pair<long, long>> out;
        for (const auto& p : wheel->boltPlaces()) {
            out.emplace_back(std::lround(p.x), std::lround(p.y));
        }
        return out;
    };
    // Turns peg numbers into places through boltPlace, which lets the expectations name pegs
    // instead of coordinates.
    const auto at = [&](std::initializer_list<int> ns) {
        std::vector<std::pair<long, long>> out;
        for (int n : ns) {
            const auto p = wheel->boltPlace(n);
            out.emplace_back(std::lround(p.x), std::lround(p.y));
        }
        return out;
    };
    EXPECT_EQ(places(), at({108, 107, 106, 1, 2, 3}));
    struct Step {
        float degrees;
        int number;
        std::vector<std::pair<long, long>> pegs;
    };
    // The steps build on each other, since the direction and the distance turned are judged from
    // the rotation before: 1, 6, 16, then back to 15. They cannot be reordered. In each list the
    // first three pegs are group A and the last three group B.
    const std::vector<Step> steps = {
        {1, 104, at({108, 107, 106, 1, 2, 3})},         // turning clockwise: the number jumps
        {6, 101, at({108, 107, 106, 105, 104, 103})},   // 5 degrees: group B moves ahead
        {16, 98, at({102, 101, 100, 105, 104, 103})},   // 10 more: group A follows
        {15, 105, at({102, 101, 100, 105, 104, 103})},  // back: the number jumps back
    };
    for (const auto& step : steps) {
        wheel->setWheelRotationDegrees(step.degrees);
        wheel->calculatePhysics(0);
        EXPECT_EQ(wheel->currBoltNumber(), step.number) << step.degrees;
        EXPECT_EQ(places(), step.pegs) << step.degrees;
    }
}

}  // namespace

namespace {

// The store gets no wheel assets here, so the request for the wheel screen must be declined and
// the lobby left standing.
TEST(WheelScreenWithoutPictures, LeavesTheGridAsItWas) {
    support::ManualTime time;
    platform::gpu::RecordingPainter painter;
    platform::display::Layer layer(painter, {0, 0, 1136, 640},
                                   [] { return std::make_shared<platform::display::Sprite>(); });
    // Half the layer's size in each direction, so one stage unit covers two device pixels.
    layer.stage().setStageSize(568, 320);
    layer.start();
    auto store = std::make_shared<platform::display::AssetManager>(painter);
    auto area = std::make_shared<MainContentContainer>();
    area->setAssetManager(store);
    std::static_pointer_cast<platform::display::Sprite>(layer.root())->addChild(area);
    area->initView(lobbytest::lobbyTestAtlas(painter), nullptr);
    area->setScreen(kx7::zorvek::lobbyCore::model::vo::ShowScreenVO("Lobby"));
    area->setScreen(kx7::zorvek::lobbyCore::model::vo::ShowScreenVO("Wheel Of Fortune"));
    EXPECT_FALSE(area->wheel());
    EXPECT_TRUE(area->gridIsCurrent());
    // The promotions must still be attached, as a half-finished change of screen could have taken
    // them off.
    EXPECT_TRUE(area->promotionsContainer()->parent());
}

}  // namespace

namespace {

TEST_F(WheelTest, TheWelcomeHoldsTheLoweredWheelUntilATouchThenTheSlideInFollows) {
    // Both positions are read before the welcome lowers the view, as they are the reference for
    // everything below.
    const float rest = wheel->y();
    const float parked = wheel->logo()->x();
    wheel->displayWelcomeMessage();
    const auto& welcome = wheel->welcomeTextField();
    EXPECT_EQ(welcome->parent(), wheel.get());
    EXPECT_EQ(welcome->alpha(), 1.f);
    EXPECT_EQ(welcome->text(), wheel->text("welcomeMessage"));
    EXPECT_EQ(wheel->welcomeOffset(), 64) << "a tenth of the screen's height";
    EXPECT_EQ(wheel->y(), rest + 64.f);
    // Longer than the 2.5 seconds a normal slide-in is given, so a slide-in that had started would
    // show.
    run(3000);
    EXPECT_EQ(wheel->logo()->x(), parked) << "no slide-in while the welcome waits";

    // A touch anywhere puts the view back, fades the text and slides the wheel in.
    layer->injectTouch(1, TouchPhase::BEGAN, 900, 300);
    run(16);
    EXPECT_TRUE(wheel->welcomeWaiting()) << "it waits for the touch's end";
    layer->injectTouch(1, TouchPhase::ENDED, 900, 300);
    // Checked without running a frame: the end of the touch puts the view back at once, and only
    // the fade and the slide take time.
    EXPECT_FALSE(wheel->welcomeWaiting());
    EXPECT_EQ(wheel->y(), rest);
    run(2600);
    EXPECT_EQ(welcome->alpha(), 0.f);
    EXPECT_TRUE(wheel->animatedIn());
    EXPECT_GT(wheel->logo()->x(), parked);

    // Later calls only slide in again, two frames on, without lowering the view.
    wheel->reset();
    wheel->displayWelcomeMessage();
    EXPECT_EQ(wheel->y(), rest);
    run(2600);
    EXPECT_TRUE(wheel->animatedIn());
}

TEST_F(WheelTest, TheAmountPulsesAboutItsMiddleUntilTheNextShowing) {
    const auto& amount = wheel->winningTextField();
    amount->setText("36.000");
    amount->setX(100);
    // Taken at scale 1, before the pulse starts, as the base for the expected shift.
    const float width = amount->width();
    wheel->animateWinningText();
    run(500);
    EXPECT_NEAR(amount->scaleX(), 1.1f, 0.02f);
    // At 1.1 times its width the text grows by a tenth, half of it to each side, so x moves left
    // by 0.05 of the width.
    EXPECT_NEAR(amount->x(), 100 - 0.05f * width, 0.02f * width) << "grows about its middle";
    run(500);
    EXPECT_NEAR(amount->scaleX(), 1.f, 0.02f);
    // One pulse lasts about a second, so this is ten whole pulses and a quarter, which lands on
    // the way up and clearly above scale 1.
    run(10000 + 250);
    EXPECT_GT(amount->scaleX(), 1.02f) << "it goes on";
    wheel->addListeners();
    EXPECT_EQ(amount->scaleX(), 1.f);
    // The second look shows that the pulse was ended and not merely set back to its start.
    run(1000);
    EXPECT_EQ(amount->scaleX(), 1.f);
}

}  // namespace
