#include "vuvizodizav/slots/intern/view/menu/button/LevelSparkAssets.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vuvizodizav::slots::intern::view::menu::button {

namespace {
// The bar scales its emitter to an eighth across and a tenth up, so speeds and sizes here are
// eight to ten times what shows. The bar sets the angle and the start size as it fills.
std::string sparks(const std::string& start, const std::string& finish) {
    return R"(<particleEmitterConfig>
  <emitterType value="0"/>
  <maxParticles value="80"/>
  <duration value="-1"/>
  <sourcePositionVariance x="4" y="20"/>
  <particleLifeSpan value="0.6"/>
  <particleLifeSpanVariance value="0.2"/>
  <angle value="200"/>
  <angleVariance value="35"/>
  <speed value="350"/>
  <speedVariance value="120"/>
  <gravity x="0" y="300"/>
  <startParticleSize value="20"/>
  <startParticleSizeVariance value="4"/>
  <finishParticleSize value="6"/>
  <startColor )" +
           start + R"( alpha="1"/>
  <finishColor )" +
           finish + R"( alpha="0"/>
  <blendFuncSource value="770"/>
  <blendFuncDestination value="1"/>
</particleEmitterConfig>
)";
}
}  // namespace

std::string LevelSparkAssets::ParticleOrangeXML() {
    return sparks(R"(red="1" green="0.62" blue="0.1")", R"(red="1" green="0.4" blue="0")");
}
std::string LevelSparkAssets::ParticleRedXML() {
    return sparks(R"(red="1" green="0.18" blue="0.1")", R"(red="0.8" green="0" blue="0")");
}

platform::gpu::Pixels LevelSparkAssets::ParticleTexture() {
    constexpr int kSize = 16;
    platform::gpu::Pixels dot(kSize, kSize);
    const double centre = (kSize - 1) / 2.0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double d = std::hypot(x - centre, y - centre) / (kSize / 2.0);
            const double a = std::clamp(1.0 - d * d, 0.0, 1.0);
            std::uint8_t* p = dot.at(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(std::lround(a * 255));
        }
    return dot;
}

}  // namespace vuvizodizav::slots::intern::view::menu::button
