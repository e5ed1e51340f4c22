#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Texture.hpp"
#include "platform/particles/ParticleSimulation.hpp"

namespace platform::particles {

// A particle emitter in the display tree: every live particle is one quad of the same texture,
// so the whole system draws in one batch. It moves only when advanced: add it to a juggler.
// Particles live in the system's local space; the emitter position is a point in it. All the
// numeric properties are plain getters and setters so that tweens can drive them; changes
// apply to the particles emitted from then on.
class ParticleSystem : public display::DisplayObject, public display::Animatable {
  public:
    // Throws core::ArgumentError without a texture.
    ParticleSystem(ParticleConfig config, std::shared_ptr<display::Texture> texture);
    // Parses the XML description first (ParticleConfig::parse errors pass through).
    static std::shared_ptr<ParticleSystem> fromXml(std::string_view xml,
                                                   std::shared_ptr<display::Texture> texture);

    const std::shared_ptr<display::Texture>& texture() const { return texture_; }
    // Throws core::ArgumentError without a texture.
    void setTexture(std::shared_ptr<display::Texture> texture);

    float emitterX() const { return sim_.emitterX(); }
    void setEmitterX(float v) { sim_.setEmitterX(v); }
    float emitterY() const { return sim_.emitterY(); }
    void setEmitterY(float v) { sim_.setEmitterY(v); }
    float emitterXVariance() const { return sim_.settings().sourceVarianceX; }
    void setEmitterXVariance(float v) { sim_.settings().sourceVarianceX = v; }
    float emitterYVariance() const { return sim_.settings().sourceVarianceY; }
    void setEmitterYVariance(float v) { sim_.settings().sourceVarianceY = v; }
    // Degrees, as in the description; 0 points right, 90 down (y grows downwards).
    float emitAngle() const { return sim_.settings().emitAngle; }
    void setEmitAngle(float degrees) { sim_.settings().emitAngle = degrees; }
    float emitAngleVariance() const { return sim_.settings().emitAngleVariance; }
    void setEmitAngleVariance(float degrees) { sim_.settings().emitAngleVariance = degrees; }
    float startSize() const { return sim_.settings().startSize; }
    void setStartSize(float v) { sim_.settings().startSize = v; }
    float startSizeVariance() const { return sim_.settings().startSizeVariance; }
    void setStartSizeVariance(float v) { sim_.settings().startSizeVariance = v; }
    float endSize() const { return sim_.settings().endSize; }
    void setEndSize(float v) { sim_.settings().endSize = v; }
    float endSizeVariance() const { return sim_.settings().endSizeVariance; }
    void setEndSizeVariance(float v) { sim_.settings().endSizeVariance = v; }
    float speed() const { return sim_.settings().speed; }
    void setSpeed(float v) { sim_.settings().speed = v; }
    float speedVariance() const { return sim_.settings().speedVariance; }
    void setSpeedVariance(float v) { sim_.settings().speedVariance = v; }
    // Seconds; the emission rate follows it (maxParticles per lifespan).
    float lifespan() const { return sim_.settings().lifespan; }
    void setLifespan(float seconds) { sim_.settings().lifespan = seconds; }
    float lifespanVariance() const { return sim_.settings().lifespanVariance; }
    void setLifespanVariance(float seconds) { sim_.settings().lifespanVariance = seconds; }
    float gravityX() const { return sim_.settings().gravityX; }
    void setGravityX(float v) { sim_.settings().gravityX = v; }
    float gravityY() const { return sim_.settings().gravityY; }
    void setGravityY(float v) { sim_.settings().gravityY = v; }
    float radialAcceleration() const { return sim_.settings().radialAcceleration; }
    void setRadialAcceleration(float v) { sim_.settings().radialAcceleration = v; }
    float tangentialAcceleration() const { return sim_.settings().tangentialAcceleration; }
    void setTangentialAcceleration(float v) { sim_.settings().tangentialAcceleration = v; }
    int maxParticles() const { return int(sim_.capacity()); }
    // Clamped to 0..ParticleConfig::MAX_PARTICLES_LIMIT.
    void setMaxParticles(int n);

    // Emits for the description's duration.
    void start() { sim_.start(); }
    // Emits for duration seconds; negative or infinite: until stop().
    void start(double duration) { sim_.start(duration); }
    // No new particles; those out live their lifespan.
    void stop() { sim_.stop(); }
    bool isEmitting() const { return sim_.isEmitting(); }
    std::size_t numParticles() const { return sim_.numParticles(); }

    // Every setting, including those without a property here.
    ParticleSimulation& simulation() { return sim_; }
    const ParticleSimulation& simulation() const { return sim_; }

    void advanceTime(double seconds) override;

    // A point at the origin: the system has no extent of its own and so never changes the
    // measured size of its container, nor catches touches.
    display::Rect getBounds(const display::DisplayObject* targetSpace) const override;
    void render(display::RenderSupport& support, float parentAlpha) override;
    // Stops emission and drops the particles.
    void dispose() override;

  private:
    ParticleSimulation sim_;
    std::shared_ptr<display::Texture> texture_;
    std::array<display::Point, 4> uv_;
    display::BlendMode blend_;
};

}  // namespace platform::particles
