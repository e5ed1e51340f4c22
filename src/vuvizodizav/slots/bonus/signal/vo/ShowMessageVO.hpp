#pragma once

#include <string>
#include <utility>

namespace vuvizodizav::slots::bonus::signal::vo {

// A message for the panel over the reels: shown (with its text) or hidden.
class ShowMessageVO {
  public:
    ShowMessageVO(bool show, std::string message, bool autoRemove = true)
        : show_(show), message_(std::move(message)), autoRemove_(autoRemove) {}
    bool show() const { return show_; }
    const std::string& message() const { return message_; }
    // Hide the text again after 2 s.
    bool autoRemove() const { return autoRemove_; }

  private:
    bool show_;
    std::string message_;
    bool autoRemove_;
};

}  // namespace vuvizodizav::slots::bonus::signal::vo
