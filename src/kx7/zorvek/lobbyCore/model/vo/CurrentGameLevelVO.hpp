#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace kx7::zorvek::lobbyCore::model::vo {

// The level of the game being played, as counted locally during the visit.
class CurrentGameLevelVO {
  public:
    CurrentGameLevelVO(std::int32_t currentLevel, std::string gameId)
        : mCurrentLevel(currentLevel), mGameId(std::move(gameId)) {}

    std::int32_t currentLevel() const { return mCurrentLevel; }
    void setCurrentLevel(std::int32_t value) { mCurrentLevel = value; }
    const std::string& gameId() const { return mGameId; }

  private:
    std::int32_t mCurrentLevel;
    std::string mGameId;
};

}  // namespace kx7::zorvek::lobbyCore::model::vo
