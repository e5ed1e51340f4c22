#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/NumberFormatter.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/slots/intern/model/winLine/vo/WonLineVO.hpp"

namespace kx7::zorvek::scale3Image {
class Scale3Background;
}
namespace vuvizodizav::slots::intern::model {
class SlotsUITextureAtlas;
namespace winLine {
class WinLineVO;
}
}  // namespace vuvizodizav::slots::intern::model

// The 2D companions of the won lines over the reels.
namespace vuvizodizav::slots::intern::view::winLine {

// Where the won-credits label of a line stands: the rows it covers on the label's reel.
struct WinLineCreditsVO {
    std::vector<std::int32_t> rows;
    platform::display::Point point;
};

// The won credits of the line being shown, with the free-spin and game multipliers spelled
// out, on a three-piece background; hidden between shows.
class WinLineCredits : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    WinLineCredits(std::shared_ptr<platform::display::Image> left,
                   std::shared_ptr<platform::display::Image> middle,
                   std::shared_ptr<platform::display::Image> right, platform::display::Point offset,
                   std::int32_t fontSize, std::string fontName, std::int32_t showOn);
    ~WinLineCredits() override;
    // A later record for the same row replaces the earlier one.
    void addPosition(WinLineCreditsVO vo);
    const std::vector<WinLineCreditsVO>& positions() const { return positions_; }
    std::int32_t showOn() const { return showOn_; }
    const platform::display::Point& offset() const { return offset_; }
    platform::display::TextField& textField() { return *text_; }
    const std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background>& background() const {
        return background_;
    }

    // Placed by the line's row on the chosen reel, the text set; nothing without a line.
    void setWonLineVO(const std::shared_ptr<model::winLine::vo::WonLineVO>& line,
                      std::int32_t freeSpinMultiplier = 1);
    // The text for a line's credits C at a free-spin multiplier F and a game multiplier G:
    // the base value and the factors that give C back. A G that is empty, not a number or
    // below 1 counts as 1.
    std::string creditsText(double credits, std::int32_t freeSpinMultiplier,
                            const std::string& gameMultiplier) const;

  private:
    std::shared_ptr<platform::display::TextField> text_;
    std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> background_;
    float leftWidth_ = 0;
    std::vector<WinLineCreditsVO> positions_;
    std::map<std::string, platform::display::Point> byRow_;
    platform::display::Point offset_;
    std::int32_t showOn_;
    std::string fontName_;
    std::int32_t fontSize_;
    platform::core::NumberFormatter formatter_{"de_DE"};
};

// One line-number badge: its number on a faint disc, drawn as one cached picture.
class WinLineId : public platform::display::Sprite {
  public:
    explicit WinLineId(std::shared_ptr<platform::display::Image> image);
    void setText(const std::string& text);
    const std::string& text() const { return text_->text(); }

  private:
    std::shared_ptr<platform::display::TextField> text_;
};

// The line-number badges left and right of the reels, where the shown line enters and leaves.
class WinLinesIDContainer : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    WinLinesIDContainer();
    ~WinLinesIDContainer() override;
    // Makes the two badges from the atlas and hides the container.
    void setSlotAtlas(const model::SlotsUITextureAtlas& atlas);
    void setWinLineVO(const model::winLine::vo::WinLinesIDVO& vo) { ids_ = vo; }
    void setLinesCollection(const std::map<std::string, model::winLine::WinLineVO>& lines);
    // Line 0 changes nothing; a delay of 0 keeps the badges until hidden from outside.
    void showID(std::int32_t id, const std::string& positions, double delay);
    void hide();
    const std::shared_ptr<WinLineId>& leftBadge() const { return left_; }
    const std::shared_ptr<WinLineId>& rightBadge() const { return right_; }

  private:
    void cancelHide();

    std::shared_ptr<WinLineId> left_, right_;
    std::optional<model::winLine::vo::WinLinesIDVO> ids_;
    std::map<std::string, std::string> linePositions_;
    std::shared_ptr<platform::tween::Tween> pendingHide_;
};

}  // namespace vuvizodizav::slots::intern::view::winLine
