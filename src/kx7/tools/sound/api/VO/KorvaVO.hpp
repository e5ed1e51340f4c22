#pragma once

#include <string>

namespace kx7::tools::sound::api::VO {

// A sound request: the rhythm picks the sound, the beat (symbol ids joined by ",") may pick a
// symbol's own sound instead; the delay travels with the request.
class KorvaVO {
  public:
    KorvaVO(std::string rhythm, double delay, std::string beat = "")
        : rhythm_(std::move(rhythm)), delay_(delay), beat_(std::move(beat)) {}
    const std::string& rhythm() const { return rhythm_; }
    double delay() const { return delay_; }
    const std::string& beat() const { return beat_; }

  private:
    std::string rhythm_;
    double delay_;
    std::string beat_;
};

}  // namespace kx7::tools::sound::api::VO
