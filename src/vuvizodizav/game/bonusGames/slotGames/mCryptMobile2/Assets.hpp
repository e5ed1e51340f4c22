#pragma once

#include <memory>
#include <string>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/GameAssets.hpp"

namespace platform::display {
class Image;
}
namespace platform::particles {
class ParticleSystem;
}

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2 {

// The paired-stones game's pictures, font, sounds and fire.
class Assets {
  public:
    static constexpr const char* kFolder = "mCryptMobile2";
    static bonusMVC::GameAssets& shared();

    static std::shared_ptr<platform::display::TextureAtlas> getAtlas() {
        return shared().getAtlas();
    }
    static std::string bitmapFont() { return shared().bitmapFont(); }
    static std::shared_ptr<platform::display::Image> image(const std::string& name, float w = 64,
                                                           float h = 64);
    // A fire from the emitter description and its particle; none when they cannot be read.
    static std::shared_ptr<platform::particles::ParticleSystem> fire();
    static void playSound(const std::string& name, int repeat = 1) {
        shared().playSound(name, repeat);
    }
    static void fadeSound(const std::string& name, int = 0, double duration = 1) {
        shared().fadeSound(name, duration);
    }
    // The last sound of each name stops.
    static void stopSounds() { shared().stopSounds(false); }
    static void setSoundTransform(platform::audio::SoundTransform t) {
        shared().soundTransform = t;
    }
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2
