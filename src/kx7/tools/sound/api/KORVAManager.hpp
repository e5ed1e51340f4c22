#pragma once

#include "platform/audio/SoundTransform.hpp"

namespace kx7::tools::sound::api {

// The sound tool's entry point. For now it keeps the volume with which the tool plays the
// game's sounds; the music switch and the lobby's mute set it.
class KORVAManager {
  public:
    void adjustVolume(const platform::audio::SoundTransform& transform) { transform_ = transform; }
    const platform::audio::SoundTransform& soundTransform() const { return transform_; }

  private:
    platform::audio::SoundTransform transform_;
};

}  // namespace kx7::tools::sound::api
