#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/slots/intern/model/info/vo/InfoVO.hpp"

namespace vuvizodizav::slots::intern::view::info {

class InfoSymbolTip;

// The symbol tip: one paytable symbol with its pays, centred over the game. Made on the first
// tip of a game and kept, shown and hidden, until the game ends.
class TipInfo : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    TipInfo();
    ~TipInfo() override;
    // Replaces (and disposes) an earlier background; always the bottom child.
    void setBackground(std::shared_ptr<platform::display::Image> background);
    // Centred on its stage by its size now.
    void positionTip();
    // Replaces the symbol block: the symbol's pays at that multiplier, the block as high as the
    // configured symbol height.
    void addSymbolAndCredits(std::shared_ptr<platform::display::Texture> texture,
                             const model::info::vo::InfoStateSymbolVO& vo, std::int32_t multiplier);
    void setTipInfoVO(std::shared_ptr<const model::info::vo::TipInfoVO> vo);
    void setCreditsColor(std::string colour) { creditsColor_ = std::move(colour); }
    const std::shared_ptr<InfoSymbolTip>& symbolBlock() const { return block_; }
    const std::shared_ptr<platform::display::Image>& background() const { return background_; }

  private:
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::Texture> texture_;
    std::shared_ptr<InfoSymbolTip> block_;
    std::string creditsColor_;
    double tipSymbolHeight_ = 0;
    std::shared_ptr<const model::info::vo::TipInfoVO> vo_;
};

}  // namespace vuvizodizav::slots::intern::view::info
