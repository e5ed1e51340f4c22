/*
 * Plays sounds under string keys and keeps a record of each one until it is stopped or runs out.
 * The records live in one list shared by all the static functions, and nothing here locks it. play
 * first stops the key's old track, then starts a channel and listens for its end; onChannelEnd
 * removes the record through stop and tells the model.
 */
#include "vuvizodizav/sound/SoundManager.hpp"

#include <algorithm>

#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/core/Errors.hpp"
#include "vuvizodizav/events/SoundEvent.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/sound/SoundTrack.hpp"

namespace vuvizodizav::sound {

namespace {

// Ties a track to its end listener, so dropping the record also drops the listener.
struct Playing {
    std::shared_ptr<SoundTrack> track;
    // The channel's end listener; it goes with the record.
    platform::core::ScopedConnection ended;
};

// By start order; the channel-to-key side is the track's own channel.
std::vector<std::unique_ptr<Playing>>& playing() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::vector<std::unique_ptr<Playing>> list;
    return list;
}

std::vector<std::unique_ptr<Playing>>::iterator findKey(const std::string& key) {
    return std::find_if(playing().begin(), playing().end(),
                        [&](const auto& p) { return p->track->key() == key; });
}

void onChannelEnd(const platform::audio::SoundChannel* channel) {
    // Searched by channel and not by key, because the key may by now belong to a newer channel.
    auto it = std::find_if(playing().begin(), playing().end(),
                           [&](const auto& p) { return p->track->channel().get() == channel; });
    if (it == playing().end())
        return;
    // Copied, since stop destroys the record but the event still needs the key.
    std::string key = (*it)->track->key();
    // The record goes before the event is sent, so a listener finds the key free and may play it
    // again at once.
    SoundManager::stop(key);
    if (auto model = mvc::Model::instance()) {
        events::SoundEvent complete(events::SoundEvent::COMPLETE, false, false, {}, key);
        model->dispatchEvent(complete);
    }
}

}  // namespace

SoundManager::SoundManager() {
    throw platform::core::IllegalOperationError(E_INSTANTIATE);
}

std::shared_ptr<SoundTrack> SoundManager::play(
    const std::string& key, const std::shared_ptr<platform::audio::Sound>& sound, double startMs,
    int loops, std::optional<platform::audio::SoundTransform> transform) {
    // This happens before the sound is checked, so playing a null sound still silences the key.
    stop(key);
    if (!sound)
        return nullptr;
    auto channel =
        sound->play(startMs, loops, transform.value_or(platform::audio::SoundTransform{}));
    if (!channel)
        return nullptr;
    auto record = std::make_unique<Playing>();
    record->track = std::make_shared<SoundTrack>(key, channel);
    // The listener uses this pointer only to compare it with the recorded channels.
    const platform::audio::SoundChannel* raw = channel.get();
    record->ended = channel->addEventListener(platform::audio::SoundChannel::SOUND_COMPLETE,
                                              [raw](platform::core::Event&) { onChannelEnd(raw); });
    auto track = record->track;
    playing().push_back(std::move(record));
    return track;
}

std::shared_ptr<SoundTrack> SoundManager::getSoundTrack(const std::string& key) {
    auto it = findKey(key);
    return it == playing().end() ? nullptr : (*it)->track;
}

bool SoundManager::isPlaying(const std::string& key) {
    return findKey(key) != playing().end();
}

void SoundManager::stop(const std::string& key) {
    auto it = findKey(key);
    if (it == playing().end())
        return;
    // The record leaves the list before its track is stopped, so the key already counts as not
    // playing by then.
    auto record = std::move(*it);
    playing().erase(it);
    // Disconnected before the track stops, so a deliberate stop is not announced as a completed
    // sound.
    record->ended.disconnect();
    record->track->stop();
}

void SoundManager::destroy() {
    // The front is read afresh each round because stop erases it from the list.
    while (!playing().empty())
        stop(playing().front()->track->key());
}

std::vector<std::string> SoundManager::playingKeys() {
    std::vector<std::string> keys;
    for (const auto& p : playing())
        keys.push_back(p->track->key());
    return keys;
}

}  // namespace vuvizodizav::sound
