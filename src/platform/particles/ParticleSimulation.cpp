#include "platform/particles/ParticleSimulation.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Random.hpp"

namespace platform::particles {

namespace {

// Frames add up their seconds in floating point; this much slack lets a span of exactly k
// emission intervals owe k particles (not k - 1), and a particle or an emission time end on the
// frame that reaches its end.
constexpr double kSlack = 1e-9;

// Uniform in [-1, 1).
float spread() {
    return float(core::Random::next() * 2 - 1);
}

float radians(float degrees) {
    return degrees * float(std::numbers::pi / 180);
}

// double to float without the undefined behaviour of an out-of-range conversion.
float narrow(double v) {
    constexpr double most = std::numeric_limits<float>::max();
    if (v > most)
        return std::numeric_limits<float>::infinity();
    if (v < -most)
        return -std::numeric_limits<float>::infinity();
    return float(v);
}

float clamp01(float v) {
    return v > 1 ? 1.f : (v > 0 ? v : 0.f);
}

ParticleColor spreadColor(const ParticleColor& base, const ParticleColor& variance) {
    ParticleColor c;
    c.red = clamp01(base.red + variance.red * spread());
    c.green = clamp01(base.green + variance.green * spread());
    c.blue = clamp01(base.blue + variance.blue * spread());
    c.alpha = clamp01(base.alpha + variance.alpha * spread());
    return c;
}

}  // namespace

ParticleSimulation::ParticleSimulation(ParticleConfig config)
    : config_(std::move(config)), emitterX_(config_.sourceX), emitterY_(config_.sourceY) {
    particles_.reserve(capacity());
}

std::size_t ParticleSimulation::capacity() const {
    return std::size_t(std::clamp(config_.maxParticles, 0, ParticleConfig::MAX_PARTICLES_LIMIT));
}

double ParticleSimulation::emissionRate() const {
    // Written so that a NaN lifespan also falls back to the minimum.
    double lifespan = config_.lifespan > MIN_LIFESPAN ? double(config_.lifespan) : MIN_LIFESPAN;
    return double(capacity()) / lifespan;
}

void ParticleSimulation::start(double duration) {
    if (!emitting_)
        pending_ = 0;
    emitting_ = duration != 0;
    remaining_ = (duration >= 0 && std::isfinite(duration)) ? duration : -1;
}

void ParticleSimulation::stop() {
    emitting_ = false;
    pending_ = 0;
}

void ParticleSimulation::advanceTime(double seconds) {
    if (!(seconds > 0))
        return;

    // Existing particles first, so that those emitted below are not moved twice. Survivors
    // close up in order, so older particles keep drawing below younger ones.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        if (p.age + seconds + kSlack >= p.lifespan)
            continue;
        move(p, seconds, config_, emitterX_, emitterY_);
        if (kept != i)
            particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);

    if (!emitting_)
        return;
    double active = seconds;
    if (remaining_ >= 0) {
        active = std::min(seconds, remaining_);
        remaining_ -= active;
        if (remaining_ <= kSlack)
            emitting_ = false;
    }
    double rate = emissionRate();
    if (rate <= 0)
        return;
    pending_ += active * rate;
    if (pending_ + kSlack < 1)
        return;

    // The owed particles, oldest first, were due (pending - 1 - j) / rate seconds before the
    // end of the active span. When the pool has less room, the youngest get it: the older ones
    // would be the first to die anyway.
    if (particles_.capacity() < capacity())
        particles_.reserve(capacity());
    double owed = std::floor(pending_ + kSlack);
    std::size_t room = capacity() > particles_.size() ? capacity() - particles_.size() : 0;
    std::size_t n = owed > double(room) ? room : std::size_t(owed);
    double idle = seconds - active;
    for (std::size_t i = 0; i < n; ++i) {
        double j = owed - double(n) + double(i);
        emit(std::max(0.0, pending_ - 1 - j) / rate + idle);
    }
    pending_ = std::isfinite(pending_) ? pending_ - owed : 0;
}

