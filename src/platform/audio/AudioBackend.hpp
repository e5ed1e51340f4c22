#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Errors.hpp"

namespace platform::audio {

// A sound that cannot be decoded or a device that cannot be opened.
class AudioError : public core::Error {
  public:
    using core::Error::Error;
    std::string name() const override { return "AudioError"; }
};

// Samples ready for a backend to play.
class DecodedSound {
  public:
    virtual ~DecodedSound() = default;
    virtual double lengthMs() const = 0;
};

// What the engine needs of an output: numbered channels the engine hands out itself, so a
// channel number is never reused before the engine has seen it end.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Throws AudioError.
    virtual std::shared_ptr<DecodedSound> decode(std::span<const std::uint8_t> bytes) = 0;
    virtual int channelCount() const = 0;
    // Plays on a free channel from startMs (below the length), 1 + loops times, each pass from
    // startMs. False when the output refused it.
    virtual bool play(int channel, std::shared_ptr<DecodedSound> sound, double startMs,
                      int loops) = 0;
    virtual void stop(int channel) = 0;
    // Volume 0..1 (already scaled by the global volume), pan -1 (left) .. 1 (right).
    virtual void setOutput(int channel, double volume, double pan) = 0;
    // Channels that played to their end since the last call; stopped channels are not listed.
    virtual std::vector<int> takeFinished() = 0;
};

}  // namespace platform::audio
