#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"

namespace vuvizodizav::slots::intern::model::bonus {

// One bonus reply: its sub-game and whether it opens the bonus.
struct BonusVO {
    std::string type;
    bool isFirst = false;
};

// Whether a bonus round runs, while which every play goes out as "BONUS"; and the game's bonus
// class, which makes its bonus game.
class BonusModel {
  public:
    using BonusClass = std::function<std::shared_ptr<slots::bonus::ISlotBonusGame>()>;
    // Empty: the game has no bonus game.
    const BonusClass& bonusClass() const { return bonusClass_; }
    void setBonusClass(BonusClass value) { bonusClass_ = std::move(value); }

    bool bonusActive() const { return bonusActive_; }
    void setBonusActive(bool v) { bonusActive_ = v; }

  private:
    BonusClass bonusClass_;
    bool bonusActive_ = false;
};

}  // namespace vuvizodizav::slots::intern::model::bonus
