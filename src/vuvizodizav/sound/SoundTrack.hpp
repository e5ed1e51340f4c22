#pragma once

#include <memory>
#include <string>

namespace platform::audio {
class SoundChannel;
}

namespace vuvizodizav::sound {

// One playing framework sound: its key and the channel it plays on.
class SoundTrack {
  public:
    SoundTrack(std::string key, std::shared_ptr<platform::audio::SoundChannel> channel)
        : key_(std::move(key)), channel_(std::move(channel)) {}

    const std::string& key() const { return key_; }
    const std::shared_ptr<platform::audio::SoundChannel>& channel() const { return channel_; }
    void stop();

  private:
    std::string key_;
    std::shared_ptr<platform::audio::SoundChannel> channel_;
};

}  // namespace vuvizodizav::sound
