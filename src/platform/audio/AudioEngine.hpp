#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/SoundTransform.hpp"
#include "platform/core/Scheduler.hpp"

namespace platform::audio {

class Sound;
class SoundChannel;

// Hands out channels, applies the global volume and delivers completion events on the main
// thread: it polls the backend once per frame of the scheduler it was made with, which must
// outlive it.
class AudioEngine : public std::enable_shared_from_this<AudioEngine> {
  public:
    struct Key {
      private:
        friend class AudioEngine;
        Key() = default;
    };
    static std::shared_ptr<AudioEngine> create(std::unique_ptr<AudioBackend> backend,
                                               core::Scheduler& scheduler);
    AudioEngine(Key, std::unique_ptr<AudioBackend> backend, core::Scheduler& scheduler);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // WAV, OGG or MP3 bytes; throws AudioError.
    std::shared_ptr<Sound> loadSound(std::span<const std::uint8_t> bytes);

    // Scales every playing and every later sound; clamped to 0..1.
    double volume() const { return volume_; }
    void setVolume(double volume);

    int playingCount() const { return static_cast<int>(playing_.size()); }
    AudioBackend& backend() { return *backend_; }

    // Delivers completion events of channels that ended; the frame callback calls it.
    void poll();

  private:
    friend class Sound;
    friend class SoundChannel;
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<DecodedSound>& sound, double startMs,
                                       int loops, const SoundTransform& transform);
    void stop(SoundChannel& channel);
    void applyOutput(const SoundChannel& channel);

    std::unique_ptr<AudioBackend> backend_;
    core::Scheduler& scheduler_;
    core::ScopedConnection frameCallback_;
    double volume_ = 1.0;
    std::map<int, std::shared_ptr<SoundChannel>> playing_;
    // Channels asked to start at or past the end: they complete at the next poll.
    std::vector<std::shared_ptr<SoundChannel>> endedAtStart_;
};

}  // namespace platform::audio
