#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/SoundTransform.hpp"

namespace platform::audio {
class Sound;
class SoundChannel;
}  // namespace platform::audio

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

// The castle game's font and sounds, in its folder of the application's embedded files. They
// outlive a bonus: the font stays registered, the sounds stay decoded until stopSounds.
class Assets {
  public:
    static constexpr const char* kFolder = "arcanelMobile";

    // The transform every sound plays with; none until the host hands one over.
    static std::optional<platform::audio::SoundTransform> st;

    // The registered name of the game's font, made on first use for the bonus layer; a device
    // font's while it cannot be made.
    static std::string bitmapFont();
    // The bytes of one embedded file; empty when it cannot be read.
    static std::string readFile(const std::string& file);

    // Plays once the delay is over; repeat 0 loops without end. The channel is not kept.
    static void playSound(const std::string& sound, int repeat = 1, double delay = 0);
    // "IN" starts the sound at once and keeps its channel; "OUT" fades the kept channel to
    // silence over the duration and stops it.
    static void fadeSound(const std::string& sound, int repeat = 0, double duration = 1,
                          const std::string& direction = "IN");
    // Every kept channel stops and the sounds of those channels are decoded again on next use.
    static void stopSounds();

    // The kept channel of a sound while it plays.
    static std::shared_ptr<platform::audio::SoundChannel> channel(const std::string& sound);
    // How many sounds played since the start of the process, by name (also those not kept).
    static int plays(const std::string& sound);

  private:
    static std::shared_ptr<platform::audio::Sound> sound(const std::string& name);
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
