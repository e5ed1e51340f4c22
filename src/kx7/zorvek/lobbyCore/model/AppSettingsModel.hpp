#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::model {

// The application settings and the device's hardware mute. Hands one shared AppSettingsVO to
// the listeners of both of its signals.
class AppSettingsModel {
  public:
    using SettingsSignal = platform::signals::Signal<std::shared_ptr<vo::AppSettingsVO>>;

    AppSettingsModel();

    bool notificationsEnabled() const { return mNotificationsEnabled; }
    void setNotificationsEnabled(bool value);
    bool wofNotificationsEnabled() const { return mWofNotificationsEnabled; }
    void setWofNotificationsEnabled(bool value);
    bool wofTutorialNotificationsEnabled() const { return mWofTutorialNotificationsEnabled; }
    void setWofTutorialNotificationsEnabled(bool value);
    bool instructionsEnabled() const { return mInstructionsEnabled; }
    void setInstructionsEnabled(bool value);
    // False while the device is muted, whatever was stored.
    bool lobbySoundsEnabled() const { return mLobbySoundsEnabled && !mIsHardwareMuted; }
    void setLobbySoundsEnabled(bool value);
    // The player's own choice, whatever the device's mute: what is stored and sent.
    bool playerLobbySoundsEnabled() const { return mLobbySoundsEnabled; }
    const std::string& culture() const { return mCulture; }
    void setCulture(std::string value);
    bool isHardwareMuted() const { return mIsHardwareMuted; }
    void setIsHardwareMuted(bool value);

    // Copies the settings into the shared value object and announces them as updated.
    void updatedValues();
    // Takes the given settings and announces them as loaded.
    void loadValues(const vo::AppSettingsVO& values);

    SettingsSignal& settingsValueUpdated() { return mSettingsValueUpdated; }
    SettingsSignal& settingsValueLoaded() { return mSettingsValueLoaded; }

  private:
    void copyIntoSettings();

    bool mNotificationsEnabled = false;
    bool mWofNotificationsEnabled = true;
    bool mWofTutorialNotificationsEnabled = true;
    bool mInstructionsEnabled = true;
    bool mLobbySoundsEnabled = true;
    std::string mCulture = "en-GB";
    bool mIsHardwareMuted = false;
    std::shared_ptr<vo::AppSettingsVO> mSettings;
    SettingsSignal mSettingsValueUpdated;
    SettingsSignal mSettingsValueLoaded;
};

}  // namespace kx7::zorvek::lobbyCore::model
