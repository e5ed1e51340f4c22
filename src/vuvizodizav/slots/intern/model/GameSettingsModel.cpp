/*
 * Keeps the switches as plain flags, copies them all into the settings record on each switch write
 * and then dispatches that record.
 */
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"

#include "platform/inject/Injector.hpp"

namespace vuvizodizav::slots::intern::model {

GameSettingsModel::GameSettingsModel(platform::inject::Injector& in)
    : updated_(in.getInstance<signal::menu::GameSettingsUpdated>()) {}

void GameSettingsModel::setBgMusic(bool v) {
    bgMusic_ = v;
    settingsUpdated();
}

void GameSettingsModel::setSoundFx(bool v) {
    soundFx_ = v;
    settingsUpdated();
}

void GameSettingsModel::setFollowMe(bool v) {
    followMe_ = v;
    settingsUpdated();
}

void GameSettingsModel::setGestures(bool v) {
    gestures_ = v;
    settingsUpdated();
}

void GameSettingsModel::settingsUpdated() {
    vo_->setBgMusic(bgMusic_);
    vo_->setSoundFx(soundFx_);
    vo_->setFollowMe(followMe_);
    vo_->setGestures(gestures_);
    // Without the signal the record is still brought up to date, and the change just goes
    // unannounced.
    if (updated_)
        updated_->dispatch(vo_);
}

}  // namespace vuvizodizav::slots::intern::model
