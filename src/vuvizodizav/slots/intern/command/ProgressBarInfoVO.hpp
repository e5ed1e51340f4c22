#pragma once

#include <string>
#include <utility>

namespace vuvizodizav::slots::intern::command {

// What the game reports to the lobby's level progress after a spin.
class ProgressBarInfoVO {
  public:
    ProgressBarInfoVO(std::string gameId, double totalBetPerSession, bool freeSpinsActive,
                      bool bonusActive)
        : mGameId(std::move(gameId)),
          mTotalBetPerSession(totalBetPerSession),
          mFreeSpinsActive(freeSpinsActive),
          mBonusActive(bonusActive) {}

    const std::string& gameId() const { return mGameId; }
    // The bets with denomination placed in this game since it started.
    double totalBetPerSession() const { return mTotalBetPerSession; }
    bool freeSpinsActive() const { return mFreeSpinsActive; }
    bool bonusActive() const { return mBonusActive; }

  private:
    std::string mGameId;
    double mTotalBetPerSession;
    bool mFreeSpinsActive;
    bool mBonusActive;
};

}  // namespace vuvizodizav::slots::intern::command
