#pragma once

#include <string>

namespace vuvizodizav::slots::intern::signal::vo {

// The bet wheel's text conversion: "ADD" makes the short form of a plain number, "REMOVE"
// turns a short form back; the answer replaces `betValue`.
class ConverteBetValueVO {
  public:
    ConverteBetValueVO(std::string betValue, std::string addOrRemoveSimbol)
        : betValue_(std::move(betValue)), addOrRemoveSimbol_(std::move(addOrRemoveSimbol)) {}
    const std::string& betValue() const { return betValue_; }
    void setBetValue(std::string v) { betValue_ = std::move(v); }
    const std::string& addOrRemoveSimbol() const { return addOrRemoveSimbol_; }
    void setAddOrRemoveSimbol(std::string v) { addOrRemoveSimbol_ = std::move(v); }

  private:
    std::string betValue_, addOrRemoveSimbol_;
};

}  // namespace vuvizodizav::slots::intern::signal::vo
