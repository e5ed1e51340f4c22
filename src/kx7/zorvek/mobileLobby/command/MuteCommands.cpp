/*
 * Carries the device's mute state into the app and game settings and, while a game is running,
 * sends it the resulting music setting. Muting and unmuting share this one run and differ only in
 * the flag given to the constructor.
 */
#include "kx7/zorvek/mobileLobby/command/MuteCommands.hpp"

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "vuvizodizav/slots/intern/model/vo/GameSettingsVO.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"

namespace kx7::zorvek::mobileLobby::command {

HardwareMuteCommand::HardwareMuteCommand(platform::inject::Injector& in, const char* name,
                                         bool muted)
    : LobbyCommand(in, name),
      mAppSettings(in.getInstance<lobbyCore::model::AppSettingsModel>()),
      mGameSettings(in.getInstance<lobbyCore::model::GameSettingsModel>()),
      mUser(in.getInstance<lobbyCore::model::UserModel>()),
      mMuted(muted) {}

void HardwareMuteCommand::run() {
    // Both models take the flag before backgroundMusic() is read below, so the value sent already
    // reflects the switch.
    mAppSettings->setIsHardwareMuted(mMuted);
    mGameSettings->setIsHardwareMuted(mMuted);
    // Without a running game or its signal, the settings above are still stored.
    if (!mUser->isUserPlaying() || !mUser->updateSettingsInsideGame())
        return;
    // The game reads only the music.
    mUser->updateSettingsInsideGame()->dispatch(
        std::make_shared<vuvizodizav::slots::intern::model::vo::GameSettingsVO>(
            mGameSettings->backgroundMusic(), false, false, false));
}

}  // namespace kx7::zorvek::mobileLobby::command
