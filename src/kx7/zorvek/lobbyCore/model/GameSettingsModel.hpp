#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::model {

// The settings a slot game starts with. Hands one shared GameSettingsVO to the listeners of
// both of its signals.
class GameSettingsModel {
  public:
    using SettingsSignal = platform::signals::Signal<std::shared_ptr<vo::GameSettingsVO>>;

    GameSettingsModel();

    // False while the device is muted.
    bool backgroundMusic() const { return mBackgroundMusic && !mIsHardwareMuted; }
    void setBackgroundMusic(bool value);
    // The player's own choice, whatever the device's mute: what is stored and sent.
    bool playerBackgroundMusic() const { return mBackgroundMusic; }
    // The hardware mute leaves sound effects alone.
    bool soundFX() const { return mSoundFX; }
    void setSoundFX(bool value);
    bool followMeEnabled() const { return mFollowMeEnabled; }
    void setFollowMeEnabled(bool value);
    bool gesturesEnabled() const { return mGesturesEnabled; }
    void setGesturesEnabled(bool value);
    bool isHardwareMuted() const { return mIsHardwareMuted; }
    void setIsHardwareMuted(bool value);

    const std::shared_ptr<vo::GameSettingsVO>& actualSettings() const { return mSettings; }

    // Copies the settings into the shared value object and announces them as updated.
    void valuesUpdated();
    // Takes the given settings and announces them as loaded.
    void loadValues(const vo::GameSettingsVO& values);

    SettingsSignal& settingsValueUpdated() { return mSettingsValueUpdated; }
    SettingsSignal& settingsValueLoaded() { return mSettingsValueLoaded; }

  private:
    void copyIntoSettings();

    bool mBackgroundMusic = true;
    bool mSoundFX = true;
    bool mFollowMeEnabled = true;
    bool mGesturesEnabled = true;
    bool mIsHardwareMuted = false;
    std::shared_ptr<vo::GameSettingsVO> mSettings;
    SettingsSignal mSettingsValueUpdated;
    SettingsSignal mSettingsValueLoaded;
};

}  // namespace kx7::zorvek::lobbyCore::model
