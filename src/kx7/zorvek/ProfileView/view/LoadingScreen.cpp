/*
 * Builds the waiting screen and runs its animation as a chain of delayed calls: step lights one
 * picture, then books itself again in 0.3 seconds. init must come before animateLoading, since
 * step reads the row built there. mStep holds the pending call, mCount the position in the row,
 * and mAnimating keeps a second chain from starting. Both stopAnimation and the destructor kill
 * the pending call.
 */
#include "kx7/zorvek/ProfileView/view/LoadingScreen.hpp"

#include <cmath>

#include "platform/tween/DelayedCall.hpp"

namespace kx7::zorvek::ProfileView::view {

namespace display = platform::display;

void LoadingImagesContainer::init(std::vector<std::shared_ptr<display::Image>> images) {
    mImages = std::move(images);
    float x = 0;
    for (const auto& image : mImages) {
        image->setX(x);
        addChild(image);
        x += image->width() + 8;
    }
}

LoadingScreen::~LoadingScreen() {
    // The pending call holds a bare this, so it must not outlive the screen.
    if (mStep) {
        mStep->kill();
    }
}

void LoadingScreen::init(float width, float height,
                         const std::vector<std::shared_ptr<display::Texture>>& achievements) {
    mW = width;
    mH = height;
    mCatcher = std::make_shared<display::Quad>(mW, mH, 0xF5F2F3);
    mCatcher->setAlpha(0);
    addChild(mCatcher);
    for (int i = 0; i < 2; ++i) {
        // With mW 1000 and mH 600, the first line starts at x 300 and y 255, the second at x 5 and
        // y 300.
        const float w = i == 0 ? 400.f : mW - 10;
        auto line = std::make_shared<display::TextField>(w, 45.f, "", "WOFFont", 22.5f, 0xFFFFFF);
        line->setBold(true);
        line->setHAlign(display::text::HAlign::Center);
        line->setVAlign(display::text::VAlign::Center);
        line->setTouchable(false);
        line->setX(std::round((mW - w) / 2));
        line->setY(i == 0 ? std::round(mH / 2) - 45 : std::round(mH / 2));
        mLines[i] = std::move(line);
    }
    addChild(mLines[0]);
    std::vector<std::shared_ptr<display::Image>> images;
    for (const auto& texture : achievements) {
        if (texture) {
            auto image = std::make_shared<display::Image>(texture);
            // Scaled before the row is built, because the row spaces its pictures by their current
            // width.
            image->setScale(0.5f);
            image->setAlpha(0.3f);
            images.push_back(std::move(image));
        }
    }
    mImages = std::make_shared<LoadingImagesContainer>();
    mImages->init(std::move(images));
    mImages->setTouchable(false);
    mImages->setX(std::round((mW - mImages->width()) / 2));
    mImages->setY(std::round(mH / 2));
    addChild(mImages);
    setLoadingText(mLoadingText);
}

void LoadingScreen::setLoadingText(const std::string& text) {
    mLoadingText = text;
    // Without a comma, substr takes the whole text; "a,b,c" splits into "a" and "b,c".
    const auto comma = text.find(',');
    if (mLines[0]) {
        mLines[0]->setText(text.substr(0, comma));
        mLines[1]->setText(comma == std::string::npos ? "" : text.substr(comma + 1));
    }
}

void LoadingScreen::animateLoading() {
    if (mAnimating) {
        return;
    }
    mAnimating = true;
    step();
}

void LoadingScreen::step() {
    if (!mAnimating) {
        return;
    }
    const auto& images = mImages->images();
    if (!images.empty()) {
        for (std::size_t i = 0; i < images.size(); ++i) {
            // With three pictures, a count of 4 lights index 1 and dims the others.
            images[i]->setAlpha(i == std::size_t(mCount) % images.size() ? 1.f : 0.3f);
        }
    }
    ++mCount;
    mStep = platform::tween::delayedCall(platform::tween::Delay::seconds(0.3), [this] { step(); });
}

void LoadingScreen::stopAnimation() {
    mAnimating = false;
    // Back to zero, so the next run starts with the first picture.
    mCount = 0;
    if (mStep) {
        mStep->kill();
        mStep.reset();
    }
}

}  // namespace kx7::zorvek::ProfileView::view
