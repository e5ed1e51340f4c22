#pragma once

#include <memory>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/SoundTransform.hpp"

namespace platform::audio {

class AudioEngine;
class SoundChannel;

// A decoded sound; each play gets a channel of its own.
class Sound {
  public:
    Sound(std::weak_ptr<AudioEngine> engine, std::shared_ptr<DecodedSound> data);

    double length() const { return data_->lengthMs(); }

    // Plays from startMs, looping back to startMs `loops` times. Null when every channel is
    // busy or the engine is gone.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0,
                                       SoundTransform transform = {});

  private:
    std::weak_ptr<AudioEngine> engine_;
    std::shared_ptr<DecodedSound> data_;
};

}  // namespace platform::audio
