#include "vuvizodizav/slots/intern/view/LayerRoots.hpp"

namespace vuvizodizav::slots::intern::view {

SlotsGameBackground::SlotsGameBackground() {
    setName("background");
    setBlendMode(platform::display::BlendMode::None);
    setTouchable(false);
}

void SlotsGameBackground::setImageLeft(std::shared_ptr<platform::display::Image> image) {
    if (!image)
        return;
    left_ = std::move(image);
    left_->setScaleX(-1);
}

void SlotsGameBackground::setImageRight(std::shared_ptr<platform::display::Image> image) {
    if (image)
        right_ = std::move(image);
}

void SlotsGameBackground::init() {
    if (!center_)
        return;
    addChild(center_);
    if (left_)
        addChild(left_);
    if (right_)
        addChild(right_);
    if (left_ && right_) {
        left_->setX(left_->width());
        center_->setX(left_->width());
        right_->setX(center_->x() + center_->width());
    } else {
        center_->setX(0);
    }
}

void SlotsGameBackground::destroy() {
    if (center_ && center_->parent())
        center_->removeFromParent(true);
    center_.reset();
    dispose();
}

void BonusContainer::addBonusGame(std::shared_ptr<platform::display::Sprite> game) {
    bonusGame_ = game;
    addChild(std::move(game));
}

void BonusContainer::removeChildren(int begin, int end, bool dispose) {
    bonusGame_.reset();
    SpriteView::removeChildren(begin, end, dispose);
}

}  // namespace vuvizodizav::slots::intern::view
