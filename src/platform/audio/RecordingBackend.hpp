#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.hpp"
#include "platform/core/Clock.hpp"

namespace platform::audio {

// An output for tests: decodes WAV headers for the length, plays nothing, keeps every call and
// the state of each channel, and ends a channel when the clock passes the end of its last pass.
class RecordingBackend : public AudioBackend {
  public:
    struct Call {
        enum class Kind { Play, Stop, Output };
        Kind kind;
        int channel;
        double startMs = 0;
        int loops = 0;
        double volume = 0;
        double pan = 0;
    };
    struct Channel {
        bool active = false;
        double volume = 1;
        double pan = 0;
        double startMs = 0;
        int loops = 0;
        double lengthMs = 0;
        std::int64_t startedAtMs = 0;
    };

    RecordingBackend(const core::Clock& clock, int channels = 8);

    std::shared_ptr<DecodedSound> decode(std::span<const std::uint8_t> bytes) override;
    int channelCount() const override { return static_cast<int>(channels_.size()); }
    bool play(int channel, std::shared_ptr<DecodedSound> sound, double startMs, int loops) override;
    void stop(int channel) override;
    void setOutput(int channel, double volume, double pan) override;
    std::vector<int> takeFinished() override;

    const std::vector<Call>& calls() const { return calls_; }
    const Channel& channel(int index) const { return channels_.at(index); }
    // Ends a channel now, as if it had played to its end.
    void finish(int channel);

  private:
    const core::Clock& clock_;
    std::vector<Channel> channels_;
    std::vector<int> forced_;
    std::vector<Call> calls_;
};

}  // namespace platform::audio
