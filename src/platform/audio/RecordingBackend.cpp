/*
 * Imitates an audio output without opening a device: play, stop and setOutput log the call and
 * update the channel's state, and takeFinished compares the clock with the computed end of each
 * active channel. A forced finish is only queued, so it comes out of takeFinished just as a timed
 * end does. Time is read from the given clock alone, so a manual clock makes the results
 * repeatable.
 */
#include "platform/audio/RecordingBackend.hpp"

#include <SDL.h>

#include <algorithm>

namespace platform::audio {

namespace {

class RecordedSound : public DecodedSound {
  public:
    explicit RecordedSound(double lengthMs) : lengthMs_(lengthMs) {}
    double lengthMs() const override { return lengthMs_; }

  private:
    double lengthMs_;
};

}  // namespace

RecordingBackend::RecordingBackend(const core::Clock& clock, int channels)
    : clock_(clock), channels_(static_cast<std::size_t>(std::max(channels, 1))) {}

std::shared_ptr<DecodedSound> RecordingBackend::decode(std::span<const std::uint8_t> bytes) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
        throw AudioError(std::string("cannot decode sound (the recording backend reads WAV): ") +
                         SDL_GetError());
    }
    // Only the length and format are needed from here on, so the samples go before the check below
    // can throw.
    SDL_FreeWAV(buffer);
    const double frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8.0 * wavFormat.channels;
    if (frameBytes <= 0 || wavFormat.freq <= 0)
        throw AudioError("cannot decode sound: bad WAV format");
    return std::make_shared<RecordedSound>(length / frameBytes * 1000.0 / wavFormat.freq);
}

bool RecordingBackend::play(int channel, std::shared_ptr<DecodedSound> sound, double startMs,
                            int loops) {
    Channel& c = channels_.at(channel);
    c = Channel{};
    c.active = true;
    c.startMs = startMs;
    c.loops = loops;
    c.lengthMs = sound->lengthMs();
    c.startedAtMs = clock_.nowMs();
    calls_.push_back({Call::Kind::Play, channel, startMs, loops, 0, 0});
    return true;
}

void RecordingBackend::stop(int channel) {
    channels_.at(channel).active = false;
    // Drops a queued finish, which would otherwise end the next sound played on this channel.
    std::erase(forced_, channel);
    calls_.push_back({Call::Kind::Stop, channel});
}

void RecordingBackend::setOutput(int channel, double volume, double pan) {
    Channel& c = channels_.at(channel);
    c.volume = volume;
    c.pan = pan;
    calls_.push_back({Call::Kind::Output, channel, 0, 0, volume, pan});
}

void RecordingBackend::finish(int channel) {
    if (channels_.at(channel).active)
        forced_.push_back(channel);
}

std::vector<int> RecordingBackend::takeFinished() {
    std::vector<int> out;
    const std::int64_t now = clock_.nowMs();
    for (int i = 0; i < channelCount(); ++i) {
        Channel& c = channels_[i];
        if (!c.active)
            continue;
        // Each pass runs from startMs to the end, and loops adds passes to the first: length 1000,
        // start 200 and 2 loops end 800 * 3 = 2400 ms after the start.
        const double end = c.startedAtMs + (c.lengthMs - c.startMs) * (c.loops + 1);
        if (static_cast<double>(now) >= end ||
            std::find(forced_.begin(), forced_.end(), i) != forced_.end()) {
            // Marked inactive so that the same end is not reported by the next call too.
            c.active = false;
            out.push_back(i);
        }
    }
    forced_.clear();
    return out;
}

}  // namespace platform::audio
