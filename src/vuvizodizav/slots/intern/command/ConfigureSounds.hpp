#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

namespace platform::inject {
class Injector;
}
namespace kx7::tools::sound::api {
class KORVAManager;
}
namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}

namespace vuvizodizav::slots::intern::command {

// Gives manager the clips of every "Sound" asset the configuration lists for component, an
// array asset one clip per member.
void activateSounds(kx7::tools::sound::api::KORVAManager& manager, const std::string& component,
                    const pugi::xml_node& gameConfig);

// The game's sound manager: named "game", given the game's sound configuration and its clips.
// A configuration that is no JSON object leaves the game silent; one the reader refuses stops
// the set-up with the reader's error.
void setUpGameSounds(platform::inject::Injector& in, const pugi::xml_node& gameConfig);

// The reels' sound manager: named "slotReels", at the music's volume, under the game's, with its
// clips.
void setUpReelSounds(platform::inject::Injector& in, slotreels::api::impl::ReelsManager& facade,
                     const pugi::xml_node& gameConfig);

}  // namespace vuvizodizav::slots::intern::command
