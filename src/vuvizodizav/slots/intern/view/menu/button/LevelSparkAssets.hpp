#pragma once

#include <string>

#include "platform/gpu/Pixels.hpp"

namespace vuvizodizav::slots::intern::view::menu::button {

// The level bars' sparks, compiled into the game: the player's red and the game's orange
// emitter, and the particle both colour.
struct LevelSparkAssets {
    static std::string ParticleOrangeXML();
    static std::string ParticleRedXML();
    // A soft white dot, brightest in the middle.
    static platform::gpu::Pixels ParticleTexture();
};

}  // namespace vuvizodizav::slots::intern::view::menu::button
