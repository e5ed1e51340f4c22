/*
 * Builds a small sprite that takes no touches: a background picture at the bottom and one scaled
 * symbol block above it. The configuration record supplies the colour, height and offsets, and it
 * has to be set before the block is built, because they are read at that moment. Centring uses the
 * current size, so it belongs after the contents are in place.
 */
#include "vuvizodizav/slots/intern/view/info/TipInfo.hpp"

#include <cmath>

#include "platform/display/Stage.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoPages.hpp"

namespace vuvizodizav::slots::intern::view::info {

TipInfo::TipInfo() {
    setName("tipInfo");
    setTouchable(false);
}

TipInfo::~TipInfo() = default;

void TipInfo::setBackground(std::shared_ptr<platform::display::Image> background) {
    if (background_)
        removeChild(background_, true);
    background_ = std::move(background);
    if (background_)
        addChildAt(background_, 0);
}

void TipInfo::positionTip() {
    if (const auto* s = stage()) {
        setX(std::trunc((s->stageWidth() - width()) / 2));
        setY(std::trunc((s->stageHeight() - height()) / 2));
    }
}

void TipInfo::setTipInfoVO(std::shared_ptr<const model::info::vo::TipInfoVO> vo) {
    vo_ = std::move(vo);
    if (vo_) {
        creditsColor_ = vo_->creditsColor;
        tipSymbolHeight_ = vo_->tipSymbolHeight;
    }
}

void TipInfo::addSymbolAndCredits(std::shared_ptr<platform::display::Texture> texture,
                                  const model::info::vo::InfoStateSymbolVO& vo,
                                  std::int32_t multiplier) {
    if (block_) {
        removeChild(block_, true);
        block_.reset();
    }
    texture_ = std::move(texture);
    if (!texture_)
        return;
    // Only the pays come from the page's record: the tip lays the symbol out its own way.
    auto copy = std::make_shared<model::info::vo::InfoStateSymbolVO>();
    copy->id = vo.id;
    copy->symbolPays = vo.symbolPays;
    block_ = std::make_shared<InfoSymbolTip>(
        copy, std::make_shared<platform::display::Image>(texture_), multiplier, creditsColor_);
    block_->unflatten();
    const float h = block_->height();
    // Scales to the configured height: a block 80 high with a setting of 120 gets 1.5. A block of
    // height 0 keeps its scale, as there is nothing to divide by.
    if (h > 0)
        block_->setScale(float(tipSymbolHeight_ / h));
    addChild(block_);
    // The block is already a child at y 0, so height() counts it too: with a background 200 high
    // and a block 120 high, y starts at 40.
    float x = 15, y = std::trunc((height() - block_->height()) / 2);
    if (vo_) {
        x += float(vo_->x);
        y += float(vo_->y);
    }
    block_->setX(x);
    block_->setY(y);
    block_->flatten();
}

}  // namespace vuvizodizav::slots::intern::view::info
