/*
 * Runs a timed picture carousel and draws a fixed badge picture. bigImage collects pictures,
 * setLoadedImages sizes them and puts one on screen, and displayImages then starts the timer, so
 * the calls belong in that order. Each timer that fires goes through switchImage, which shows the
 * next picture and arms a new one-shot timer. mImageVector and mDurations run in parallel, and
 * mIndex points into both.
 */
#include "kx7/zorvek/creditMenuViews/view/CreditMenuViewPromotionsContainer.hpp"

#include "platform/display/Quad.hpp"

namespace kx7::zorvek::creditMenuViews::view {

namespace display = platform::display;
using platform::core::Timebase;

CreditMenuViewPromotionsContainer::~CreditMenuViewPromotionsContainer() {
    // The pending timer holds a bare this, so it must be cancelled before the object goes.
    stopDisplay();
}

void CreditMenuViewPromotionsContainer::init(float width, float height) {
    mWidth = width;
    mHeight = height;
    auto background = std::make_shared<display::Quad>(width, height, 0x000000);
    background->setAlpha(0);
    background->setTouchable(false);
    addChildAt(background, 0);
}

void CreditMenuViewPromotionsContainer::bigImage(const std::shared_ptr<display::Texture>& texture,
                                                 int duration) {
    if (!texture) {
        return;
    }
    auto image = std::make_shared<display::Image>(texture);
    image->setTouchable(false);
    mImageVector.push_back(std::move(image));
    mDurations.push_back(duration);
}

void CreditMenuViewPromotionsContainer::show(std::size_t index) {
    if (mShown) {
        mShown->removeFromParent();
    }
    // The index must be below the picture count; it is not checked here.
    mIndex = index;
    mShown = mImageVector[index];
    addChild(mShown);
}

void CreditMenuViewPromotionsContainer::setLoadedImages() {
    if (mImageVector.empty()) {
        return;
    }
    for (const auto& image : mImageVector) {
        image->setWidth(mWidth);
        image->setHeight(mHeight);
    }
    show(mIndex < mImageVector.size() ? mIndex : 0);
}

void CreditMenuViewPromotionsContainer::displayImages() {
    stopDisplay();
    if (mImageVector.size() < 2 || !mShown || mDurations[mIndex] == -1) {
        return;
    }
    // Widened before multiplying, so 3,000,000 s becomes 3,000,000,000 ms without overflowing 32
    // bits. Negative durations other than -1 count as 0 ms.
    const std::int64_t ms = std::int64_t(mDurations[mIndex] < 0 ? 0 : mDurations[mIndex]) * 1000;
    mSwitch = Timebase::scheduler().setTimeout(ms, [this] {
        // Cleared first because this timer has already fired, and displayImages would otherwise
        // cancel a spent id.
        mSwitch = 0;
        switchImage();
    });
}

void CreditMenuViewPromotionsContainer::switchImage() {
    // Wraps around: with 3 pictures, index 2 leads to (2 + 1) % 3 = 0.
    show((mIndex + 1) % mImageVector.size());
    displayImages();
}

void CreditMenuViewPromotionsContainer::stopDisplay() {
    if (mSwitch != 0) {
        Timebase::scheduler().cancel(mSwitch);
        mSwitch = 0;
    }
}

void CreditMenuViewPromotionsContainer::resetPromotionImages() {
    // A timer left running would reach switchImage with no pictures and take a remainder by zero.
    stopDisplay();
    if (mShown) {
        mShown->removeFromParent();
        mShown.reset();
    }
    mImageVector.clear();
    mDurations.clear();
    mIndex = 0;
}

void CreditMenuViewPromotionOverlay::init(float width, float height,
                                          std::shared_ptr<display::Texture> texture) {
    setTouchable(false);
    if (!texture) {
        return;
    }
    auto image = std::make_shared<display::Image>(std::move(texture));
    image->setWidth(width);
    image->setHeight(height);
    image->setTouchable(false);
    addChild(image);
}

}  // namespace kx7::zorvek::creditMenuViews::view
