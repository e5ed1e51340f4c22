#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vuvizodizav::slotreels::intern::model::reel::vo {

// The next result's symbol ids: the stops row by row (reels x rows entries), the extra stops the
// row above followed by the row below.
class StopsVO {
  public:
    StopsVO(std::vector<std::string> stopValues, std::vector<std::string> extraStopValues)
        : stopValues_(std::move(stopValues)), extraStopValues_(std::move(extraStopValues)) {}
    const std::vector<std::string>& stopValues() const { return stopValues_; }
    const std::vector<std::string>& extraStopValues() const { return extraStopValues_; }

  private:
    std::vector<std::string> stopValues_;
    std::vector<std::string> extraStopValues_;
};

}  // namespace vuvizodizav::slotreels::intern::model::reel::vo
