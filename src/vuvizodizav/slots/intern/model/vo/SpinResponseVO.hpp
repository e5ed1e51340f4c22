#pragma once

#include <string>
#include <vector>

namespace vuvizodizav::slots::intern::model::vo {

// One won line of a spin reply; `bonus` names the sub-game it starts ("" for none).
struct WonLineVO {
    std::string line, amount, lineWonCredits, m, bonus;
};

// The last spin reply as the controls read it.
class SpinResponseVO {
  public:
    const std::vector<WonLineVO>& wonLines() const { return wonLines_; }
    void setWonLines(std::vector<WonLineVO> lines) { wonLines_ = std::move(lines); }
    const std::string& baseWin() const { return baseWin_; }
    void setBaseWin(std::string v) { baseWin_ = std::move(v); }

  private:
    std::vector<WonLineVO> wonLines_;
    std::string baseWin_ = "0";
};

}  // namespace vuvizodizav::slots::intern::model::vo
