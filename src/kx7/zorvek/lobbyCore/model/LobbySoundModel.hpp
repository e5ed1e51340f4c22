#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {
class Injector;
}

namespace kx7::zorvek::lobbyCore::model {

// Plays the lobby's short sounds by name, and turns the application's whole sound output on or
// off with the lobby-sounds setting, so a running slot game follows it too.
class LobbySoundModel : public std::enable_shared_from_this<LobbySoundModel> {
  public:
    static constexpr double kBaseVolume = 0.5;
    static constexpr double kQuietVolume = 0.15;
    static constexpr double kShineVolume = 0.7;
    static constexpr int kShineDelayMs = 3000;

    explicit LobbySoundModel(platform::inject::Injector& injector);

    // Setting the model it already follows changes nothing.
    void setAppSettingsModel(const std::shared_ptr<AppSettingsModel>& model);

    // Registers the sound of a name; a name registered again plays the sound given last.
    void addLobbySound(std::shared_ptr<platform::audio::Sound> sound, const std::string& name);
    // Forgets every registered sound, before the asset chain registers a new set.
    void clearLobbySounds();
    // The sound of a name, or null.
    std::shared_ptr<platform::audio::Sound> sound(const std::string& name) const {
        const auto found = mSounds.find(name);
        return found == mSounds.end() ? nullptr : found->second;
    }

    void playOpenLobby();
    void playGameChosen();
    void playOpenView();
    void playSettingsTextFly();
    void playSlide();
    void playCollect();
    // Keeps the playback so that stopInitGameSound can end it.
    void playStartGame();
    // Starts the star shine three seconds later, if it is playable now.
    void playShine();
    void stopInitGameSound();
    void stopShine();

    // The lobby plays no background music.
    void playBackground() {}
    void pauseBackground() {}
    void init();

    bool enabled() const { return mEnabled; }

  private:
    void onSettings(const std::shared_ptr<vo::AppSettingsVO>& settings);
    bool playable(const std::string& name) const;
    // The playback, or null when the sound is not playable or no channel is free.
    std::shared_ptr<platform::audio::SoundChannel> play(const std::string& name, double volume);
    std::shared_ptr<platform::audio::SoundChannel> start(const std::string& name,
                                                         double volume) const;

    std::shared_ptr<platform::audio::AudioEngine> mEngine;
    std::map<std::string, std::shared_ptr<platform::audio::Sound>> mSounds;
    bool mEnabled = false;
    std::shared_ptr<AppSettingsModel> mAppSettings;
    std::vector<platform::signals::ScopedConnection> mSettingsConnections;
    std::shared_ptr<platform::audio::SoundChannel> mStartGameChannel;
    std::shared_ptr<platform::audio::SoundChannel> mShineChannel;
};

}  // namespace kx7::zorvek::lobbyCore::model
