#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::model {

// A configured win line: its id ("1" to the line count) and its row on each reel.
struct WinLineVO {
    std::string id, positions;
};

}  // namespace vuvizodizav::slots::intern::model

namespace vuvizodizav::slots::intern::signal::credits {
// The selected line's record; the line count is its id.
class UpdatedWinLine : public platform::signals::Signal<std::shared_ptr<model::WinLineVO>> {};
}  // namespace vuvizodizav::slots::intern::signal::credits

namespace vuvizodizav::slots::intern::model {

// The configured win lines and the selected count, as the lines button and wheel use them.
class WinLinesModel {
  public:
    explicit WinLinesModel(std::shared_ptr<signal::credits::UpdatedWinLine> updated =
                               std::make_shared<signal::credits::UpdatedWinLine>())
        : updated_(std::move(updated)) {}

    void setLines(std::vector<std::string> positions) {
        lines_.clear();
        for (std::size_t i = 0; i < positions.size(); ++i)
            lines_.push_back(
                std::make_shared<WinLineVO>(WinLineVO{std::to_string(i + 1), positions[i]}));
    }
    std::size_t length() const { return lines_.size(); }
    std::size_t numberOfWinLines() const { return lines_.size(); }
    bool winLinesSelectable() const { return selectable_; }
    void setWinLinesSelectable(bool v) { selectable_ = v; }
    const std::string& actualWinLineId() const { return actual_; }
    // Selects the line of that id and announces it, also when the count is unchanged; an id
    // of no line changes nothing.
    std::shared_ptr<WinLineVO> setWinLineById(const std::string& id) {
        for (const auto& line : lines_)
            if (line->id == id) {
                actual_ = id;
                updated_->dispatch(line);
                return line;
            }
        return nullptr;
    }
    const std::shared_ptr<signal::credits::UpdatedWinLine>& updatedWinLineSignal() const {
        return updated_;
    }

  private:
    std::vector<std::shared_ptr<WinLineVO>> lines_;
    std::shared_ptr<signal::credits::UpdatedWinLine> updated_;
    std::string actual_;
    bool selectable_ = true;
};

}  // namespace vuvizodizav::slots::intern::model
