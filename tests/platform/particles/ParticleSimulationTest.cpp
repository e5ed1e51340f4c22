/*
 * Runs the particle simulation on scripted randomness and compares particle counts, the emitting
 * flag and particle fields with values worked out by hand. Count tests mostly go through Run,
 * whose manual clock moves a juggler, which passes the time on to the simulation; the others call
 * advanceTime directly with chosen seconds. The random source is global, so a ScriptedRandom has
 * to exist before a simulation emits and stay until it is done. At its constant 0.5 the variances
 * cancel and the numbers come out exact.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "ParticleFixtures.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/particles/ParticleSimulation.hpp"
#include "support/ManualTime.hpp"

namespace platform::particles {
namespace {

using testing::ScriptedRandom;
using testing::tenPerSecond;

// The simulation on a juggler driven by the manual clock, as a layer would drive it.
struct Driven : display::Animatable {
    explicit Driven(ParticleConfig c) : sim(std::move(c)) {}
    void advanceTime(double seconds) override { sim.advanceTime(seconds); }
    ParticleSimulation sim;
};

// Member order matters: driven comes before sim, because the reference is bound to the object that
// driven owns. The juggler is declared last and so is destroyed first.
struct Run {
    support::ManualTime time;
    std::shared_ptr<Driven> driven;
    ParticleSimulation& sim;
    display::Juggler juggler;

    explicit Run(ParticleConfig c)
        : driven(std::make_shared<Driven>(std::move(c))), sim(driven->sim) {
        juggler.add(driven);
        // Brings the juggler to the clock's present reading before the first frame, so that frame
        // counts for its own 50 ms.
        juggler.advanceToTime(time.now());
    }
    // Frames of 50 ms until the clock reads ms.
    void until(std::int64_t ms) {
        while (time.now() < ms) {
            // The last frame is cut short when less than 50 ms is left, so the clock stops exactly
            // on ms. A time already reached runs no frame.
            time.advance(std::min<std::int64_t>(50, ms - time.now()));
            juggler.advanceToTime(time.now());
        }
    }
};

std::unique_ptr<Run> makeRun(ParticleConfig c) {
    return std::make_unique<Run>(std::move(c));
}

struct Expect {
    std::int64_t ms;
    std::size_t particles;
    bool emitting;
};

// Step times are readings of the run's clock, not intervals, so they must not descend: a step in
// the past would check the present state instead.
void check(Run& run, std::initializer_list<Expect> steps) {
    for (const auto& e : steps) {
        run.until(e.ms);
        EXPECT_EQ(run.sim.numParticles(), e.particles) << "at " << e.ms << " ms";
        EXPECT_EQ(run.sim.isEmitting(), e.emitting) << "at " << e.ms << " ms";
    }
}

TEST(ParticleSimulation, EmitsMaxParticlesPerLifespanAndHoldsTheLevel) {
    ScriptedRandom random;
    auto run = makeRun(tenPerSecond());
    EXPECT_DOUBLE_EQ(run->sim.emissionRate(), 10);
    run->sim.start(-1);
    // 10 particles over 1 s is one every 100 ms. At 50 ms half a particle is owed and none is out;
    // the one emitted at 100 ms dies at 1100 ms.
    check(*run, {{0, 0, true},
                 {50, 0, true},
                 {100, 1, true},
                 {550, 5, true},
                 {1000, 10, true},
                 {1050, 10, true},
                 {1100, 10, true},  // the first one died as the eleventh came
                 {5000, 10, true}});
}

TEST(ParticleSimulation, StartWithADurationEndsEmission) {
    ScriptedRandom random;
    auto config = tenPerSecond();
    config.lifespan = 2;  // 5 per second
    auto run = makeRun(config);
    run->sim.start(1.0);
    // One particle every 200 ms: three by 600 ms, five by 1000 ms, when emission ends. The last of
    // them lives until 3000 ms, so at 3050 ms the pool is empty.
    check(*run, {{600, 3, true}, {1000, 5, false}, {2000, 5, false}, {3050, 0, false}});
    // Starting again emits again.
    run->sim.start(0.4);
    // The clock was at 3050 ms, so this is 0.4 s into the second emission: two particles, at 3250
    // and 3450 ms.
    check(*run, {{3450, 2, false}});
}

TEST(ParticleSimulation, StartWithoutADurationUsesTheDescription) {
    ScriptedRandom random;
    auto config = tenPerSecond();
    config.duration = 0.3;
    auto run = makeRun(config);
    run->sim.start();
    // The particle count holds at 800 ms because the oldest, emitted at 100 ms, lives until 1100
    // ms.
    check(*run, {{300, 3, false}, {800, 3, false}});
}

TEST(ParticleSimulation, NegativeInfiniteAndNanDurationsAreEndless) {
    ScriptedRandom random;
    for (double d : {-1.0, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        auto run = makeRun(tenPerSecond());
        run->sim.start(d);
        check(*run, {{100000, 10, true}});
    }
    auto run = makeRun(tenPerSecond());
    // Zero is a real duration, unlike the values above: emission is over before the first frame.
    run->sim.start(0);
    check(*run, {{0, 0, false}, {500, 0, false}});
}

TEST(ParticleSimulation, StopLetsLiveParticlesFinish) {
    ScriptedRandom random;
    auto run = makeRun(tenPerSecond());
    run->sim.start(-1);
    check(*run, {{500, 5, true}});
    run->sim.stop();
    check(*run, {{1000, 5, false},  // emitted at 0.1 .. 0.5 s, each living 1 s
                 {1100, 4, false},
                 {1500, 0, false}});
}

TEST(ParticleSimulation, OneLongFrameKeepsOnlyWhatCouldStillBeAlive) {
    ScriptedRandom random;
    ParticleSimulation sim(tenPerSecond());
    sim.start(-1);
    // An hour at 10 per second owes 36000 particles, but those older than 1 s would be dead
    // already, which leaves ten.
    sim.advanceTime(3600);
    ASSERT_EQ(sim.numParticles(), 10u);
    for (const auto& p : sim.particles())
        EXPECT_LT(p.age, p.lifespan);
    // Time that does not move forward changes nothing.
    for (double t : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
        sim.advanceTime(t);
    EXPECT_EQ(sim.numParticles(), 10u);
    // Nor does a pool lowered below the live count drop anyone; it only stops new ones.
    sim.settings().maxParticles = 3;
    // The ages were 0 to 0.9 s in steps of 0.1. Half a second more kills the five that were 0.5 s
    // or older, and the five left still exceed the pool of 3, so none is added.
    sim.advanceTime(0.5);
    EXPECT_EQ(sim.numParticles(), 5u);
}

TEST(ParticleSimulation, ARunIsRepeatableForTheSameRandomSource) {
    auto config = tenPerSecond();
    config.lifespanVariance = 0.5;
    config.emitAngleVariance = 180;
    config.speed = 100;
    config.speedVariance = 50;
    config.sourceVarianceX = 20;
    config.gravityY = 50;
    auto runWith = [&](std::uint64_t seed) {
        // Made anew for each run, so the sequence restarts from its seed, and kept until the
        // frames are done, since emission draws from it.
        ScriptedRandom random(ScriptedRandom::sequence(seed));
        ParticleSimulation sim(config);
        sim.start(-1);
        for (int i = 0; i < 40; ++i)
            sim.advanceTime(0.033);
        // Copied because the simulation, which owns the particles, ends with this call.
        std::vector<Particle> out(sim.particles().begin(), sim.particles().end());
        return out;
    };
    auto a = runWith(7), b = runWith(7), c = runWith(8);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].lifespan, b[i].lifespan);
    }
    // Another seed must give another run; without this the test would also pass if the random
    // source were ignored.
    EXPECT_NE(a[0].x, c[0].x);
}

// The one particle of a pool of one, emitted with no age and then moved on by seconds.
Particle oneParticleAfter(ParticleConfig c, double seconds, float emitterX = 0,
                          float emitterY = 0) {
    // A pool of one makes the rate one particle per lifespan, which is why advancing by c.lifespan
    // below owes exactly one.
    c.maxParticles = 1;
    ParticleSimulation sim(c);
    sim.setEmitterX(emitterX);
    sim.setEmitterY(emitterY);
    sim.start(-1);
    sim.advanceTime(c.lifespan);  // owes exactly one particle, emitted now
    EXPECT_EQ(sim.numParticles(), 1u);
    // Stopped so that no second particle can follow. The seconds passed in must stay below the
    // lifespan, or there is no particle left to return.
    sim.stop();
    sim.advanceTime(seconds);
    return sim.particles()[0];
}

TEST(ParticleSimulation, GravityParticlesFlyAlongTheEmitAngleInDegreesYDown) {
    ScriptedRandom random;
    struct Case {
        float angle;
        float dx, dy;
    };
    const Case cases[] = {{0, 10, 0}, {90, 0, 10}, {180, -10, 0}, {270, 0, -10}};
    for (const auto& tc : cases) {
        auto c = tenPerSecond();
        c.emitAngle = tc.angle;
        c.speed = 100;
        // 100 per second for 0.1 s is a distance of 10 from the emitter at (5, 7); at 90 degrees
        // that ends at (5, 17).
        Particle p = oneParticleAfter(c, 0.1, 5, 7);
        EXPECT_NEAR(p.x, 5 + tc.dx, 1e-3) << tc.angle;
        EXPECT_NEAR(p.y, 7 + tc.dy, 1e-3) << tc.angle;
    }
    auto c = tenPerSecond();
    c.gravityY = 100;
    Particle p = oneParticleAfter(c, 0.1);
    EXPECT_NEAR(p.velocityY, 10, 1e-4);
    // Checked for direction alone, since the distance covered depends on how a frame is
    // integrated.
    EXPECT_GT(p.y, 0);
}

TEST(ParticleSimulation, SizeColourAndRotationRunFromStartToFinish) {
    ScriptedRandom random;
    auto c = tenPerSecond();
    c.startSize = 20;
    c.endSize = 0;
    c.startRotation = 0;
    c.endRotation = 180;
    c.startColor = {1, 0, 0.5f, 1};
    c.endColor = {0, 1, 0.5f, 0};
    // Half of the 1 s life puts every value midway. Rotation is described in degrees but kept in
    // radians on the particle: half of 180 degrees is pi / 2.
    Particle p = oneParticleAfter(c, 0.5);
    EXPECT_NEAR(p.size, 10, 1e-4);
    EXPECT_NEAR(p.rotation, std::numbers::pi / 2, 1e-4);
    EXPECT_NEAR(p.color.red, 0.5, 1e-4);
    EXPECT_NEAR(p.color.green, 0.5, 1e-4);
    EXPECT_NEAR(p.color.blue, 0.5, 1e-4);
    EXPECT_NEAR(p.color.alpha, 0.5, 1e-4);
}

TEST(ParticleSimulation, RadialParticlesCircleTheEmitterFromMaxToMinRadius) {
    ScriptedRandom random;
    auto c = tenPerSecond();
    c.emitterType = EmitterType::Radial;
    c.maxRadius = 40;
    c.minRadius = 0;
    c.rotatePerSecond = 90;
    c.emitAngle = 0;
    Particle p = oneParticleAfter(c, 0.5, 100, 50);
    // Half its life: radius 20, turned 45 degrees from where it started (at the left).
    float r = std::hypot(p.x - 100, p.y - 50);
    // The offset is 20 * cos(45 degrees), about 14.14 on both axes, so the particle is near
    // (85.86, 35.86).
    EXPECT_NEAR(r, 20, 1e-3);
    EXPECT_NEAR(p.x, 100 - 20 * std::cos(std::numbers::pi / 4), 1e-3);
    EXPECT_NEAR(p.y, 50 - 20 * std::sin(std::numbers::pi / 4), 1e-3);
}

}  // namespace
}  // namespace platform::particles
