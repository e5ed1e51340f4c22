/*
 * Keeps the settings as plain members and mirrors them into one shared value object that goes out
 * with both signals. The setters store their value and run updatedValues, which copies everything
 * and dispatches, even if nothing changed. loadValues replaces the settings, leaves the hardware
 * mute alone and dispatches on the loaded signal instead. Listeners get the same pointer each
 * time, so one they keep shows later changes too.
 */
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"

#include <utility>

namespace kx7::zorvek::lobbyCore::model {

// The shared object starts all false: it matches the model only after the first update or load.
AppSettingsModel::AppSettingsModel()
    : mSettings(std::make_shared<vo::AppSettingsVO>(false, false, false, false, "en-GB", false)) {}

void AppSettingsModel::setNotificationsEnabled(bool value) {
    mNotificationsEnabled = value;
    updatedValues();
}

void AppSettingsModel::setWofNotificationsEnabled(bool value) {
    mWofNotificationsEnabled = value;
    updatedValues();
}

void AppSettingsModel::setWofTutorialNotificationsEnabled(bool value) {
    mWofTutorialNotificationsEnabled = value;
    updatedValues();
}

void AppSettingsModel::setInstructionsEnabled(bool value) {
    mInstructionsEnabled = value;
    updatedValues();
}

void AppSettingsModel::setLobbySoundsEnabled(bool value) {
    mLobbySoundsEnabled = value;
    updatedValues();
}

void AppSettingsModel::setCulture(std::string value) {
    mCulture = std::move(value);
    updatedValues();
}

// The shared object has no mute field here: the mute reaches it through the lobby sounds value.
void AppSettingsModel::setIsHardwareMuted(bool value) {
    mIsHardwareMuted = value;
    updatedValues();
}

void AppSettingsModel::copyIntoSettings() {
    mSettings->setNotifications(mNotificationsEnabled);
    mSettings->setWofNotification(mWofNotificationsEnabled);
    mSettings->setWofTutorialNotification(mWofTutorialNotificationsEnabled);
    mSettings->setInstructions(mInstructionsEnabled);
    // The effective value, not the stored choice: with sounds on and the device muted this writes
    // false, while mLobbySoundsEnabled stays true.
    mSettings->setLobbySounds(lobbySoundsEnabled());
    mSettings->setCulture(mCulture);
}

void AppSettingsModel::updatedValues() {
    copyIntoSettings();
    mSettingsValueUpdated.dispatch(mSettings);
}

void AppSettingsModel::loadValues(const vo::AppSettingsVO& values) {
    // Read everything first: values may be the shared object itself.
    mNotificationsEnabled = values.notifications();
    mWofNotificationsEnabled = values.wofNotification();
    mWofTutorialNotificationsEnabled = values.wofTutorialNotification();
    mInstructionsEnabled = values.instructions();
    mLobbySoundsEnabled = values.lobbySounds();
    mCulture = values.culture().empty() ? "en-GB" : values.culture();

    // Not through updatedValues, which would announce the load as an update as well.
    copyIntoSettings();
    mSettingsValueLoaded.dispatch(mSettings);
}

}  // namespace kx7::zorvek::lobbyCore::model
