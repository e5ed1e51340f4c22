/*
 * Plays sounds through SDL2_mixer: decode turns bytes into a chunk in the device's format, play
 * gives a channel a view into that chunk, and takeFinished reports the channels that ended. The
 * mixer's callback reaches the main thread only through the atomic flags in gFinished. A slot
 * therefore holds its sound and view until takeFinished, stop, another play or the destructor
 * releases them. The flags are process-wide like the mixer, so gOpen admits one instance at a
 * time.
 */
#include "platform/audio/MixerBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace platform::audio {

namespace {

constexpr int kMaxChannels = 64;
// Set on the audio thread by the mixer's channel-finished callback, read on the main thread.
std::array<std::atomic<bool>, kMaxChannels> gFinished{};
std::atomic<bool> gOpen{false};

// SDL_mixer forbids calling its functions from this callback, so it sets a flag and leaves the
// freeing to takeFinished.
void onChannelFinished(int channel) {
    if (channel >= 0 && channel < kMaxChannels)
        gFinished[channel].store(true);
}

class MixSound : public DecodedSound {
  public:
    MixSound(Mix_Chunk* chunk, double lengthMs) : chunk_(chunk), lengthMs_(lengthMs) {}
    ~MixSound() override { Mix_FreeChunk(chunk_); }
    MixSound(const MixSound&) = delete;
    MixSound& operator=(const MixSound&) = delete;
    double lengthMs() const override { return lengthMs_; }
    Mix_Chunk* chunk() const { return chunk_; }

  private:
    Mix_Chunk* chunk_;
    double lengthMs_;
};

}  // namespace

struct MixerBackend::Slot {
    std::shared_ptr<DecodedSound> sound;  // owns the samples the view points into
    Mix_Chunk* view = nullptr;            // the samples from the start position on
};

MixerBackend::MixerBackend(int channels, int frequency) {
    if (gOpen.exchange(true))
        throw AudioError("the audio device is already open");
    // A constructor that throws runs no destructor, so each failure below undoes by hand what was
    // started and clears gOpen, which lets a later attempt succeed.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        gOpen = false;
        throw AudioError(std::string("cannot start SDL audio: ") + SDL_GetError());
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // WAV needs nothing; a missing decoder shows on load
    if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gOpen = false;
        throw AudioError("cannot open the audio device: " + why);
    }
    Uint16 format = 0;
    int outChannels = 0;
    // The device may open with another rate or format than requested, and the byte arithmetic
    // needs the real one: 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame.
    Mix_QuerySpec(&frequency_, &format, &outChannels);
    frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * outChannels;
    channels = std::clamp(channels, 1, kMaxChannels);
    Mix_AllocateChannels(channels);
    for (int i = 0; i < channels; ++i) {
        slots_.push_back(std::make_unique<Slot>());
        gFinished[i] = false;
    }
    Mix_ChannelFinished(onChannelFinished);
}

MixerBackend::~MixerBackend() {
    // Unhooked before the halt, so that halting raises no flags; the views are freed after it,
    // when no channel reads them.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (int i = 0; i < channelCount(); ++i)
        release(i);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

std::shared_ptr<DecodedSound> MixerBackend::decode(std::span<const std::uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk)
        throw AudioError(std::string("cannot decode sound: ") + Mix_GetError());
    // The chunk is already converted, so the device's frame size applies: 176400 bytes / 4 = 44100
    // frames, 1000 ms at 44100 Hz.
    const double frames = static_cast<double>(chunk->alen) / frameBytes_;
    return std::make_shared<MixSound>(chunk, frames * 1000.0 / frequency_);
}

bool MixerBackend::play(int channel, std::shared_ptr<DecodedSound> sound, double startMs,
                        int loops) {
    auto* mix = dynamic_cast<MixSound*>(sound.get());
    if (!mix || channel < 0 || channel >= channelCount())
        return false;
    release(channel);
    Mix_Chunk* full = mix->chunk();
    // Rounded down to whole frames before the change to bytes, so the view starts on a frame
    // boundary: 500 ms at 44100 Hz is 22050 frames, or 88200 bytes at 4 bytes each.
    const Uint32 offset =
        static_cast<Uint32>(std::floor(startMs * frequency_ / 1000.0)) * frameBytes_;
    if (offset >= full->alen)
        return false;
    Slot& slot = *slots_[channel];
    slot.view = Mix_QuickLoad_RAW(full->abuf + offset, full->alen - offset);
    if (!slot.view)
        return false;
    slot.view->volume = full->volume;
    slot.sound = std::move(sound);
    // Cleared before the start, since clearing afterwards could wipe out the end of a very short
    // sound.
    gFinished[channel] = false;
    // The count is of repeats after the first pass, and each repeat begins at the view's start,
    // that is at startMs.
    if (Mix_PlayChannel(channel, slot.view, std::max(loops, 0)) < 0) {
        release(channel);
        return false;
    }
    return true;
}

void MixerBackend::stop(int channel) {
    if (channel < 0 || channel >= channelCount())
        return;
    Mix_HaltChannel(channel);  // runs the finished callback at once; a stop is no completion
    gFinished[channel] = false;
    release(channel);
}

void MixerBackend::setOutput(int channel, double volume, double pan) {
    if (channel < 0 || channel >= channelCount())
        return;
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    pan = std::clamp(pan, -1.0, 1.0);
    // Only the side away from the sound is lowered: pan 0.5 gives left 128 and right 255.
    auto left = static_cast<Uint8>(std::lround(255 * (pan > 0 ? 1 - pan : 1.0)));
    auto right = static_cast<Uint8>(std::lround(255 * (pan < 0 ? 1 + pan : 1.0)));
    Mix_SetPanning(channel, left, right);
}

std::vector<int> MixerBackend::takeFinished() {
    std::vector<int> out;
    for (int i = 0; i < channelCount(); ++i) {
        // Reads and clears in one step, so an end signalled in between is not lost.
        if (gFinished[i].exchange(false)) {
            release(i);
            out.push_back(i);
        }
    }
    return out;
}

void MixerBackend::release(int channel) {
    Slot& slot = *slots_[channel];
    if (slot.view)
        Mix_FreeChunk(slot.view);  // a quick-loaded view does not own its samples
    slot.view = nullptr;
    slot.sound.reset();
}

}  // namespace platform::audio
