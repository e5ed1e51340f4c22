#pragma once

#include <string>
#include <string_view>

namespace platform::particles {

// Straight (not premultiplied) colour, channels nominally 0..1.
struct ParticleColor {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
};

enum class EmitterType {
    Gravity,  // particles fly off with a speed and are pulled by gravity and accelerations
    Radial,   // particles circle the emitter while their radius runs from max to min
};

// The values of a particle emitter description. Angles are in degrees, times in seconds, sizes
// and distances in the system's local units. Every *Variance spreads its value uniformly by up
// to that amount either way.
struct ParticleConfig {
    // Above this the count is clamped: a description must not be able to ask for gigabytes.
    static constexpr int MAX_PARTICLES_LIMIT = 10000;

    std::string textureName;  // informational; the texture is handed over separately
    EmitterType emitterType = EmitterType::Gravity;
    int maxParticles = 0;  // clamped to 0..MAX_PARTICLES_LIMIT
    double duration = -1;  // negative: endless

    float sourceX = 0, sourceY = 0;  // starting emitter position
    float sourceVarianceX = 0, sourceVarianceY = 0;

    float lifespan = 0, lifespanVariance = 0;
    float emitAngle = 0, emitAngleVariance = 0;

    // Gravity emitters.
    float speed = 0, speedVariance = 0;
    float gravityX = 0, gravityY = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radial emitters.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    float startSize = 0, startSizeVariance = 0;
    float endSize = 0, endSizeVariance = 0;
    float startRotation = 0, startRotationVariance = 0;
    float endRotation = 0, endRotationVariance = 0;

    ParticleColor startColor, startColorVariance;
    ParticleColor endColor, endColorVariance;

    // GL blend factors (GL_ONE = 1, GL_SRC_ALPHA = 0x302, ...).
    int blendSource = 0x302;
    int blendDestination = 0x303;

    // Reads the XML description: a root element "particleEmitterConfig" whose children carry
    // a "value" attribute, x and y attributes, or red, green, blue and alpha attributes. Element
    // names match without regard to case; unknown elements are skipped; absent values keep the
    // defaults above.
    // "maxParticles" and "particleLifeSpan" are required. Throws core::ArgumentError saying what
    // is wrong.
    static ParticleConfig parse(std::string_view xml);
};

}  // namespace platform::particles
