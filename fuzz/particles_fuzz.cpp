// Any bytes as a particle emitter description: a clear error or a usable emitter, never a
// crash, and never more live particles than its pool allows.
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/core/Errors.hpp"
#include "platform/core/Random.hpp"
#include "platform/particles/ParticleSimulation.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform;
    // Repeatable spreads, so that a crash found once replays.
    std::uint64_t state = 1;
    core::Random::setSource([&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return double(state >> 11) * (1.0 / 9007199254740992.0);
    });
    try {
        auto config = particles::ParticleConfig::parse(
            std::string_view(reinterpret_cast<const char*>(data), size));
        particles::ParticleSimulation sim(config);
        sim.start();
        for (double step : {0.016, 0.5, 0.016, 30.0, 0.016}) {
            sim.advanceTime(step);
            if (sim.numParticles() > sim.capacity())
                __builtin_trap();
        }
        sim.stop();
        sim.advanceTime(std::numeric_limits<double>::infinity());
        if (sim.numParticles() != 0)
            __builtin_trap();
    } catch (const core::ArgumentError&) {
    }
    core::Random::setSource({});
    return 0;
}
