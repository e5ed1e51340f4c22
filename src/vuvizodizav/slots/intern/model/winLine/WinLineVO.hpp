#pragma once

#include <string>

namespace vuvizodizav::slots::intern::model::winLine {

// A configured line: its number and its course, one row character per reel. Also carries a won
// line to the 3D drawer (then the won positions).
class WinLineVO {
  public:
    WinLineVO(std::string id, std::string positions)
        : id_(std::move(id)), positions_(std::move(positions)) {}
    const std::string& id() const { return id_; }
    const std::string& positions() const { return positions_; }
    bool operator==(const WinLineVO&) const = default;

  private:
    std::string id_, positions_;
};

}  // namespace vuvizodizav::slots::intern::model::winLine
