/*
 * Loads one pick game's pictures, font and sounds from its embedded folder when they are first
 * asked for and keeps them for reuse. The font depends on the atlas, which in turn belongs to the
 * current bonus layer, so a change of layer discards both. Sounds are decoded once per name, and
 * each start is tracked twice: by name for fading and lookup, and in a running list so that every
 * channel can be stopped.
 */
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/GameAssets.hpp"

#include <limits>

#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/ChannelVolume.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"
#include "vuvizodizav/mvc/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

std::string GameAssets::readText(const std::string& file) const {
    // The bytes are taken over as they are, so the pictures and sounds are read through here as
    // well as the XML.
    const auto read = platform::runtime::AppFiles::readFile(
        platform::runtime::AppFiles::applicationFolder() / "embedded" / folder_ / file);
    return read ? std::string(read.data.begin(), read.data.end()) : std::string();
}

std::shared_ptr<platform::display::TextureAtlas> GameAssets::getAtlas() {
    auto layer = Main::displayFrameworkLayer();
    // Tried once per layer: a broken pack is reported once.
    if (!madeFor_.expired() && madeFor_.lock() == layer)
        return atlas_;
    // The font's glyphs come from the atlas, so its name goes too and bitmapFont registers it
    // again from the new one.
    atlas_.reset();
    fontName_.clear();
    if (!layer)
        return nullptr;
    const std::string png = readText("AtlasSprite.png");
    const std::string xml = readText("AtlasSpriteXML.xml");
    // Noted before loading, so a failure counts as this layer's result and later calls return the
    // null atlas without reading the files again.
    madeFor_ = layer;
    try {
        auto texture = platform::display::Texture::fromPng(
            layer->painter(), {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
        atlas_ = platform::display::TextureAtlas::fromXml(texture, xml);
    } catch (const std::exception& e) {
        platform::core::trace("the pick game's pictures in " + folder_ +
                              " cannot be read: " + e.what());
        atlas_.reset();
    }
    return atlas_;
}

std::string GameAssets::bitmapFont() {
    // Must come before the name is looked at, because a changed layer clears fontName_ in there. A
    // font that fails leaves the name empty, so the next call tries again, unlike the atlas.
    auto atlas = getAtlas();
    if (!fontName_.empty() || !atlas)
        return fontName_.empty() ? "Open Sans" : fontName_;
    try {
        if (auto page = atlas->getTexture("font_mobile.png"))
            fontName_ = platform::display::Fonts::registerBitmapFont(page, readText("FontXml.xml"));
    } catch (const std::exception& e) {
        platform::core::trace("the pick game's font in " + folder_ +
                              " cannot be read: " + e.what());
    }
    return fontName_.empty() ? "Open Sans" : fontName_;
}

void GameAssets::playSound(const std::string& name, int repeat) {
    if (!soundTransform)
        return;
    auto engine = vuvizodizav::mvc::Controller::audioEngine();
    if (!engine)
        return;
    // The lookup adds an empty entry for a new name. The failure paths below erase it, and the
    // next call for that name reads the file anew.
    auto& sound = sounds_[name];
    if (!sound) {
        const std::string bytes = readText(name + ".wav");
        if (bytes.empty()) {
            sounds_.erase(name);
            return;
        }
        sound =
            engine->loadSound({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        if (!sound) {
            sounds_.erase(name);
            return;
        }
    }
    // Endless: as many passes as a count holds; one fewer, so that counting the passes cannot
    // overflow.
    const int loops = repeat == 0 ? std::numeric_limits<int>::max() - 1 : repeat - 1;
    // The count is of passes after the first: repeat 1 gives 0 and plays once, repeat 3 gives 2.
    auto channel = sound->play(0, loops, *soundTransform);
    if (!channel)
        return;
    // Only channels that exist are stored, which is why the methods below use the entries of both
    // containers without a null check. A second start under the same name replaces the entry here
    // without stopping the earlier channel, which stays reachable through started_.
    channels_[name] = channel;
    started_.push_back(channel);
}

void GameAssets::fadeSound(const std::string& name, double seconds) {
    auto it = channels_.find(name);
    if (it == channels_.end() || !it->second)
        return;
    // Only the channel last started under the name fades. The tween lowers its volume and leaves
    // it in the map, so it still counts as playing until it stops.
    auto t = platform::tween::Tween::create(it->second, seconds, {channelVolume().to(0)});
    platform::tween::TweenEngine::shared().start(t);
}

void GameAssets::stopSounds(bool everyStarted) {
    for (auto& channel :
         everyStarted ? started_ : std::vector<std::shared_ptr<platform::audio::SoundChannel>>{}) {
        // A fade still running would go on changing the volume of a stopped channel, so its tweens
        // are ended first.
        platform::tween::killTweensOf(channel.get());
        channel->stop();
    }
    for (auto& [name, channel] : channels_) {
        platform::tween::killTweensOf(channel.get());
        channel->stop();
        // Without everyStarted, only the decoded sounds of the names in this map are dropped; the
        // others stay for reuse.
        sounds_.erase(name);
    }
    started_.clear();
    channels_.clear();
    if (everyStarted)
        sounds_.clear();
}

std::shared_ptr<platform::audio::SoundChannel> GameAssets::channel(const std::string& name) const {
    auto it = channels_.find(name);
    // A channel that has finished stays in the map until it is replaced or the sounds are stopped,
    // so its state is asked as well.
    return it != channels_.end() && it->second->playing() ? it->second : nullptr;
}

std::vector<std::string> GameAssets::playing() const {
    std::vector<std::string> names;
    // The map is ordered by name, so the result is sorted and holds each name once, however often
    // it was started.
    for (const auto& [name, channel] : channels_)
        if (channel->playing())
            names.push_back(name);
    return names;
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
