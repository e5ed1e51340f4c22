#pragma once

#include <memory>
#include <string>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/GameAssets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/PictureOf.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

// The class-wide face of one pick game's assets, kept for the whole process, from the folder
// Game::kFolder names.
template <class Game>
class SharedAssets {
  public:
    static GameAssets& shared() {
        static GameAssets assets(Game::kFolder);
        return assets;
    }

    static std::shared_ptr<platform::display::TextureAtlas> getAtlas() {
        return shared().getAtlas();
    }
    static std::string bitmapFont() { return shared().bitmapFont(); }
    // A picture of the atlas; an empty one of that size when the atlas lacks it, so that a
    // broken pack shows a blank screen instead of none.
    static std::shared_ptr<platform::display::Image> image(const std::string& name, float w = 64,
                                                           float h = 64) {
        return pictureOf(getAtlas(), name, w, h);
    }
    // Nothing plays until the slot game's sound setting came; repeat 0 loops without end.
    static void playSound(const std::string& name, int repeat = 1) {
        shared().playSound(name, repeat);
    }
    static void fadeSound(const std::string& name, int = 0, double duration = 1) {
        shared().fadeSound(name, duration);
    }
    static void setSoundTransform(platform::audio::SoundTransform t) {
        shared().soundTransform = t;
    }
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
