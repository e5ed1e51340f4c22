/*
 * Declares the commands that bring changed settings and the nickname to the user data service. The
 * two settings commands need a wanted value and a model to compare it with, while the nickname
 * command takes no value and only triggers the save.
 */
#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"

// The settings screens' wanted values: what differs from the model goes into it at once, and
// only that goes to the server.
namespace kx7::zorvek::lobbyCore::command {

// Covers follow-me, sound effects, background music and gestures. A null wanted value is logged as
// a warning, and nothing is changed or sent.
class GameSettingsChangedCommand : public LobbyCommand {
  public:
    explicit GameSettingsChangedCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<model::vo::GameSettingsVO> mWanted;
    std::shared_ptr<model::GameSettingsModel> mModel;
    std::shared_ptr<service::IUserDataManipulationService> mUserData;
};

// Works like the game settings command, with two additions: an empty culture is passed over, and a
// change of lobby sounds also goes to the user model.
class AppSettingsChangedCommand : public LobbyCommand {
  public:
    explicit AppSettingsChangedCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<model::vo::AppSettingsVO> mWanted;
    std::shared_ptr<model::AppSettingsModel> mModel;
    // Used only to save the lobby sounds choice.
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<service::IUserDataManipulationService> mUserData;
};

// Sends the nickname the user model holds.
class SaveNickNameCommand : public LobbyCommand {
  public:
    explicit SaveNickNameCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "SaveNickNameCommand"),
          mUserData(in.getInstance<service::IUserDataManipulationService>()) {}

  protected:
    void run() override { mUserData->saveNickName(); }

  private:
    std::shared_ptr<service::IUserDataManipulationService> mUserData;
};

}  // namespace kx7::zorvek::lobbyCore::command
