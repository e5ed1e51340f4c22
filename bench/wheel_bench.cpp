// The daily wheel's cost: CPU time of one fixed physics step of the wheel's world while it
// spins, and of one wheel frame (the frame step with its peg moves and tests, then drawing on
// the recording backend), beside a bare Box2D world holding copies of the same bodies, shapes
// and joints stepped in the same process.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <filesystem>
#include <map>
#include <memory>

#include "kx7/wheelOfFortune/Assets.hpp"
#include "kx7/wheelOfFortune/Views/QuilloWheelOfFortune.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "support/ManualTime.hpp"

namespace {

namespace display = platform::display;
using kx7::wheelOfFortune::Views::QuilloWheelOfFortune;

// One wheel on a running layer, used by all three benchmarks. The application folder is set before
// the assets are loaded, and the wheel is on the layer's root before its listeners are added and
// the warm-up frames run.
struct Rig {
    Rig() {
        // A folder of its own, into which the shipped pointer picture is copied.
        const auto app = std::filesystem::temp_directory_path() / "wheel-bench-application";
        std::filesystem::create_directories(app);
        platform::runtime::AppFiles::setApplicationFolder(app);
        layer = std::make_unique<display::Layer>(painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        // Half the 1136 x 640 viewport each way, so one stage unit covers two pixels.
        layer->stage().setStageSize(568, 320);
        layer->start();
        store = std::make_shared<display::AssetManager>(painter);
        lobbytest::addWheelAssets(painter, *store);
        auto atlas = store->getTextureAtlas("wheelOfFortuneSprite");
        kx7::wheelOfFortune::Views::WheelSetup setup;
        setup.prizePositionsJson =
            kx7::zorvek::lobbyCore::view::MainContentContainer::wheelPrizes();
        setup.rouletteWheelGraphic = atlas->getTexture("wheel.png");
        setup.pointerGraphic = atlas->getTexture("pointer.png");
        setup.boltGraphic = atlas->getTexture("bolt.png");
        setup.pointerBitmapData = *kx7::wheelOfFortune::Assets::getBitmap("Pointer");
        setup.wheelLogo = atlas->getTexture("LogoOnWheel.png");
        setup.pointerBg = atlas->getTexture("pointerBg.png");
        wheel = std::make_shared<QuilloWheelOfFortune>();
        wheel->init(std::move(setup));
        wheel->setScale(0.5f);
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(wheel);
        wheel->addListeners();
        // Runs 163 frames of 16 ms, 2608 ms of manual time, so the wheel's first frames are over
        // before anything is measured.
        for (int t = 0; t < 2600; t += 16) {
            time.advance(16);
            layer->advance();
        }
    }
    // A fast turn that the frame step counts as a spin, kept up so that pegs keep knocking.
    void keepSpinning() {
        // A speed of 2 or more is left to slow down by itself; anything lower, a backward turn
        // included, is set to 3. So 2.4 stays and 1.9 becomes 3.
        if (wheel->angularVelocity() < 2) {
            wheel->setAngularVelocity(3);
        }
    }
    // Members are destroyed in reverse order, so the wheel, store and layer go before the painter
    // that the layer and store were built on, and the manual time goes last.
    support::ManualTime time;
    platform::gpu::RecordingPainter painter;
    std::unique_ptr<display::Layer> layer;
    std::shared_ptr<display::AssetManager> store;
    std::shared_ptr<QuilloWheelOfFortune> wheel;
};

// Built on the first call and then reused, so the setup runs once and the wheel's state carries
// over from one benchmark to the next.
Rig& rig() {
    static Rig r;
    return r;
}

void BM_WheelPhysicsStep(benchmark::State& state) {
    auto& r = rig();
    for (auto _ : state) {
        r.keepSpinning();
        r.wheel->world().step();
    }
}
BENCHMARK(BM_WheelPhysicsStep)->Unit(benchmark::kMicrosecond);

// The manual time stands still in this loop; the physics gets its 1/60 s as an argument.
void BM_WheelFrame(benchmark::State& state) {
    auto& r = rig();
    for (auto _ : state) {
        r.keepSpinning();
        r.wheel->calculatePhysics(1.0 / 60);
        r.layer->render();
    }
}
BENCHMARK(BM_WheelFrame)->Unit(benchmark::kMicrosecond);

// The same bodies, shapes and joints copied into a world of its own, with no layer around it.
std::unique_ptr<b2World> bareCopy(b2World& from) {
    auto world = std::make_unique<b2World>(b2Vec2(0, 0));
    // Maps each source body to its copy. The joint pass looks up both ends here, so all bodies
    // have to be copied first.
    std::map<const b2Body*, b2Body*> bodies;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.angularVelocity = b->GetAngularVelocity();
        def.angularDamping = b->GetAngularDamping();
        // Box2D skips sleeping bodies, which would make later steps cheaper than earlier ones.
        def.allowSleep = false;
        b2Body* copy = world->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            // CreateFixture clones the shape, so the two worlds share no geometry. It also works
            // out the copy's mass from the density.
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        bodies[b] = copy;
    }
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() == e_revoluteJoint) {
            auto* r = static_cast<b2RevoluteJoint*>(j);
            b2RevoluteJointDef def;
            def.bodyA = bodies[r->GetBodyA()];
            def.bodyB = bodies[r->GetBodyB()];
            def.localAnchorA = r->GetLocalAnchorA();
            def.localAnchorB = r->GetLocalAnchorB();
            world->CreateJoint(&def);
        } else if (j->GetType() == e_mouseJoint) {
            auto* m = static_cast<b2MouseJoint*>(j);
            b2MouseJointDef def;
            def.bodyA = bodies[m->GetBodyA()];
            def.bodyB = bodies[m->GetBodyB()];
            // A mouse joint grips its body at the point given as target on creation, so it is made
            // at the present grip point and only then aimed. With the grip at x = 1 and the target
            // at x = 3, creating it at 3 would lose the pull of 2 units.
            def.target = m->GetAnchorB();
            def.maxForce = m->GetMaxForce();
            def.stiffness = m->GetStiffness();
            def.damping = m->GetDamping();
            auto* copy = static_cast<b2MouseJoint*>(world->CreateJoint(&def));
            copy->SetTarget(m->GetTarget());
        }
    }
    return world;
}

void BM_BareBox2DStep(benchmark::State& state) {
    auto& r = rig();
    // Copies the wheel's world as it stands now, which in a full run is after the two benchmarks
    // above have turned it.
    auto world = bareCopy(*r.wheel->world().raw());
    b2Body* wheel = nullptr;
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
        // Takes the first dynamic body whose first fixture is a circle, then lets a later circle
        // of radius above 1 replace it. With radii 0.3, 4 and 0.5 in list order, the body of
        // radius 4 is kept.
        if (b->GetType() == b2_dynamicBody &&
            (!wheel || b->GetFixtureList()->GetShape()->m_radius > 1)) {
            wheel = b->GetFixtureList()->GetType() == b2Shape::e_circle ? b : wheel;
        }
    }
    state.counters["bodies"] = double(world->GetBodyCount());
    state.counters["joints"] = double(world->GetJointCount());
    for (auto _ : state) {
        // The same rule as keepSpinning, so both worlds are kept turning alike.
        if (wheel && wheel->GetAngularVelocity() < 2) {
            wheel->SetAngularVelocity(3);
        }
        // 8 velocity and 3 position iterations; the cost of a step grows with both, so changing
        // them shifts the comparison.
        world->Step(1.f / 60, 8, 3);
    }
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
