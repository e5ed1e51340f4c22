#pragma once

#include <string>
#include <utility>

namespace vuvizodizav::slots::wyrmel::bonus::signal::vo {

// A message for the panel over the reels, by type: "free" and "mult" add bonValue to their
// counter, "tap" shows bonValue as the info line, "end" does so 1.5 s later.
class ShowMessageVO {
  public:
    ShowMessageVO(bool show, std::string bonValue, std::string type)
        : show_(show), bonValue_(std::move(bonValue)), type_(std::move(type)) {}
    bool show() const { return show_; }
    const std::string& bonValue() const { return bonValue_; }
    const std::string& type() const { return type_; }

  private:
    bool show_;
    std::string bonValue_;
    std::string type_;
};

}  // namespace vuvizodizav::slots::wyrmel::bonus::signal::vo
