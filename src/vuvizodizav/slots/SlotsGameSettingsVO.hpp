/*
 * Carries a game's start options as a plain value: four switches and a bet limit fixed at
 * construction, and a player's bet and lines that may be added later. Bets arrive as doubles but
 * are stored as 64-bit whole numbers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace vuvizodizav::slots {

// The start settings the lobby hands a slot game.
class SlotsGameSettingsVO {
  public:
    // The cast drops the fraction instead of rounding, so 2.9 is kept as 2; the value has to fit a
    // 64-bit integer. setPlayerBet converts the same way.
    SlotsGameSettingsVO(bool backgroundMusic, bool soundFX, bool gestures, bool followMe,
                        double maxBet)
        : mBackgroundMusic(backgroundMusic),
          mSoundFX(soundFX),
          mGestures(gestures),
          mFollowMe(followMe),
          mMaxBet(static_cast<std::int64_t>(maxBet)) {}

    bool backgroundMusic() const { return mBackgroundMusic; }
    bool soundFX() const { return mSoundFX; }
    bool gestures() const { return mGestures; }
    bool followMe() const { return mFollowMe; }
    std::int64_t maxBet() const { return mMaxBet; }

    // Empty until setPlayerBet has run, which keeps a bet of 0 distinct from no bet.
    const std::optional<std::int64_t>& playerBet() const { return mPlayerBet; }
    void setPlayerBet(double bet) { mPlayerBet = static_cast<std::int64_t>(bet); }
    const std::optional<std::string>& playerLine() const { return mPlayerLine; }
    void setPlayerLine(std::string lines) { mPlayerLine = std::move(lines); }

  private:
    bool mBackgroundMusic;
    bool mSoundFX;
    bool mGestures;
    bool mFollowMe;
    std::int64_t mMaxBet;
    std::optional<std::int64_t> mPlayerBet;
    std::optional<std::string> mPlayerLine;
};

}  // namespace vuvizodizav::slots
