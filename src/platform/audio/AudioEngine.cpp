/*
 * Plays decoded sounds on numbered backend channels and tells each SoundChannel when it ends. The
 * map of playing channels is the record of which numbers are taken: play adds an entry, while stop
 * and poll remove it. Poll runs as a frame callback, collects the sounds that finished and
 * dispatches their completion events. A stopped channel is ended too, but gets no such event.
 */
#include "platform/audio/AudioEngine.hpp"

#include <algorithm>

#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"

namespace platform::audio {

namespace {

SoundTransform clamped(SoundTransform t) {
    t.volume = std::clamp(t.volume, 0.0, 1.0);
    t.pan = std::clamp(t.pan, -1.0, 1.0);
    return t;
}

}  // namespace

// The engine has to live in a shared pointer, because sounds and channels are given
// weak_from_this.
std::shared_ptr<AudioEngine> AudioEngine::create(std::unique_ptr<AudioBackend> backend,
                                                 core::Scheduler& scheduler) {
    return std::make_shared<AudioEngine>(Key{}, std::move(backend), scheduler);
}

AudioEngine::AudioEngine(Key, std::unique_ptr<AudioBackend> backend, core::Scheduler& scheduler)
    : backend_(std::move(backend)), scheduler_(scheduler) {
    if (!backend_)
        throw core::ArgumentError("AudioEngine: no backend");
    // The callback is removed in the destructor, so it never runs on a destroyed engine.
    frameCallback_ = scheduler_.addFrameCallback([this] { poll(); });
}

AudioEngine::~AudioEngine() {
    // Disconnected first, so that no poll can run while the channels are being stopped.
    frameCallback_.disconnect();
    for (auto& [index, channel] : playing_) {
        backend_->stop(index);
        channel->ended(scheduler_.nowMs(), false);
    }
}

std::shared_ptr<Sound> AudioEngine::loadSound(std::span<const std::uint8_t> bytes) {
    return std::make_shared<Sound>(weak_from_this(), backend_->decode(bytes));
}

void AudioEngine::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    // The global volume is multiplied into each channel's output, so channels already playing must
    // be sent theirs again.
    for (const auto& [index, channel] : playing_)
        applyOutput(*channel);
}

std::shared_ptr<SoundChannel> AudioEngine::play(const std::shared_ptr<DecodedSound>& sound,
                                                double startMs, int loops,
                                                const SoundTransform& transform) {
    startMs = std::max(startMs, 0.0);
    loops = std::max(loops, 0);
    const double length = sound->lengthMs();
    const std::int64_t now = scheduler_.nowMs();
    // Starting at or past the end plays nothing: the channel gets index -1, takes no backend
    // number and completes at the next poll. A sound of length 0 ends up here as well.
    if (startMs >= length) {
        auto channel = std::make_shared<SoundChannel>(weak_from_this(), -1, length, length, 0,
                                                      clamped(transform), now);
        endedAtStart_.push_back(channel);
        return channel;
    }
    // Finds the lowest free number by walking the keys in rising order: with 0, 1 and 3 taken, the
    // walk stops at 2.
    int index = 0;
    for (auto it = playing_.begin(); it != playing_.end() && it->first == index; ++it)
        ++index;
    if (index >= backend_->channelCount())
        return nullptr;

    auto channel = std::make_shared<SoundChannel>(weak_from_this(), index, length, startMs, loops,
                                                  clamped(transform), now);
    // The channel is entered in the map only once the backend has accepted it, so a refusal leaves
    // its number free.
    if (!backend_->play(index, sound, startMs, loops))
        return nullptr;
    playing_[index] = channel;
    applyOutput(*channel);
    return channel;
}

void AudioEngine::stop(SoundChannel& channel) {
    if (channel.index_ < 0) {
        // Taken off the list so that the next poll does not report it as complete.
        std::erase_if(endedAtStart_, [&](const auto& c) { return c.get() == &channel; });
        channel.ended(scheduler_.nowMs(), false);
        return;
    }
    auto it = playing_.find(channel.index_);
    // The number may since have gone to another sound; comparing the pointers keeps an old channel
    // from stopping the new one.
    if (it == playing_.end() || it->second.get() != &channel)
        return;
    backend_->stop(channel.index_);
    auto keep = it->second;  // the map may hold the last reference
    playing_.erase(it);
    keep->ended(scheduler_.nowMs(), false);
}

void AudioEngine::applyOutput(const SoundChannel& channel) {
    backend_->setOutput(channel.index_, channel.transform_.volume * volume_,
                        channel.transform_.pan);
}

void AudioEngine::poll() {
    // Collected in a local list, since listeners may call play or stop and so change the engine's
    // own containers.
    std::vector<std::shared_ptr<SoundChannel>> done;
    done.swap(endedAtStart_);
    for (int index : backend_->takeFinished()) {
        auto it = playing_.find(index);
        // A number that is no longer in the map has nobody to notify.
        if (it == playing_.end())
            continue;
        done.push_back(it->second);
        playing_.erase(it);
    }
    const std::int64_t now = scheduler_.nowMs();
    // Listeners may start new sounds; the channels are already released.
    for (auto& channel : done)
        channel->ended(now, true);
    // A second pass, so that every channel of this poll is marked as ended before the first
    // listener runs.
    for (auto& channel : done) {
        core::Event event(SoundChannel::SOUND_COMPLETE);
        channel->dispatchEvent(event);
    }
}

}  // namespace platform::audio
