#pragma once

#include <memory>
#include <string>

#include "platform/audio/SoundTransform.hpp"
#include "platform/core/SlotList.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::audio {
class SoundChannel;
}

namespace kx7::tools::sound::api::VO {

// One playing channel of a sound id. soundCompleteSignal carries the id once the channel has
// played to its end (not when it is stopped).
class PlayingSoundVO {
  public:
    PlayingSoundVO(std::shared_ptr<platform::audio::SoundChannel> channel, std::string id);
    ~PlayingSoundVO();
    PlayingSoundVO(const PlayingSoundVO&) = delete;
    PlayingSoundVO& operator=(const PlayingSoundVO&) = delete;

    const std::shared_ptr<platform::audio::SoundChannel>& channel() const { return channel_; }
    const std::string& id() const { return id_; }
    // Drops every listener and the channel.
    void destroy();
    platform::signals::Signal<std::string>& soundCompleteSignal() { return soundCompleteSignal_; }
    PlayingSoundVO& stopSound();
    void setSoundTransform(const platform::audio::SoundTransform& transform);

  private:
    std::shared_ptr<platform::audio::SoundChannel> channel_;
    std::string id_;
    platform::core::ScopedConnection soundCompleteNativeSignal_;
    platform::signals::Signal<std::string> soundCompleteSignal_;
};

}  // namespace kx7::tools::sound::api::VO
