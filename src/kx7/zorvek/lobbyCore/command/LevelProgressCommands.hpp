#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "platform/inject/Context.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/command/ProgressBarInfoVO.hpp"
#include "vuvizodizav/slots/intern/signal/menu/PlayerLevelVO.hpp"

// The level meters: the tiles' level badges in the lobby and the two meters of a running game.
namespace kx7::zorvek::lobbyCore::command {

using LevelRecord = vuvizodizav::slots::intern::signal::menu::PlayerLevelVO;

// Level records from the held level data; a missing total or bound counts as 0.
class LevelRecords {
  public:
    explicit LevelRecords(model::UserModel& user) : mUser(user) {}
    // The game meter for a game total.
    std::shared_ptr<LevelRecord> game(const std::string& gameId, double total);
    // The player meter for a player total.
    std::shared_ptr<LevelRecord> player(double total);

  private:
    model::UserModel& mUser;
};

// Each game row of the last player info goes to its tile's level badge; the player's progress
// in the level is kept for the lobby. Before the game list has come, it waits for it.
class UpdateGameLevelBarCommand : public LobbyCommand {
  public:
    explicit UpdateGameLevelBarCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    void compute();

    std::shared_ptr<platform::inject::Context> mContext;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<signal::UpdateGameLevelBar> mLevelBar;
    platform::signals::ScopedConnection mWait;
};

// A running game's spin report: both meters get their record, unless a level-up of that kind
// waits for the server, and a crossed bound asks for the new level's credits.
class UpdateProgressBarCommand : public LobbyCommand {
  public:
    explicit UpdateProgressBarCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    std::shared_ptr<vuvizodizav::slots::intern::command::ProgressBarInfoVO> mReport;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<signal::CollectCreditsForNewLevel> mCollectGame;
    std::shared_ptr<signal::CollecCreditsForNewPlayerLevel> mCollectPlayer;
};

// The server confirmed the game level: the parked total is shown with the new level's span.
class UpdateProgressBarWhenNewLevelCommand : public LobbyCommand {
  public:
    explicit UpdateProgressBarWhenNewLevelCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "UpdateProgressBarWhenNewLevelCommand"),
          mUser(in.getInstance<model::UserModel>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<model::UserModel> mUser;
};

// The server confirmed the player level: likewise for the player meter.
class UpdateProgressBarWhenNewPlayerLevelCommand : public LobbyCommand {
  public:
    explicit UpdateProgressBarWhenNewPlayerLevelCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "UpdateProgressBarWhenNewPlayerLevelCommand"),
          mUser(in.getInstance<model::UserModel>()) {}

  protected:
    void run() override;

  private:
    std::shared_ptr<model::UserModel> mUser;
};

}  // namespace kx7::zorvek::lobbyCore::command
