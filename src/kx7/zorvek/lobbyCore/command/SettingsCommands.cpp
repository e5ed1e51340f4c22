/*
 * Applies the settings a screen asked for: each wanted value is compared with the model's current
 * one, and a difference is written to the model and marked in a mask. The mask starts with nothing
 * marked and goes to the user data service last, when the model has already been given the new
 * values. A true in the mask means that the setting changed, not that it is switched on.
 */
#include "kx7/zorvek/lobbyCore/command/SettingsCommands.hpp"

namespace kx7::zorvek::lobbyCore::command {

GameSettingsChangedCommand::GameSettingsChangedCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "GameSettingsChangedCommand"),
      mWanted(in.getInstance<model::vo::GameSettingsVO>()),
      mModel(in.getInstance<model::GameSettingsModel>()),
      mUserData(in.getInstance<service::IUserDataManipulationService>()) {}

void GameSettingsChangedCommand::run() {
    if (!mWanted) {
        logger().warn("GameSettingsChangedCommand: no settings were given");
        return;
    }
    // A copy, so the four comparisons read one unchanging request while the setters run.
    const model::vo::GameSettingsVO wanted = *mWanted;
    // Example: follow-me wanted off but held on, with the other three equal, gives a mask with
    // only follow-me true.
    model::vo::GameSettingsVO mask(false, false, false, false);
    // Compared with the effective values: a muted device reads its music as off.
    if (wanted.followMe() != mModel->followMeEnabled()) {
        mModel->setFollowMeEnabled(wanted.followMe());
        mask.setFollowMe(true);
    }
    if (wanted.soundFX() != mModel->soundFX()) {
        mModel->setSoundFX(wanted.soundFX());
        mask.setSoundFX(true);
    }
    if (wanted.backgroundMusic() != mModel->backgroundMusic()) {
        mModel->setBackgroundMusic(wanted.backgroundMusic());
        mask.setBackgroundMusic(true);
    }
    if (wanted.gestures() != mModel->gesturesEnabled()) {
        mModel->setGesturesEnabled(wanted.gestures());
        mask.setGestures(true);
    }
    // Called even when nothing differed, with a mask of four false values.
    mUserData->saveGameSettings(mask);
}

AppSettingsChangedCommand::AppSettingsChangedCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "AppSettingsChangedCommand"),
      mWanted(in.getInstance<model::vo::AppSettingsVO>()),
      mModel(in.getInstance<model::AppSettingsModel>()),
      mUser(in.getInstance<model::UserModel>()),
      mUserData(in.getInstance<service::IUserDataManipulationService>()) {}

void AppSettingsChangedCommand::run() {
    if (!mWanted) {
        logger().warn("AppSettingsChangedCommand: no settings were given");
        return;
    }
    // A copy: the model's listeners may change the dispatched value while it is applied.
    const model::vo::AppSettingsVO wanted = *mWanted;
    // The empty culture here means unchanged, just as false does for the five flags.
    model::vo::AppSettingsVO mask(false, false, false, false, "", false);
    if (wanted.notifications() != mModel->notificationsEnabled()) {
        mModel->setNotificationsEnabled(wanted.notifications());
        mask.setNotifications(true);
    }
    if (wanted.wofNotification() != mModel->wofNotificationsEnabled()) {
        mModel->setWofNotificationsEnabled(wanted.wofNotification());
        mask.setWofNotification(true);
    }
    if (wanted.wofTutorialNotification() != mModel->wofTutorialNotificationsEnabled()) {
        mModel->setWofTutorialNotificationsEnabled(wanted.wofTutorialNotification());
        mask.setWofTutorialNotification(true);
    }
    if (wanted.instructions() != mModel->instructionsEnabled()) {
        mModel->setInstructionsEnabled(wanted.instructions());
        mask.setInstructions(true);
    }
    if (wanted.lobbySounds() != mModel->lobbySoundsEnabled()) {
        mModel->setLobbySoundsEnabled(wanted.lobbySounds());
        mask.setLobbySounds(true);
        // Lobby sounds are saved through the user model as well, and only on a change.
        mUser->saveSounds(wanted.lobbySounds());
    }
    // An empty culture is no choice of one.
    if (!wanted.culture().empty() && wanted.culture() != mModel->culture()) {
        mModel->setCulture(wanted.culture());
        // Unlike the flags, the culture mark is the new value itself: "de" held and "en" wanted
        // puts "en" in the mask.
        mask.setCulture(wanted.culture());
    }
    mUserData->saveAppSettings(mask);
}

}  // namespace kx7::zorvek::lobbyCore::command
