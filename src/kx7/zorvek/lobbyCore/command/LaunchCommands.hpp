#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/ILobbyCore.hpp"
#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/AssetModel.hpp"
#include "kx7/zorvek/lobbyCore/model/BrokenGameModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LoadingScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/INetworkInfoService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/GameLaunchSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/MenuSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/RegistrationSignals.hpp"
#include "kx7/zorvek/mobileLobby/service/TouchServiceMobileLobby.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/inject/Context.hpp"

// Commands of the lobby's screens and of the game launch.
namespace kx7::zorvek::lobbyCore::command {

// The running (or just ended) game's {gameId, bet, lines}; null without a game.
nlohmann::json gamePreferenceOf(const model::AssetModel& assets);

// Creates the chosen slot game over the lobby and hands the screen and the GPU context to it.
// While the app is in the background it waits for the return to the front.
class GameChosenCommand : public LobbyCommand {
  public:
    explicit GameChosenCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    void startGame();

    std::shared_ptr<platform::inject::Context> mContext;
    std::string mGameId;
    std::shared_ptr<ILobbyCore> mRoot;
    std::shared_ptr<service::INetworkInfoService> mNetwork;
    std::shared_ptr<model::GameSettingsModel> mSettings;
    std::shared_ptr<service::IUserServerService> mAccount;
    std::shared_ptr<model::AssetModel> mAssets;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<mobileLobby::service::ITouchService> mTouch;
    std::shared_ptr<signal::LoadingScreenEnded> mLoadingScreenEnded;
    std::shared_ptr<signal::ShowNoConnectionIcon> mNoConnection;
    std::shared_ptr<platform::display::DisplayObject> mCreditsView;
    platform::signals::ScopedConnection mBack;
};

// Gives the lobby back its rendering, touches, retry popups and data after a game.
class GameExitedCommand : public LobbyCommand {
  public:
    explicit GameExitedCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<ILobbyCore> mRoot;
    std::shared_ptr<service::IUserServerService> mAccount;
    std::shared_ptr<model::AssetModel> mAssets;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<mobileLobby::service::ITouchService> mTouch;
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
};

// Puts a loading tip (or the resume text) on the launch screen; lives until the game is there.
class LoadingScreenStartedCommand : public LobbyCommand {
  public:
    explicit LoadingScreenStartedCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<platform::inject::Context> mContext;
    bool mResumed;
    std::shared_ptr<model::LoadingScreenModel> mTips;
    std::shared_ptr<signal::LoadingScreenEnded> mEnded;
    platform::signals::ScopedConnection mEndedConnection;
};

// Keeps and sends the bet chosen inside the running game.
class SaveBetOnChangeCommand : public LobbyCommand {
  public:
    explicit SaveBetOnChangeCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<model::AssetModel> mAssets;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<signal::vo::SaveUserPreferences> mSave;
};

// Sends one game's stored preference to the server.
class SaveUserGamePreferencesCommand : public LobbyCommand {
  public:
    explicit SaveUserGamePreferencesCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::string mGameId;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<service::IUserDataManipulationService> mUserData;
};

// At start-up: resumes an interrupted game, or opens the daily wheel a second later.
class StartBrokenGameCommand : public LobbyCommand {
  public:
    static constexpr std::int64_t kWheelDelayMs = 1000;
    explicit StartBrokenGameCommand(platform::inject::Injector& in);
    ~StartBrokenGameCommand() override;

  protected:
    void run() override;

  private:
    std::shared_ptr<platform::inject::Context> mContext;
    std::shared_ptr<model::BrokenGameModel> mBrokenGame;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<service::INetworkInfoService> mNetwork;
    std::shared_ptr<signal::StartBrokenGame> mStartBrokenGame;
    std::shared_ptr<signal::MenuCategorySelected> mCategorySelected;
    platform::core::TimerId mTimer = 0;
};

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
