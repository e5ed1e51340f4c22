/*
 * Turns the completion event of one channel into a signal that carries the sound id, and passes
 * stops and volume settings on to that channel until destroy drops it.
 */
#include "kx7/tools/sound/api/VO/PlayingSoundVO.hpp"

#include "platform/audio/SoundChannel.hpp"

namespace kx7::tools::sound::api::VO {

PlayingSoundVO::PlayingSoundVO(std::shared_ptr<platform::audio::SoundChannel> channel,
                               std::string id)
    : channel_(std::move(channel)), id_(std::move(id)) {
    // A null channel is accepted: it gets no listener, and stops and volume settings then do
    // nothing.
    if (channel_)
        soundCompleteNativeSignal_ = channel_->addEventListener(
            platform::audio::SoundChannel::SOUND_COMPLETE,
            [this](platform::core::Event&) { soundCompleteSignal_.dispatch(id_); });
}

PlayingSoundVO::~PlayingSoundVO() = default;

void PlayingSoundVO::destroy() {
    soundCompleteNativeSignal_.disconnect();
    soundCompleteSignal_.removeAll();
    channel_.reset();
}

PlayingSoundVO& PlayingSoundVO::stopSound() {
    if (channel_)
        channel_->stop();
    return *this;
}

void PlayingSoundVO::setSoundTransform(const platform::audio::SoundTransform& transform) {
    if (channel_)
        channel_->setSoundTransform(transform);
}

}  // namespace kx7::tools::sound::api::VO
