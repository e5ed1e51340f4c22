#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/particles/ParticleConfig.hpp"

namespace platform::particles {

// One live particle. Rotations are in radians; the colour is straight and clamped to 0..1.
struct Particle {
    float x = 0, y = 0;
    float startX = 0, startY = 0;  // the emitter position when it was emitted
    float velocityX = 0, velocityY = 0;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    float radius = 0, radiusDelta = 0;
    float angle = 0, angleDelta = 0;  // around the emitter, radial emitters only
    float size = 0, sizeDelta = 0;
    float rotation = 0, rotationDelta = 0;
    ParticleColor color, colorDelta;
    double age = 0;
    double lifespan = 0;
};

// The particles of one emitter, moved on by elapsed seconds. Pure arithmetic: random spreads
// come from core::Random, so an injected source makes a run repeatable. Emission flows at
// maxParticles / lifespan per second while the pool has room.
class ParticleSimulation {
  public:
    // Particles never live shorter than this, so that a tiny lifespan cannot ask for an
    // unbounded emission rate.
    static constexpr double MIN_LIFESPAN = 0.01;

    explicit ParticleSimulation(ParticleConfig config);

    // The live settings: changes apply to particles emitted from then on; gravity, and the
    // emitter position around which radial particles turn, also to those already out.
    ParticleConfig& settings() { return config_; }
    const ParticleConfig& settings() const { return config_; }

    // Starts at the description's source position.
    float emitterX() const { return emitterX_; }
    void setEmitterX(float v) { emitterX_ = v; }
    float emitterY() const { return emitterY_; }
    void setEmitterY(float v) { emitterY_ = v; }

    // Emits for the description's duration.
    void start() { start(config_.duration); }
    // Emits for duration seconds; a negative, infinite or NaN duration emits until stop().
    void start(double duration);
    // No new particles; those out live their lifespan.
    void stop();
    // Drops every live particle at once.
    void clear() { particles_.clear(); }
    bool isEmitting() const { return emitting_; }

    void advanceTime(double seconds);

    std::span<const Particle> particles() const { return particles_; }
    std::size_t numParticles() const { return particles_.size(); }
    // Room of the pool: maxParticles, clamped.
    std::size_t capacity() const;
    double emissionRate() const;

  private:
    void emit(double age);
    static void move(Particle& p, double seconds, const ParticleConfig& c, float emitterX,
                     float emitterY);

    ParticleConfig config_;
    std::vector<Particle> particles_;
    float emitterX_;
    float emitterY_;
    bool emitting_ = false;
    double remaining_ = 0;  // emission time left; negative: endless
    double pending_ = 0;    // particles owed by the flow so far, fractional
};

}  // namespace platform::particles
