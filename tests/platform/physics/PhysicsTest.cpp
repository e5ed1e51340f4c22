/*
 * Checks the outline geometry and the physics world built around it. The outline tests trace
 * contours from a function, simplify a ring and split it into convex pieces, and judge the results
 * mainly by area, which should survive each of these steps. The world tests create bodies, give
 * them shapes, pin them with pivots, step the world and read positions and speeds back.
 * Coordinates are those of the screen with y down, so a positive rotation turns clockwise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/physics/Outline.hpp"
#include "platform/physics/World.hpp"

namespace {

namespace ph = platform::physics;

// signedArea2 gives twice the area, with a sign that depends on the direction of the ring.
// Dropping the sign makes rings of either direction comparable.
float area(const std::vector<ph::Vec>& ring) {
    return std::fabs(ph::signedArea2(ring)) / 2;
}

// Takes the cross product at each three points in a row, wrapping round the end. Multiplying by s
// makes a proper turn positive in both ring directions: (0, 0), (10, 0), (10, 10) gives 100, while
// a dent gives a negative value. The small margin lets points on a straight line pass despite
// rounding.
bool isConvex(const std::vector<ph::Vec>& p) {
    const float s = ph::signedArea2(p) > 0 ? 1.f : -1.f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const ph::Vec a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if (s * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) < -1e-3f) {
            return false;
        }
    }
    return true;
}

TEST(Outline, TracesTheContourOfShapesAtTheirTrueSize) {
    struct Case {
        const char* name;
        ph::IsoFunction iso;
        float expectedArea;
        float tolerance;
        std::size_t contours;
    };
    const float pi = std::numbers::pi_v<float>;
    // The functions are negative inside a shape and positive outside; the minimum of two joins
    // their shapes. The two discs are 50 apart with radii of 18, which leaves a gap of 14, so they
    // must come out as separate rings.
    const std::vector<Case> cases = {
        {"disc r40", [](float x, float y) { return std::hypot(x - 50, y - 50) - 40; }, pi * 40 * 40,
         0.02f, 1},
        {"two discs",
         [](float x, float y) {
             return std::min(std::hypot(x - 25, y - 50) - 18, std::hypot(x - 75, y - 50) - 18);
         },
         2 * pi * 18 * 18, 0.04f, 2},
        // A shape running up to the bounds is closed just outside them.
        {"fills the bounds", [](float, float) { return -1.f; }, 102 * 102, 0.03f, 1},
        {"empty", [](float, float) { return 1.f; }, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto rings = ph::traceContours(c.iso, {0, 0, 100, 100}, 8, 8, 2);
        ASSERT_EQ(rings.size(), c.contours) << c.name;
        float total = 0;
        for (const auto& r : rings) {
            total += area(r);
        }
        // The tolerance is a fraction of the expected area. The added 1 keeps the margin above
        // zero for the empty case.
        EXPECT_NEAR(total, c.expectedArea, c.expectedArea * c.tolerance + 1) << c.name;
    }
}

TEST(Outline, SimplifyKeepsCornersAndDropsPointsOnTheirLines) {
    // A square with extra points on its sides, one of them bent by 1 and one by 3.
    const std::vector<ph::Vec> ring = {{0, 0},   {5, 0},  {10, 0}, {10, 5},
                                       {11, 10}, {5, 10}, {0, 10}, {-3, 5}};
    // (10, 5) is about 0.5 away from the line between (10, 0) and (11, 10), within 1.5, so it can
    // go; (-3, 5) is 3 off its line and stays. Dropping the first changes the area by 2.5, inside
    // the margin of 6 below.
    const auto out = ph::simplify(ring, 1.5f);
    EXPECT_EQ(out.size(), 5u);  // the corners and the point bent by 3
    EXPECT_NEAR(area(out), area(ring), 6);
}

TEST(Outline, ConvexSplitCoversThePolygonWithEnginePieces) {
    const std::vector<std::vector<ph::Vec>> cases = {
        // An L.
        {{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}},
        // A star of ten points, clockwise on the screen.
        [] {
            std::vector<ph::Vec> star;
            for (int i = 0; i < 10; ++i) {
                // Radii of 30 and 12 alternate every 36 degrees, which makes each inner point a
                // dent. The minus on the sine winds this ring against the other two, so both
                // directions are covered.
                const float r = i % 2 ? 12.f : 30.f;
                const float a = float(i) * std::numbers::pi_v<float> / 5;
                star.push_back({r * std::cos(a), -r * std::sin(a)});
            }
            return star;
        }(),
        // A circle of 40 points: more than one engine polygon.
        [] {
            std::vector<ph::Vec> circle;
            for (int i = 0; i < 40; ++i) {
                const float a = float(i) * std::numbers::pi_v<float> / 20;
                circle.push_back({50 * std::cos(a), 50 * std::sin(a)});
            }
            return circle;
        }(),
    };
    for (const auto& ring : cases) {
        // At most 8 points a piece. The circle is convex already, but its 40 points still force a
        // cut.
        const auto pieces = ph::convexSplit(ring, 8);
        ASSERT_FALSE(pieces.empty());
        float total = 0;
        for (const auto& p : pieces) {
            EXPECT_GE(p.size(), 3u);
            EXPECT_LE(p.size(), 8u);
            EXPECT_TRUE(isConvex(p));
            total += area(p);
        }
        // A gap between pieces would lower the sum and an overlap would raise it.
        EXPECT_NEAR(total, area(ring), area(ring) * 0.001f);
    }
}

TEST(World, StepsInFixedStepsAndCarriesTheRemainder) {
    ph::World world(50, 1.0 / 60);
    // Half a step is owed, so nothing runs yet. The next half completes one step, and 0.05 s is
    // three steps of 1/60 s.
    EXPECT_EQ(world.advance(1.0 / 120), 0);
    EXPECT_EQ(world.advance(1.0 / 120), 1);
    EXPECT_EQ(world.advance(0.05), 3);
    // A long stall runs a bounded number of steps.
    EXPECT_EQ(world.advance(10), ph::World::kMaxSteps);
    // The ten seconds must not be worked off in later calls, so a normal frame is back to a step
    // or two.
    EXPECT_LE(world.advance(1.0 / 60), 2);
    EXPECT_EQ(world.advance(0), 0);
    EXPECT_EQ(world.advance(-1), 0);
}

TEST(World, APinnedWheelTurnsInPlaceAndKnocksAPointerWhoseContactIsHeard) {
    ph::World world(50);
    const ph::Vec centre{300, 200};
    auto wheel = world.createBody(ph::BodyKind::Dynamic, centre);
    wheel.addCircle(150, {}, ph::Material::steel(), {1, -3});
    auto peg = wheel.addCircle(6, {150, 0}, ph::Material::steel(), {2, -2}, 7);
    world.createPivot(wheel, centre, {});
    auto pointer = world.createBody(ph::BodyKind::Dynamic, {470, 200});
    pointer.addPolygon({{-20, -5}, {20, -5}, {20, 5}, {-20, 5}}, ph::Material::ice(), {4, -2}, 9);
    // The same point given twice: (480, 200) in the world is 10 to the right of the body's centre
    // at (470, 200).
    world.createPivot(pointer, {480, 200}, {10, 0});
    int heard = 0;
    world.setContactListener([&](const ph::Shape& a, const ph::Shape& b) {
        // The pair may arrive in either order, so both are accepted. 7 and 9 are the last
        // arguments given to the peg and the pointer above.
        if ((a.callbackType() == 7 && b.callbackType() == 9) ||
            (a.callbackType() == 9 && b.callbackType() == 7)) {
            ++heard;
        }
    });
    // Start with the peg just above the pointer, turning clockwise on the screen (y down).
    wheel.setRotation(-0.3f);
    // At -0.3 rad the peg is near (443, 156), some 44 above the pointer's centre line. At 2 rad/s
    // it would cover that angle in 0.15 s.
    wheel.setAngularVelocity(2);
    for (int i = 0; i < 60; ++i) {
        world.step();
    }
    EXPECT_GE(heard, 1);
    EXPECT_NEAR(wheel.position().x, centre.x, 0.5);
    EXPECT_NEAR(wheel.position().y, centre.y, 0.5);
    EXPECT_GT(wheel.rotation(), -0.3f);
    // The peg keeps its place on the wheel as it turns, and can be moved along the rim.
    peg.setCircleCenter({0, 150});
    // The centre is in the wheel's own coordinates, so it reads the same whatever the rotation.
    EXPECT_NEAR(peg.circleCenter().y, 150, 1e-3);
    // Picking: the wheel's disc is under its centre, nothing is under an empty corner.
    const auto under = world.bodiesAt(centre);
    ASSERT_EQ(under.size(), 1u);
    EXPECT_TRUE(under.front() == wheel);
    EXPECT_TRUE(world.bodiesAt({5, 5}).empty());
}

TEST(World, ASoftPivotDragsABodyAndLetsItGo) {
    ph::World world(50);
    const ph::Vec centre{300, 300};
    auto wheel = world.createBody(ph::BodyKind::Dynamic, centre);
    wheel.addCircle(100, {}, ph::Material::steel(), {1, -3});
    world.createPivot(wheel, centre, {});
    auto hand = world.createSoftPivot(2, 0.7f);
    EXPECT_FALSE(hand->active());
    // The anchor on the wheel, 100 right of its centre, already lies at (400, 300), so the pivot
    // starts without any pull.
    hand->attach(wheel, {100, 0}, {400, 300});
    EXPECT_TRUE(hand->active());
    // Pulling the rim point downwards turns the wheel clockwise on the screen.
    for (int i = 0; i < 30; ++i) {
        // The anchor sinks by 4 each step and ends at y = 416, ahead of the rim point it drags.
        hand->setWorldAnchor({400, 300 + 4.f * float(i)});
        world.step();
    }
    EXPECT_GT(wheel.angularVelocity(), 0.1f);
    hand->release();
    EXPECT_FALSE(hand->active());
    const float w = wheel.angularVelocity();
    world.step();
    // The wheel keeps its speed to within 5% over a step, which shows that the released pivot no
    // longer acts on it.
    EXPECT_NEAR(wheel.angularVelocity(), w, std::fabs(w) * 0.05f);
}

TEST(World, RefusesPolygonsTheEngineCannotTake) {
    ph::World world;
    auto body = world.createBody(ph::BodyKind::Dynamic, {});
    // Too few points, three points on one line, and nine points, one more than the 8 allowed above
    // and all in the same place.
    const std::vector<std::vector<ph::Vec>> bad = {
        {{0, 0}, {1, 1}},
        {{0, 0}, {10, 0}, {20, 0}},
        std::vector<ph::Vec>(9, ph::Vec{1, 2}),
    };
    for (const auto& p : bad) {
        EXPECT_THROW(body.addPolygon(p, {}, {}), platform::core::ArgumentError);
    }
    EXPECT_THROW(ph::World(0), platform::core::ArgumentError);
}

}  // namespace