void ParticleSimulation::emit(double age) {
    const ParticleConfig& c = config_;
    Particle p;
    double life = double(c.lifespan) + double(c.lifespanVariance * spread());
    p.lifespan = life >= MIN_LIFESPAN ? life : MIN_LIFESPAN;
    p.startX = emitterX_;
    p.startY = emitterY_;
    p.x = emitterX_ + c.sourceVarianceX * spread();
    p.y = emitterY_ + c.sourceVarianceY * spread();

    float angle = radians(c.emitAngle + c.emitAngleVariance * spread());
    float speed = c.speed + c.speedVariance * spread();
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    p.radialAcceleration = c.radialAcceleration + c.radialAccelerationVariance * spread();
    p.tangentialAcceleration =
        c.tangentialAcceleration + c.tangentialAccelerationVariance * spread();

    auto perSecond = [&](float from, float to) {
        return narrow((double(to) - double(from)) / p.lifespan);
    };
    float startRadius = c.maxRadius + c.maxRadiusVariance * spread();
    float endRadius = c.minRadius + c.minRadiusVariance * spread();
    p.radius = startRadius;
    p.radiusDelta = perSecond(startRadius, endRadius);
    p.angle = angle;
    p.angleDelta = radians(c.rotatePerSecond + c.rotatePerSecondVariance * spread());

    float startSize = std::max(0.f, c.startSize + c.startSizeVariance * spread());
    float endSize = std::max(0.f, c.endSize + c.endSizeVariance * spread());
    p.size = startSize;
    p.sizeDelta = perSecond(startSize, endSize);

    float startRotation = radians(c.startRotation + c.startRotationVariance * spread());
    float endRotation = radians(c.endRotation + c.endRotationVariance * spread());
    p.rotation = startRotation;
    p.rotationDelta = perSecond(startRotation, endRotation);

    p.color = spreadColor(c.startColor, c.startColorVariance);
    ParticleColor end = spreadColor(c.endColor, c.endColorVariance);
    p.colorDelta = {perSecond(p.color.red, end.red), perSecond(p.color.green, end.green),
                    perSecond(p.color.blue, end.blue), perSecond(p.color.alpha, end.alpha)};

    if (age + kSlack >= p.lifespan)
        return;  // due so long ago that it is already gone
    move(p, age, c, emitterX_, emitterY_);
    particles_.push_back(p);
}

void ParticleSimulation::move(Particle& p, double seconds, const ParticleConfig& c, float emitterX,
                              float emitterY) {
    float dt = narrow(seconds);
    if (c.emitterType == EmitterType::Radial) {
        p.angle += p.angleDelta * dt;
        p.radius += p.radiusDelta * dt;
        p.x = emitterX - std::cos(p.angle) * p.radius;
        p.y = emitterY - std::sin(p.angle) * p.radius;
    } else {
        float dx = p.x - p.startX, dy = p.y - p.startY;
        float distance = std::max(0.01f, std::sqrt(dx * dx + dy * dy));
        float radialX = dx / distance, radialY = dy / distance;
        // The tangent is the radial direction turned a quarter.
        float ax = c.gravityX + radialX * p.radialAcceleration - radialY * p.tangentialAcceleration;
        float ay = c.gravityY + radialY * p.radialAcceleration + radialX * p.tangentialAcceleration;
        p.velocityX += ax * dt;
        p.velocityY += ay * dt;
        p.x += p.velocityX * dt;
        p.y += p.velocityY * dt;
    }
    p.size = std::max(0.f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
    p.color.red = clamp01(p.color.red + p.colorDelta.red * dt);
    p.color.green = clamp01(p.color.green + p.colorDelta.green * dt);
    p.color.blue = clamp01(p.color.blue + p.colorDelta.blue * dt);
    p.color.alpha = clamp01(p.color.alpha + p.colorDelta.alpha * dt);
    p.age += seconds;
}

}  // namespace platform::particles
