#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/GameAssets.hpp"

namespace platform::display {
class Image;
}

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile {

// The weapons-and-shields game's pictures, font, sounds and settings document.
class Assets {
  public:
    static constexpr const char* kFolder = "gbonusMobile";
    static bonusMVC::GameAssets& shared();

    static std::shared_ptr<platform::display::TextureAtlas> getAtlas() {
        return shared().getAtlas();
    }
    static std::string bitmapFont() { return shared().bitmapFont(); }
    // A picture of the atlas; an empty one of that size when the atlas lacks it, so that a
    // broken pack shows a blank screen instead of none.
    static std::shared_ptr<platform::display::Image> image(const std::string& name, float w = 64,
                                                           float h = 64);
    static std::string ConfigJSON() { return shared().readText("ConfigJSON.json"); }
    static void playSound(const std::string& name, int repeat = 1) {
        shared().playSound(name, repeat);
    }
    static void fadeSound(const std::string& name, int = 0, double fadeDuration = 1) {
        shared().fadeSound(name, fadeDuration);
    }
    static void stopSounds() { shared().stopSounds(true); }
    static void setSoundTransform(platform::audio::SoundTransform t) {
        shared().soundTransform = t;
    }
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile
