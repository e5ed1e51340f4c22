#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::lobbyCore::model::vo {

// A level-up reached locally: the total bet counted when it was detected, and the game.
class NewLevelBarVO {
  public:
    NewLevelBarVO(double game_totalBet_locally, std::string gameId)
        : mGameTotalBetLocally(game_totalBet_locally), mGameId(std::move(gameId)) {}

    double game_totalBet_locally() const { return mGameTotalBetLocally; }
    const std::string& gameId() const { return mGameId; }

  private:
    double mGameTotalBetLocally;
    std::string mGameId;
};

}  // namespace kx7::zorvek::lobbyCore::model::vo
