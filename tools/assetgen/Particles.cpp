/*
 * Writes a sample particle effect as two files in one folder: a soft white dot as a PNG and the
 * XML description of an emitter that uses it. The XML names the picture by its file name, so the
 * two names must change together.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Assetgen.hpp"
#include "Canvas.hpp"

namespace assetgen {

void writeParticles(const std::filesystem::path& out) {
    const auto dir = out / "sample";
    // A soft white dot: alpha falls off with the square of the distance from the centre.
    Canvas dot(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Maps pixel centres to the range -1 to 1 across the dot, so column 0 lies at
            // -0.96875.
            double dx = (x + 0.5 - 16) / 16, dy = (y + 0.5 - 16) / 16;
            // The clamp must come before the squaring below. In a corner the bare value is about
            // -0.877, and its square would give an alpha near 196 instead of 0.
            double a = std::max(0.0, 1.0 - (dx * dx + dy * dy));
            // Halfway to the edge a is 0.75, which gives an alpha of 143. The colour stays white
            // even at alpha 0, so smoothing brings in no dark fringe.
            dot.set(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * a * 255))});
        }
    }
    dot.writePng(dir / "particle.png");

    // Emitter description: gravity emitter of gold sparks; angles in degrees, times in seconds.
    writeText(dir / "particle.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<particleEmitterConfig>
  <texture name="particle.png"/>
  <emitterType value="0"/>
  <sourcePosition x="0" y="0"/>
  <sourcePositionVariance x="20" y="4"/>
  <maxParticles value="120"/>
  <duration value="-1"/>
  <particleLifeSpan value="1.2"/>
  <particleLifespanVariance value="0.4"/>
  <angle value="270"/>
  <angleVariance value="25"/>
  <speed value="180"/>
  <speedVariance value="40"/>
  <gravity x="0" y="300"/>
  <radialAcceleration value="0"/>
  <radialAccelVariance value="0"/>
  <tangentialAcceleration value="0"/>
  <tangentialAccelVariance value="0"/>
  <startParticleSize value="24"/>
  <startParticleSizeVariance value="8"/>
  <finishParticleSize value="6"/>
  <FinishParticleSizeVariance value="2"/>
  <rotationStart value="0"/>
  <rotationStartVariance value="0"/>
  <rotationEnd value="0"/>
  <rotationEndVariance value="0"/>
  <startColor red="1" green="0.85" blue="0.3" alpha="1"/>
  <startColorVariance red="0" green="0.1" blue="0.1" alpha="0"/>
  <finishColor red="1" green="0.4" blue="0" alpha="0"/>
  <finishColorVariance red="0" green="0" blue="0" alpha="0"/>
  <blendFuncSource value="770"/>
  <blendFuncDestination value="1"/>
  <maxRadius value="100"/>
  <maxRadiusVariance value="0"/>
  <minRadius value="0"/>
  <rotatePerSecond value="0"/>
  <rotatePerSecondVariance value="0"/>
</particleEmitterConfig>
)");
}

}  // namespace assetgen
