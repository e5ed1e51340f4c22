/*
 * Forwards each play to the engine through a weak pointer, so a sound does not keep the engine
 * alive, and passes along the shared decoded data.
 */
#include "platform/audio/Sound.hpp"

#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/SoundChannel.hpp"

namespace platform::audio {

Sound::Sound(std::weak_ptr<AudioEngine> engine, std::shared_ptr<DecodedSound> data)
    : engine_(std::move(engine)), data_(std::move(data)) {}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, SoundTransform transform) {
    auto engine = engine_.lock();
    if (!engine)
        return nullptr;
    return engine->play(data_, startMs, loops, transform);
}

}  // namespace platform::audio
