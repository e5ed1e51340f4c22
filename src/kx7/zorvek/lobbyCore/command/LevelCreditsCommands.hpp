#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/GameLaunchSignals.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/inject/Context.hpp"
#include "vuvizodizav/vo/NewLevelVO.hpp"

// The credits of a new game or player level: asked for while a game runs, and the level-up
// notice with the credits handed to that game.
namespace kx7::zorvek::lobbyCore::command {

// The notice's titles in the player's culture: bonus credits, the level bonus (game) or the
// maximum bet (player), and the coin-game multipliers. Other cultures read the English ones.
struct LevelUpTitles {
    std::string bonusCredits;
    std::string gameLevelBonus;
    std::string playerMaxBet;
    std::string jubileeMultiplier;
    static const LevelUpTitles& of(const std::string& culture);
};

// true: collects the credits of the played game's new level; false: refreshes the player info.
class CollectCreditsForNewLevelCommand : public LobbyCommand {
  public:
    explicit CollectCreditsForNewLevelCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    bool mCollect;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<service::ICollectCreditsNewLevelService> mService;
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
};

// true: collects the credits of the next player level; false: refreshes the player info.
class CollectCreditsForNewPlayerLevelCommand : public LobbyCommand {
  public:
    explicit CollectCreditsForNewPlayerLevelCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    bool mCollect;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<service::ICollectCreditsNewPlayerLevelService> mService;
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
};

// A game level's credits arrived: the player info is refreshed and the game gets its notice
// (credits won, the level bonus) and the credits for its meter.
class NewLevelCreditsCollectedCommand : public LobbyCommand {
  public:
    explicit NewLevelCreditsCollectedCommand(platform::inject::Injector& in);
    // 1000 for levels 0 to 9, 2000 for 10 to 19, ...
    static std::int32_t levelBonus(std::int32_t level);

  protected:
    void run() override;

  private:
    std::shared_ptr<signal::vo::GameLevelCollectedVO> mCollected;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<model::AppSettingsModel> mSettings;
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
};

// A player level's credits arrived: the notice shows the played game's new maximum bet, so it
// waits for the refreshed player info; leaving the game first ends the wait with no notice.
class NewPlayerLevelCreditsCollectedCommand : public LobbyCommand {
  public:
    explicit NewPlayerLevelCreditsCollectedCommand(platform::inject::Injector& in);

  protected:
    void run() override;

  private:
    void onMaxBet(double maxBet);
    void finish();

    std::shared_ptr<signal::vo::PlayerLevelCollectedVO> mCollected;
    std::shared_ptr<platform::inject::Context> mContext;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<model::AppSettingsModel> mSettings;
    std::shared_ptr<model::FreeCreditsModel> mFreeCredits;
    std::shared_ptr<service::IGetPlayerInfoService> mPlayerInfo;
    std::shared_ptr<signal::GameExited> mGameExited;
    platform::core::ScopedConnection mMaxBet;
    platform::core::ScopedConnection mLeft;
};

}  // namespace kx7::zorvek::lobbyCore::command
