#pragma once

#include <string>

namespace vuvizodizav::slots::intern::model::winLine {

// One won line of a reply: its number ("0" for a win on no line), the won positions (one
// character per reel, "-" for none), the credits, the game multiplier, the sub-game it
// triggers ("" for a paying line) and the free spins it states.
class WonLineVO {
  public:
    WonLineVO(std::string line, std::string amount, double lineWonCredits, std::string m = "",
              std::string bonus = "", std::string fsRemaining = "")
        : line_(std::move(line)),
          amount_(std::move(amount)),
          lineWonCredits_(lineWonCredits),
          m_(std::move(m)),
          bonus_(std::move(bonus)),
          fsRemaining_(std::move(fsRemaining)) {}

    const std::string& line() const { return line_; }
    const std::string& amount() const { return amount_; }
    double lineWonCredits() const { return lineWonCredits_; }
    const std::string& m() const { return m_; }
    const std::string& bonus() const { return bonus_; }
    const std::string& fsRemaining() const { return fsRemaining_; }

  private:
    std::string line_, amount_;
    double lineWonCredits_;
    std::string m_, bonus_, fsRemaining_;
};

}  // namespace vuvizodizav::slots::intern::model::winLine
