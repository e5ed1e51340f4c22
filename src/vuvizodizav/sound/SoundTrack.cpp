/*
 * Passes a stop on to the channel; without one nothing happens.
 */
#include "vuvizodizav/sound/SoundTrack.hpp"

#include "platform/audio/SoundChannel.hpp"

namespace vuvizodizav::sound {

void SoundTrack::stop() {
    if (channel_)
        channel_->stop();
}

}  // namespace vuvizodizav::sound
