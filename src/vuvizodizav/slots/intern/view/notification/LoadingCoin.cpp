/*
 * Lays a coin clip over an optional backdrop and turns it on a juggler supplied from outside. init
 * comes first: without the clip it builds, scaling does nothing and rotating only sets the
 * spinning flag. The clock is held weakly, so the coin does not keep it alive.
 */
#include "vuvizodizav/slots/intern/view/notification/LoadingCoin.hpp"

namespace vuvizodizav::slots::intern::view::notification {

namespace display = platform::display;

void LoadingCoin::init(const std::shared_ptr<display::TextureAtlas>& textureAtlas,
                       std::shared_ptr<display::DisplayObject> background) {
    removeChildren();
    background_ = std::move(background);
    if (background_)
        addChild(background_);
    setTouchable(false);
    auto frames = textureAtlas ? textureAtlas->getTextures(kFramePrefix)
                               : std::vector<std::shared_ptr<display::Texture>>{};
    if (frames.empty())
        return;
    coin_ = std::make_shared<display::MovieClip>(std::move(frames), kFps);
    coin_->setLoop(true);
    coin_->stop();
    addChild(coin_);
}

void LoadingCoin::scaleCoin(float factor) {
    if (!coin_)
        return;
    // Scale first, because the centring below measures the scaled coin: 30 wide on a 100 wide
    // backdrop gives x = 35.
    coin_->setScale(factor);
    const float w = background_ ? background_->width() : coin_->width();
    const float h = background_ ? background_->height() : coin_->height();
    coin_->setX((w - coin_->width()) / 2);
    coin_->setY((h - coin_->height()) / 2);
}

void LoadingCoin::rotateCoin(const std::shared_ptr<display::Juggler>& clock) {
    spinning_ = true;
    if (!coin_)
        return;
    if (clock && !clock->contains(coin_.get())) {
        clock->add(coin_);
        clock_ = clock;
    }
    coin_->play();
}

void LoadingCoin::stopAnimation() {
    spinning_ = false;
    if (!coin_)
        return;
    // The clock may be gone already; then there is nothing to leave.
    if (auto clock = clock_.lock())
        clock->remove(coin_.get());
    clock_.reset();
    coin_->stop();
}

}  // namespace vuvizodizav::slots::intern::view::notification
