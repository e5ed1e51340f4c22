#pragma once

namespace kx7::zorvek::lobbyCore::model {

// The span of total bets of the player's current level.
class PlayerLevelBetSettingsVO {
  public:
    PlayerLevelBetSettingsVO(double playerLevelBetFrom, double playerLevelBetTo)
        : mPlayerLevelBetFrom(playerLevelBetFrom), mPlayerLevelBetTo(playerLevelBetTo) {}

    double playerLevelBetFrom() const { return mPlayerLevelBetFrom; }
    double playerLevelBetTo() const { return mPlayerLevelBetTo; }

  private:
    double mPlayerLevelBetFrom;
    double mPlayerLevelBetTo;
};

}  // namespace kx7::zorvek::lobbyCore::model
