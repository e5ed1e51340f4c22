#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"

namespace kx7::zorvek::lobbyCore::model {
class AppSettingsModel;
class GameSettingsModel;
class UserModel;
}  // namespace kx7::zorvek::lobbyCore::model

namespace kx7::zorvek::mobileLobby::command {

// The device's mute switch: the settings read as silent while it is on (the player's choices
// stay underneath), and a running game gets the resulting music setting.
class HardwareMuteCommand : public lobbyCore::command::LobbyCommand {
  public:
    HardwareMuteCommand(platform::inject::Injector& in, const char* name, bool muted);

  protected:
    void run() override;

  private:
    std::shared_ptr<lobbyCore::model::AppSettingsModel> mAppSettings;
    std::shared_ptr<lobbyCore::model::GameSettingsModel> mGameSettings;
    std::shared_ptr<lobbyCore::model::UserModel> mUser;
    bool mMuted;
};

class MuteAllSoundsCommand : public HardwareMuteCommand {
  public:
    explicit MuteAllSoundsCommand(platform::inject::Injector& in)
        : HardwareMuteCommand(in, "MuteAllSoundsCommand", true) {}
};

class UnmuteAllSoundsCommand : public HardwareMuteCommand {
  public:
    explicit UnmuteAllSoundsCommand(platform::inject::Injector& in)
        : HardwareMuteCommand(in, "UnmuteAllSoundsCommand", false) {}
};

}  // namespace kx7::zorvek::mobileLobby::command
