/*
 * Holds one level state as plain values: three doubles and a type string that tells whose level it
 * is. The numbers can be changed one by one after construction, while the type has no setter.
 */
#pragma once

#include <string>
#include <utility>

namespace vuvizodizav::slots::intern::signal::menu {

// One level state sent by the lobby: a game level or the player's overall level.
class PlayerLevelVO {
  public:
    static constexpr const char* LEVEL_TYPE_GAME_LEVEL = "gameLevels";
    static constexpr const char* LEVEL_TYPE_PLAYER_LEVEL = "userLevels";

    // Values are stored unchecked, so code that divides by experiencePointsPerLevel must rule out
    // zero itself. Without a type, PlayerLevelVO(3, 50, 200) reports "gameLevels".
    PlayerLevelVO(double currentLevel, double experiencePoints, double experiencePointsPerLevel,
                  std::string type = LEVEL_TYPE_GAME_LEVEL)
        : mCurrentLevel(currentLevel),
          mExperiencePoints(experiencePoints),
          mExperiencePointsPerLevel(experiencePointsPerLevel),
          mType(std::move(type)) {}

    double currentLevel() const { return mCurrentLevel; }
    void setCurrentLevel(double value) { mCurrentLevel = value; }
    double experiencePoints() const { return mExperiencePoints; }
    void setExperiencePoints(double value) { mExperiencePoints = value; }
    double experiencePointsPerLevel() const { return mExperiencePointsPerLevel; }
    void setExperiencePointsPerLevel(double value) { mExperiencePointsPerLevel = value; }
    // Refers into the record; copy the string if it must outlive it.
    const std::string& type() const { return mType; }

  private:
    double mCurrentLevel;
    double mExperiencePoints;
    double mExperiencePointsPerLevel;
    std::string mType;
};

}  // namespace vuvizodizav::slots::intern::signal::menu
