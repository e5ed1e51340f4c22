#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vuvizodizav::slots::intern::model::winLine::vo {

// One won line of a play reply: line "0" is a win on no line; `amount` holds the won positions
// ("1".."4" the row on that reel, "-" none); `bonus` names the sub-game the line triggers.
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
    bool operator==(const WonLineVO&) const = default;

  private:
    std::string line_, amount_;
    double lineWonCredits_;
    std::string m_, bonus_, fsRemaining_;
};

using WonLines = std::vector<WonLineVO>;

// Where the two line-number badges go, one point per reel row, row 1 first.
struct WinLinesIDVO {
    using Point = std::pair<double, double>;
    std::vector<Point> leftIds, rightIds;
    Point leftIdTextFieldPoint, rightIdTextFieldPoint;
};

}  // namespace vuvizodizav::slots::intern::model::winLine::vo
