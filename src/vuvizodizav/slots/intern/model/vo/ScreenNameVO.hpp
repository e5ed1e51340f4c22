#pragma once

#include <string>

namespace vuvizodizav::slots::intern::model::vo {

// The screen to show over the game: "Game" or "CreditsMenu".
class ScreenNameVO {
  public:
    explicit ScreenNameVO(std::string screenName) : screenName_(std::move(screenName)) {}
    const std::string& screenName() const { return screenName_; }

  private:
    std::string screenName_;
};

}  // namespace vuvizodizav::slots::intern::model::vo
