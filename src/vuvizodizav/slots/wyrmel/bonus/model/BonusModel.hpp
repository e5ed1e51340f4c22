#pragma once

#include "vuvizodizav/slots/bonus/model/BonusModel.hpp"

namespace platform::inject {
class Injector;
}

namespace vuvizodizav::slots::wyrmel::bonus::model {

// Its configuration and whether its view exists yet; the selection bonus marks no reels.
class BonusModel : public slots::bonus::model::OnReelsBonusModel {
  public:
    explicit BonusModel(platform::inject::Injector& in);
};

// The totals the picks have won so far: free spins from 0, the multiplier from 1.
class WinningModel {
  public:
    // Adds the whole number the text reads; a text that is no number adds nothing.
    void updateFreeSpins(const std::string& value);
    void updateMultiplier(const std::string& value);
    int freeSpins() const { return freeSpins_; }
    int multiplier() const { return multiplier_; }

  private:
    int freeSpins_ = 0;
    int multiplier_ = 1;
};

// A whole number at the start of the text (as the server writes counts), else none.
std::optional<int> wholeNumber(const std::string& s);

}  // namespace vuvizodizav::slots::wyrmel::bonus::model
