#pragma once

#include <string>

namespace vuvizodizav::slots::intern::model::credits {

// A big or huge win for its notice: the amount as shown and the class's rhythm. ("0", "") holds
// nothing.
class BigWinningVO {
  public:
    BigWinningVO(std::string amount = "0", std::string rhythm = "")
        : maxWinningLineAmount(std::move(amount)), maxWinningRhythm(std::move(rhythm)) {}
    std::string maxWinningLineAmount;
    std::string maxWinningRhythm;
};

}  // namespace vuvizodizav::slots::intern::model::credits
