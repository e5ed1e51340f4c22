/*
 * Gives the tween engine one shared property for reading and setting a sound channel's volume.
 */
#include "vuvizodizav/game/bonusGames/slotGames/ChannelVolume.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

const platform::tween::Property<platform::audio::SoundChannel>& channelVolume() {
    static const platform::tween::Property<platform::audio::SoundChannel> p(
        "volume", [](const platform::audio::SoundChannel& c) { return c.soundTransform().volume; },
        [](platform::audio::SoundChannel& c, double v) {
            // Changing a copy of the current transform and writing it back keeps its other
            // settings.
            auto t = c.soundTransform();
            t.volume = v;
            c.setSoundTransform(t);
        });
    return p;
}

}  // namespace vuvizodizav::game::bonusGames::slotGames
