#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vuvizodizav::vo {

// A level-up notification: titles and display-formatted amounts of its lines.
class NewLevelVO {
  public:
    NewLevelVO(std::string bonusTitle, std::string bonusAmount, std::string maxBetLevelBonusTitle,
               std::string maxBetLevelBonusAmount, std::string jubileeTitle,
               std::string jubileeMult, std::string level, bool newPlayerLevel, bool newGameLevel,
               std::int32_t amountWon = 1000)
        : bonusCreditsTitle(std::move(bonusTitle)),
          bonusCreditsAmount(std::move(bonusAmount)),
          maxBetLevelBonusTitle(std::move(maxBetLevelBonusTitle)),
          maxBetLevelBonusAmount(std::move(maxBetLevelBonusAmount)),
          jubileeMultiplierTitle(std::move(jubileeTitle)),
          jubileeMultiplierAmount(std::move(jubileeMult)),
          level(std::move(level)),
          newPlayerLevel(newPlayerLevel),
          newGameLevel(newGameLevel),
          amountWon_(amountWon) {}

    std::string bonusCreditsTitle;  // may hold a line break
    std::string bonusCreditsAmount;
    std::string maxBetLevelBonusTitle;
    std::string maxBetLevelBonusAmount;
    std::string jubileeMultiplierTitle;
    std::string jubileeMultiplierAmount;
    std::string level;
    bool newPlayerLevel;
    bool newGameLevel;
    // All lines in one comma-separated text, for cultures without texts of their own.
    std::optional<std::string> levelText;

    std::int32_t amountWon() const { return amountWon_; }

  private:
    std::int32_t amountWon_;
};

}  // namespace vuvizodizav::vo
