#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::lobbyCore::model {

// One game's current level as a span of total bets (the level began at levelBetFrom, the next
// one begins at levelBetTo) and the maximum bet allowed at that level.
class GameLevelBetSettingsVO {
  public:
    GameLevelBetSettingsVO(std::string gameId, double levelBetFrom, double levelBetTo,
                           double maxBet)
        : mGameId(std::move(gameId)),
          mLevelBetFrom(levelBetFrom),
          mLevelBetTo(levelBetTo),
          mMaxBet(maxBet) {}

    const std::string& gameId() const { return mGameId; }
    double levelBetFrom() const { return mLevelBetFrom; }
    double levelBetTo() const { return mLevelBetTo; }
    double maxBet() const { return mMaxBet; }

  private:
    std::string mGameId;
    double mLevelBetFrom;
    double mLevelBetTo;
    double mMaxBet;
};

}  // namespace kx7::zorvek::lobbyCore::model
