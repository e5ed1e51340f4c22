#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.hpp"

namespace platform::audio {

// The device output on SDL2_mixer. Only one may exist at a time (the mixer is process-wide).
class MixerBackend : public AudioBackend {
  public:
    // Opens the audio device; throws AudioError when it cannot.
    explicit MixerBackend(int channels = 16, int frequency = 44100);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    std::shared_ptr<DecodedSound> decode(std::span<const std::uint8_t> bytes) override;
    int channelCount() const override { return static_cast<int>(slots_.size()); }
    bool play(int channel, std::shared_ptr<DecodedSound> sound, double startMs, int loops) override;
    void stop(int channel) override;
    void setOutput(int channel, double volume, double pan) override;
    std::vector<int> takeFinished() override;

  private:
    struct Slot;
    void release(int channel);

    int frequency_ = 0;
    int frameBytes_ = 0;
    std::vector<std::unique_ptr<Slot>> slots_;
};

}  // namespace platform::audio
