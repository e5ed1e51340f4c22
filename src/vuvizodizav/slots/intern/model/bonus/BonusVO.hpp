#pragma once

#include <string>

namespace vuvizodizav::slots::intern::model::bonus {

// One bonus reply: its sub-game and whether it opens the bonus.
struct BonusVO {
    std::string type;
    bool isFirst = false;
};

// Whether a bonus round runs; while it does every play goes out as "BONUS".
class BonusModel {
  public:
    bool bonusActive() const { return bonusActive_; }
    void setBonusActive(bool v) { bonusActive_ = v; }

  private:
    bool bonusActive_ = false;
};

}  // namespace vuvizodizav::slots::intern::model::bonus
