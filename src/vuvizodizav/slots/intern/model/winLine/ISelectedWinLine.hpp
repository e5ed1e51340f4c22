#pragma once

#include <string>

namespace vuvizodizav::slots::intern::model::winLine {

// The selected win line: its id is the number of lines a spin plays.
class ISelectedWinLine {
  public:
    virtual ~ISelectedWinLine() = default;
    virtual std::string winLineSelectedId() const = 0;
};

}  // namespace vuvizodizav::slots::intern::model::winLine
