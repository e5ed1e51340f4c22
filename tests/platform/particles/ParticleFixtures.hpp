#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Random.hpp"
#include "platform/particles/ParticleConfig.hpp"

namespace platform::particles::testing {

// Replaces core::Random for one test. The default, 0.5, cancels every variance.
class ScriptedRandom {
  public:
    explicit ScriptedRandom(std::function<double()> source = [] { return 0.5; }) {
        core::Random::setSource(std::move(source));
    }
    ~ScriptedRandom() { core::Random::setSource({}); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // A repeatable sequence spread over [0, 1).
    static std::function<double()> sequence(std::uint64_t seed) {
        return [state = seed]() mutable {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            return double(state >> 11) * (1.0 / 9007199254740992.0);
        };
    }
};

// Ten white particles living 1 s: 10 emitted per second, still, of size 10.
inline ParticleConfig tenPerSecond() {
    ParticleConfig c;
    c.maxParticles = 10;
    c.lifespan = 1;
    c.startSize = 10;
    c.endSize = 10;
    c.startColor = c.endColor = {1, 1, 1, 1};
    return c;
}

}  // namespace platform::particles::testing
