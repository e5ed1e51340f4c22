#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SoundTransform.hpp"

namespace platform::audio {
class Sound;
}

namespace vuvizodizav::sound {

class SoundTrack;

// The framework's sound player: at most one playing channel per key. A channel that plays to
// its end is forgot and announced on the current model as "sound complete" with its key.
class SoundManager {
  public:
    static constexpr const char* E_INSTANTIATE =
        "Sound manager is not to be instantiated, but use its static functions";

    // Throws IllegalOperationError E_INSTANTIATE.
    SoundManager();

    // Stops what plays under the key, then starts the sound. None (and nothing recorded) when
    // no channel is free.
    static std::shared_ptr<SoundTrack> play(
        const std::string& key, const std::shared_ptr<platform::audio::Sound>& sound,
        double startMs = 0, int loops = 0,
        std::optional<platform::audio::SoundTransform> transform = std::nullopt);
    static std::shared_ptr<SoundTrack> getSoundTrack(const std::string& key);
    static bool isPlaying(const std::string& key);
    static void stop(const std::string& key);
    // Stops every track.
    static void destroy();
    // Keys playing now, in the order they started.
    static std::vector<std::string> playingKeys();
};

}  // namespace vuvizodizav::sound
