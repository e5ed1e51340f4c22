/*
 * Loads the castle game's font and sounds from embedded files, caches them for the whole process
 * and plays the sounds. One static store holds the decoded sounds, the kept channels, the play
 * counts and weak links to the engine and layer the cached things were made for. Playing goes
 * through the private sound lookup, which decodes on first use and drops its cache when the engine
 * changes. Nothing is heard until st holds a transform. Only fadeSound keeps a channel, so
 * stopSounds and channel reach those sounds and not the ones playSound starts.
 */
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Assets.hpp"

#include <limits>

#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/ChannelVolume.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"
#include "vuvizodizav/mvc/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

namespace {

// The engine and the layer are held weakly, so this process-long store does not keep either alive
// after its game is gone.
struct Store {
    std::map<std::string, std::shared_ptr<platform::audio::Sound>> sounds;
    std::map<std::string, std::shared_ptr<platform::audio::SoundChannel>> channels;
    std::map<std::string, int> plays;
    std::weak_ptr<platform::audio::AudioEngine> engine;
    std::weak_ptr<platform::display::Layer> fontLayer;
    std::string fontName;
};

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
Store& store() {
    static Store s;
    return s;
}

// Endless: as many passes as a count holds, less one so that counting them cannot overflow.
int loopsOf(int repeat) {
    return repeat <= 0 ? std::numeric_limits<int>::max() - 1 : repeat - 1;
}

}  // namespace

std::optional<platform::audio::SoundTransform> Assets::st;

std::string Assets::readFile(const std::string& file) {
    // A failed read and an empty file both come back as an empty string, so callers only have to
    // test for emptiness.
    const auto read = platform::runtime::AppFiles::readFile(
        platform::runtime::AppFiles::applicationFolder() / "embedded" / kFolder / file);
    return read ? std::string(read.data.begin(), read.data.end()) : std::string();
}

std::string Assets::bitmapFont() {
    Store& s = store();
    auto layer = Main::displayFrameworkLayer();
    // The glyphs live on the layer's GPU: a new layer needs its own page.
    if (layer && (s.fontName.empty() || s.fontLayer.lock() != layer)) {
        // Noted before the attempt. While no name is registered, the empty fontName makes each
        // later call try again.
        s.fontLayer = layer;
        const std::string png = readFile("Font.png");
        try {
            auto page = platform::display::Texture::fromPng(
                layer->painter(), {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
            s.fontName =
                platform::display::Fonts::registerBitmapFont(page, readFile("FontXML.xml"));
        } catch (const std::exception& e) {
            platform::core::trace(std::string("the castle game's font cannot be read: ") +
                                  e.what());
        }
    }
    return s.fontName.empty() ? "Open Sans" : s.fontName;
}

// Gives null without an engine, when the file is empty or unreadable, or when decoding fails.
// Failures are not cached, so the next call reads the file again.
std::shared_ptr<platform::audio::Sound> Assets::sound(const std::string& name) {
    Store& s = store();
    auto engine = vuvizodizav::mvc::Controller::audioEngine();
    if (!engine)
        return nullptr;
    // Sounds belong to the engine that decoded them: another slot game's engine decodes anew.
    if (s.engine.lock() != engine) {
        // The cache is emptied before the new engine is noted, so a lookup cannot return a sound
        // of the former engine.
        s.sounds.clear();
        s.engine = engine;
    }
    if (auto known = s.sounds.find(name); known != s.sounds.end())
        return known->second;
    const std::string bytes = readFile(name + ".wav");
    if (bytes.empty())
        return nullptr;
    auto made =
        engine->loadSound({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (made)
        s.sounds[name] = made;
    return made;
}

void Assets::playSound(const std::string& name, int repeat, double delay) {
    // Decoded before the delay starts, so the file is not read at the moment the sound is due.
    auto made = sound(name);
    if (!st || !made)
        return;
    // Copied now: a delayed sound plays with the transform of the time of the call, even if st
    // changes meanwhile.
    const auto transform = *st;
    auto start = [made, repeat, transform, name] {
        // Counted only when play hands back a channel, so a refused sound leaves the count
        // unchanged.
        if (made->play(0, loopsOf(repeat), transform))
            ++store().plays[name];
    };
    if (delay > 0)
        platform::tween::delayedCall(platform::tween::Delay::seconds(delay), start);
    else
        start();
}

void Assets::fadeSound(const std::string& name, int repeat, double duration,
                       const std::string& direction) {
    Store& s = store();
    if (direction == "OUT") {
        auto kept = s.channels.find(name);
        if (kept == s.channels.end() || !kept->second)
            return;
        auto channel = kept->second;
        auto t = platform::tween::Tween::create(channel, duration, {channelVolume().to(0)});
        // The callback holds the channel weakly, so it does not itself keep the channel alive. The
        // map entry stays after the stop, and channel hides it by asking whether it still plays.
        t->onComplete([weak = std::weak_ptr(channel)] {
            if (auto c = weak.lock())
                c->stop();
        });
        platform::tween::TweenEngine::shared().start(t);
        return;
    }
    auto made = sound(name);
    // Unlike playSound, a start at zero volume is refused here, so no silent loop is started and
    // no channel is kept.
    if (!st || st->volume <= 0 || !made)
        return;
    if (auto channel = made->play(0, loopsOf(repeat), *st)) {
        s.channels[name] = channel;
        ++s.plays[name];
    }
}

void Assets::stopSounds() {
    Store& s = store();
    for (auto& [name, channel] : s.channels) {
        // The fade is ended before the stop, so no tween goes on changing the volume of a stopped
        // channel.
        platform::tween::killTweensOf(channel.get());
        channel->stop();
        s.sounds.erase(name);
    }
}

std::shared_ptr<platform::audio::SoundChannel> Assets::channel(const std::string& name) {
    auto& channels = store().channels;
    auto it = channels.find(name);
    return it != channels.end() && it->second->playing() ? it->second : nullptr;
}

int Assets::plays(const std::string& name) {
    // Looked up with find, so asking about a sound that was never played does not add an entry.
    auto& plays = store().plays;
    auto it = plays.find(name);
    return it == plays.end() ? 0 : it->second;
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
