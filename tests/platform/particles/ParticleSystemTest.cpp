/*
 * Draws particle systems through a layer onto a recording painter, then reads back the draw calls
 * and quads. Scene holds the clock, the neutral random source, the painter and the layer. A system
 * goes both on the stage, to be drawn, and on the layer's juggler, to receive time; after start(),
 * run() plays frames and hands back the recording of the last one. The final test needs no frames
 * and checks what construction and the setters refuse or limit.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ParticleFixtures.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "support/ManualTime.hpp"

namespace platform::particles {
namespace {

using testing::ScriptedRandom;
using testing::tenPerSecond;

// Binary mode keeps the PNG bytes unchanged. A file that cannot be opened gives an empty string,
// which the caller has to check for.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The painter is declared before the layer, which is built on it, and so outlives it.
struct Scene {
    support::ManualTime time;
    ScriptedRandom random;
    gpu::RecordingPainter painter;
    display::Layer layer{painter, {0, 0, 320, 240}};

    Scene() { layer.start(); }
    std::shared_ptr<display::Texture> texture(int w, int h) {
        return display::Texture::fromPixels(painter, gpu::Pixels(w, h));
    }
    // Frames of 50 ms up to ms more on the clock, then the recording of the last one.
    const gpu::RecordingPainter& run(std::int64_t ms) {
        // The end is counted from the present reading, so successive runs add up: run(100) then
        // run(150) stops at 250 ms.
        for (std::int64_t end = time.now() + ms; time.now() < end;) {
            time.advance(std::min<std::int64_t>(50, end - time.now()));
            // Cleared before each frame, or the calls of earlier frames would pile up. The
            // returned reference is to this same painter, so a later run replaces what it shows.
            painter.clear();
            layer.nextFrame();
        }
        return painter;
    }
};

TEST(ParticleSystemDrawing, TheGeneratedSampleDrawsAllItsParticlesInOneCall) {
    const char* assets = std::getenv("ML_ASSETS");
    // Has to end the test here, because building a std::string from a null pointer is undefined.
    ASSERT_NE(assets, nullptr);
    std::string xml = readFile(std::string(assets) + "/sample/particle.xml");
    std::string png = readFile(std::string(assets) + "/sample/particle.png");
    ASSERT_FALSE(xml.empty());
    ASSERT_FALSE(png.empty());

    Scene s;
    // Takes over from the constant source of the Scene, so the variances of the sample spread its
    // particles. It is declared later and therefore destroyed first.
    ScriptedRandom spread(ScriptedRandom::sequence(3));
    auto texture = display::Texture::fromPng(
        s.painter, {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    auto system = ParticleSystem::fromXml(xml, texture);
    s.layer.stage().addChild(system);
    s.layer.juggler().add(system);
    system->start();

    const auto& rec = s.run(1000);
    ASSERT_GT(system->numParticles(), 50u);
    ASSERT_EQ(rec.calls().size(), 1u);
    const auto& call = rec.calls()[0];
    // One quad for each live particle, all within the single call: the particles are batched, not
    // drawn one by one.
    EXPECT_EQ(call.quadCount, system->numParticles());
    EXPECT_EQ(call.state.texture, texture->source().get());
    EXPECT_EQ(call.state.blend, gpu::BlendMode::Add);  // source alpha, destination one
    EXPECT_EQ(rec.drawCalls(), 1u);
}

TEST(ParticleSystemDrawing, AQuadIsCentredOnItsParticleSizedAndPremultiplied) {
    Scene s;
    auto config = tenPerSecond();
    config.startColor = config.endColor = {1, 0.5f, 0, 0.5f};
    config.blendDestination = 0x303;
    auto system = std::make_shared<ParticleSystem>(config, s.texture(16, 8));
    auto holder = s.layer.stage().addChild(std::make_shared<display::Sprite>());
    holder->setX(100);
    holder->setAlpha(0.5f);
    holder->addChild(system);
    s.layer.juggler().add(system);
    system->setEmitterX(30);
    system->setEmitterY(20);
    system->setStartSize(10);
    system->setEndSize(10);
    system->setScale(2);
    system->start();

    const auto& rec = s.run(100);
    ASSERT_EQ(rec.calls().size(), 1u);
    EXPECT_EQ(rec.calls()[0].state.blend, gpu::BlendMode::Normal);
    ASSERT_EQ(rec.calls()[0].quadCount, 1u);
    // Vertex 0 is the top left corner and vertex 3 the bottom right. A 16 by 8 texture at size 10
    // gives a quad of 10 by 5, from (25, 17.5) to (35, 22.5); scaled and moved, it runs from (150,
    // 35) to (170, 45).
    const auto& q = rec.quads(rec.calls()[0])[0];
    // 10 wide keeping the texture's 2:1 aspect, centred on (30, 20), scaled 2, moved 100.
    EXPECT_FLOAT_EQ(q.v[0].x, 100 + 2 * 25);
    EXPECT_FLOAT_EQ(q.v[0].y, 2 * 17.5f);
    EXPECT_FLOAT_EQ(q.v[3].x, 100 + 2 * 35);
    EXPECT_FLOAT_EQ(q.v[3].y, 2 * 22.5f);
    EXPECT_FLOAT_EQ(q.v[3].u, 1);
    EXPECT_FLOAT_EQ(q.v[3].v, 1);
    // (1, 0.5, 0) at alpha 0.5, premultiplied, under a parent at alpha 0.5.
    EXPECT_EQ(q.v[0].r, 64);
    // The alphas multiply to 0.25. Red is 1 * 0.25 * 255 = 63.75, rounded to 64, and green is half
    // of that, 31.875, rounded to 32.
    EXPECT_EQ(q.v[0].g, 32);
    EXPECT_EQ(q.v[0].b, 0);
    EXPECT_EQ(q.v[0].a, 64);
}

TEST(ParticleSystemDrawing, SettersShapeTheParticlesEmittedAfterThem) {
    Scene s;
    auto config = tenPerSecond();
    config.speed = 100;
    auto system = std::make_shared<ParticleSystem>(config, s.texture(8, 8));
    s.layer.stage().addChild(system);
    s.layer.juggler().add(system);
    system->start();
    // Lets the first particle out at 100 ms, before the setters change anything. The second comes
    // at 200 ms and the recording is taken at 250 ms.
    s.run(100);
    system->setStartSize(40);
    system->setEndSize(40);
    system->setEmitAngle(90);
    const auto& rec = s.run(150);
    const auto quads = rec.quads(rec.calls().at(0));
    ASSERT_EQ(quads.size(), 2u);
    // The old one keeps size 10 and has flown 15 to the right; the new one, out for 50 ms,
    // is 40 wide and has flown 5 down.
    EXPECT_FLOAT_EQ(quads[0].v[1].x - quads[0].v[0].x, 10);
    // Adding half the width to the left edge gives the centre: 5 for the old particle, 20 for the
    // new one.
    EXPECT_NEAR(quads[0].v[0].x + 5, 15, 1e-3);
    EXPECT_FLOAT_EQ(quads[1].v[1].x - quads[1].v[0].x, 40);
    EXPECT_NEAR(quads[1].v[0].x + 20, 0, 1e-3);
    EXPECT_NEAR(quads[1].v[0].y + 20, 5, 1e-3);
}

TEST(ParticleSystemDrawing, HasNoExtentOfItsOwn) {
    Scene s;
    auto holder = s.layer.stage().addChild(std::make_shared<display::Sprite>());
    holder->addChild(std::make_shared<display::Image>(s.texture(10, 10)));
    auto config = tenPerSecond();
    config.speed = 1000;
    auto system = std::make_shared<ParticleSystem>(config, s.texture(8, 8));
    holder->addChild(system);
    s.layer.juggler().add(system);
    system->start();
    // The oldest particle is out for 0.4 s and has flown 400, so the holder would be far wider
    // than its 10 by 10 image if particles counted.
    s.run(500);
    // Without live particles the two size checks would prove nothing.
    ASSERT_GT(system->numParticles(), 0u);
    EXPECT_FLOAT_EQ(holder->width(), 10);
    EXPECT_FLOAT_EQ(holder->height(), 10);
}

TEST(ParticleSystemDrawing, DisposeStopsAndDropsTheParticles) {
    Scene s;
    auto system = std::make_shared<ParticleSystem>(tenPerSecond(), s.texture(8, 8));
    s.layer.stage().addChild(system);
    s.layer.juggler().add(system);
    system->start();
    s.run(500);
    system->dispose();
    EXPECT_FALSE(system->isEmitting());
    // The particles emitted from 100 to 500 ms would live past 1100 ms, so stopping emission alone
    // would still leave quads in this frame.
    EXPECT_EQ(s.run(50).totalQuads(), 0u);
}

TEST(ParticleSystemDrawing, RefusesAMissingTextureOrABadDescription) {
    gpu::RecordingPainter painter;
    auto texture = display::Texture::fromPixels(painter, gpu::Pixels(4, 4));
    EXPECT_THROW(ParticleSystem(tenPerSecond(), nullptr), core::ArgumentError);
    EXPECT_THROW(ParticleSystem::fromXml("<particleEmitterConfig/>", texture), core::ArgumentError);
    ParticleSystem system(tenPerSecond(), texture);
    EXPECT_THROW(system.setTexture(nullptr), core::ArgumentError);
    // Too large a pool is cut down to the limit, not refused with an error.
    system.setMaxParticles(1 << 30);
    EXPECT_EQ(system.maxParticles(), ParticleConfig::MAX_PARTICLES_LIMIT);
}

}  // namespace
}  // namespace platform::particles
