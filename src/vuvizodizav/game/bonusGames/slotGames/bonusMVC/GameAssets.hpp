#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SoundTransform.hpp"

namespace platform::audio {
class Sound;
class SoundChannel;
}  // namespace platform::audio
namespace platform::display {
class Layer;
class TextureAtlas;
}  // namespace platform::display

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

// The pictures, font and sounds that ship with one pick game, in its folder of the
// application's embedded files: "AtlasSprite.png" with "AtlasSpriteXML.xml", "FontXml.xml"
// (whose glyphs are the atlas picture "font_mobile.png") and a ".wav" per sound name. The atlas
// and the font are made once for the bonus layer they are drawn on and kept while it lives.
class GameAssets {
  public:
    explicit GameAssets(std::string folder) : folder_(std::move(folder)) {}

    // None when the files are missing or broken, or no bonus layer is known.
    std::shared_ptr<platform::display::TextureAtlas> getAtlas();
    // The registered name of the game's font; a device font's when it could not be made.
    std::string bitmapFont();
    // The text of one embedded file; empty when it cannot be read.
    std::string readText(const std::string& file) const;

    // Nothing plays until a transform is set. repeat 0 loops without end.
    void playSound(const std::string& name, int repeat = 1);
    void fadeSound(const std::string& name, double seconds = 1);
    // Every sound started (all) or the last one of each name, and the decoded sounds dropped.
    void stopSounds(bool everyStarted = true);
    // The channel last started under a name, while it plays.
    std::shared_ptr<platform::audio::SoundChannel> channel(const std::string& name) const;
    std::vector<std::string> playing() const;

    std::optional<platform::audio::SoundTransform> soundTransform;

  private:
    std::string folder_;
    std::weak_ptr<platform::display::Layer> madeFor_;
    std::shared_ptr<platform::display::TextureAtlas> atlas_;
    std::string fontName_;
    std::map<std::string, std::shared_ptr<platform::audio::Sound>> sounds_;
    std::map<std::string, std::shared_ptr<platform::audio::SoundChannel>> channels_;
    std::vector<std::shared_ptr<platform::audio::SoundChannel>> started_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
