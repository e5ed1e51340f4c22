/*
 * Mirrors the settings fields into one shared value object that goes out with both signals. Each
 * setter announces an update even when its value is unchanged, while loading fills four fields
 * first and sends a single loaded signal.
 */
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"

namespace kx7::zorvek::lobbyCore::model {

GameSettingsModel::GameSettingsModel()
    : mSettings(std::make_shared<vo::GameSettingsVO>(false, false, false, false)) {}

void GameSettingsModel::setBackgroundMusic(bool value) {
    mBackgroundMusic = value;
    valuesUpdated();
}

void GameSettingsModel::setSoundFX(bool value) {
    mSoundFX = value;
    valuesUpdated();
}

void GameSettingsModel::setFollowMeEnabled(bool value) {
    mFollowMeEnabled = value;
    valuesUpdated();
}

void GameSettingsModel::setGesturesEnabled(bool value) {
    mGesturesEnabled = value;
    valuesUpdated();
}

void GameSettingsModel::setIsHardwareMuted(bool value) {
    mIsHardwareMuted = value;
    valuesUpdated();
}

void GameSettingsModel::copyIntoSettings() {
    // Read through the getter so that the device's mute counts: a music choice of true while muted
    // is shared as false.
    mSettings->setBackgroundMusic(backgroundMusic());
    mSettings->setSoundFX(mSoundFX);
    mSettings->setGestures(mGesturesEnabled);
    mSettings->setFollowMe(mFollowMeEnabled);
}

void GameSettingsModel::valuesUpdated() {
    copyIntoSettings();
    mSettingsValueUpdated.dispatch(mSettings);
}

// The hardware mute is not among the loaded values and keeps its state.
void GameSettingsModel::loadValues(const vo::GameSettingsVO& values) {
    mBackgroundMusic = values.backgroundMusic();
    mSoundFX = values.soundFX();
    mGesturesEnabled = values.gestures();
    mFollowMeEnabled = values.followMe();
    copyIntoSettings();
    mSettingsValueLoaded.dispatch(mSettings);
}

}  // namespace kx7::zorvek::lobbyCore::model
