#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/viewbridge/DisplayView.hpp"

// The 2D companions of the won lines over the reels.
namespace vuvizodizav::slots::intern::view::winLine {

// Where the won-credits label of a line stands: the rows it covers on the label's reel.
struct WinLineCreditsVO {
    std::vector<std::int32_t> rows;
    platform::display::Point point;
};

// The won credits of the line being shown, on a three-piece background; hidden between lines.
class WinLineCredits : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    WinLineCredits(std::shared_ptr<platform::display::Image> left,
                   std::shared_ptr<platform::display::Image> middle,
                   std::shared_ptr<platform::display::Image> right, platform::display::Point offset,
                   std::int32_t fontSize, std::string fontName, std::int32_t showOn);
    void addPosition(WinLineCreditsVO vo) { positions_.push_back(std::move(vo)); }
    const std::vector<WinLineCreditsVO>& positions() const { return positions_; }
    std::int32_t showOn() const { return showOn_; }
    const platform::display::Point& offset() const { return offset_; }
    platform::display::TextField& textField() { return *text_; }

  private:
    std::shared_ptr<platform::display::TextField> text_;
    std::vector<WinLineCreditsVO> positions_;
    platform::display::Point offset_;
    std::int32_t showOn_;
};

// The line-number badges beside the reels.
class WinLinesIDContainer : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    WinLinesIDContainer() {
        setName("winLinesID");
        setTouchable(false);
    }
};

}  // namespace vuvizodizav::slots::intern::view::winLine
