#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"

// Commands of the lobby's screens and of the game launch.
namespace kx7::zorvek::lobbyCore::command {

KX7_PENDING_COMMAND(SaveBetOnChangeCommand);
KX7_PENDING_COMMAND(GameChosenCommand);
KX7_PENDING_COMMAND(GameExitedCommand);
KX7_PENDING_COMMAND(CheckGameAssetsCommand);
KX7_PENDING_COMMAND(LoadingScreenStartedCommand);
KX7_PENDING_COMMAND(StartBrokenGameCommand);
KX7_PENDING_COMMAND(SaveUserGamePreferencesCommand);

// The server's game list names the lobby's games; the games' bets are then known.
class SetLobbyGameListCommand : public LobbyCommand {
  public:
    explicit SetLobbyGameListCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "SetLobbyGameListCommand"),
          mList(in.getInstance<nlohmann::json>()),
          mSources(in.getInstance<model::GamesSourcesModel>()),
          mUserModel(in.getInstance<model::UserModel>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<const nlohmann::json> mList;
    std::shared_ptr<model::GamesSourcesModel> mSources;
    std::shared_ptr<model::UserModel> mUserModel;
};

}  // namespace kx7::zorvek::lobbyCore::command
