#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/SoundTransform.hpp"
#include "platform/core/EventDispatcher.hpp"

namespace platform::audio {

class AudioEngine;

// One playing sound. Dispatches SOUND_COMPLETE once when it has played to its end (not when it
// is stopped).
class SoundChannel : public core::EventDispatcher {
  public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    SoundChannel(std::weak_ptr<AudioEngine> engine, int index, double lengthMs, double startMs,
                 int loops, SoundTransform transform, std::int64_t startedAtMs);

    void stop();
    bool playing() const { return playing_; }
    // Backend channel number while playing; -1 for a channel that never reached the output.
    int index() const { return index_; }

    // Milliseconds into the sound: from the start position, back to it at each loop, frozen when
    // stopped, the length once complete.
    double position() const;

    SoundTransform soundTransform() const { return transform_; }
    // Takes effect at once on a playing channel; values are clamped to their ranges.
    void setSoundTransform(SoundTransform transform);

  private:
    friend class AudioEngine;
    double positionAt(std::int64_t nowMs) const;
    void ended(std::int64_t nowMs, bool complete);

    std::weak_ptr<AudioEngine> engine_;
    int index_;
    double lengthMs_;
    double startMs_;
    int loops_;
    SoundTransform transform_;
    std::int64_t startedAtMs_;
    bool playing_ = true;
    double endPosition_ = 0;
};

}  // namespace platform::audio
