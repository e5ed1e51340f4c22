#pragma once

#include <memory>
#include <string>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/GameAssets.hpp"

namespace platform::display {
class Image;
class MovieClip;
}  // namespace platform::display

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile {

// The lucky shells' pictures, font and sounds.
class Assets {
  public:
    static constexpr const char* kFolder = "statuanBonusMobile";
    static bonusMVC::GameAssets& shared();

    static std::shared_ptr<platform::display::TextureAtlas> getAtlas() {
        return shared().getAtlas();
    }
    static std::string bitmapFont() { return shared().bitmapFont(); }
    static std::shared_ptr<platform::display::Image> image(const std::string& name, float w = 64,
                                                           float h = 64);
    // A shell's opening: every "kx" frame in name order.
    static std::shared_ptr<platform::display::MovieClip> shellClip();
    // Nothing plays until the slot game's sound setting came; repeat 0 loops without end.
    static void playSound(const std::string& name, int repeat = 1) {
        shared().playSound(name, repeat);
    }
    // Every sound the game started.
    static void stopSounds() { shared().stopSounds(true); }
    static void setSoundTransform(platform::audio::SoundTransform t) {
        shared().soundTransform = t;
    }
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile
