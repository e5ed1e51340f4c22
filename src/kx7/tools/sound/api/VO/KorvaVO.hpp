#pragma once

#include <string>
#include <utility>

namespace kx7::tools::sound::api::VO {

// A sound request: which rhythm of the triggering signal's sound, the delay given with it and
// the beat (one symbol or several separated by ",").
class KorvaVO {
  public:
    explicit KorvaVO(std::string rhythm, double delay = 0, std::string beat = "")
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
