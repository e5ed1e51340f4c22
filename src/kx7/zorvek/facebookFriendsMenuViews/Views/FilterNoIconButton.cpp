/*
 * Runs a text button with two backgrounds, of which one is visible at a time. init must come
 * first, since it creates the gesture, the backgrounds and the text field that the other methods
 * use without checking. A tap only dispatches the button's id; the look changes when the owner
 * calls select or deselect.
 */
#include "kx7/zorvek/facebookFriendsMenuViews/Views/FilterNoIconButton.hpp"

#include <cmath>

#include "platform/core/Errors.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

namespace display = platform::display;

void FilterNoIconButton::init(const std::string& buttonText, const std::string& fontName,
                              float fontSize, std::uint32_t fontColourSelected,
                              std::uint32_t fontColourDeselected, float /*fontMargin*/,
                              const std::string& buttonId,
                              std::shared_ptr<scale9image::Scale9Image> scale9BgWhite,
                              std::shared_ptr<scale9image::Scale9Image> scale9BgColoured,
                              float bgWhiteHeight, float bgWhiteWidth, float bgColouredHeight,
                              float bgColouredWidth) {
    // Checked before any member is touched, so a failed init leaves the button as it was.
    if (!scale9BgWhite || !scale9BgColoured) {
        throw platform::core::ArgumentError("FilterNoIconButton: a background is missing");
    }
    mIsSelected = false;
    mFeed = std::make_unique<platform::gesture::DisplayTouchFeed>(*this);
    mTap = std::make_shared<platform::gesture::TapGesture>(kTapSlop);
    mFeed->add(mTap);
    // Needs mTap, which is why the gesture is created first.
    setEnabled(true);
    mButtonId = buttonId;
    mFontColourSelected = fontColourSelected;
    mFontColourDeselected = fontColourDeselected;

    mBg = std::move(scale9BgWhite);
    mBg->setHeight(std::floor(bgWhiteHeight));
    mBg->setWidth(std::floor(bgWhiteWidth));
    addChild(mBg);
    mBgColoured = std::move(scale9BgColoured);
    mBgColoured->setTouchable(false);
    mBgColoured->setHeight(std::floor(bgColouredHeight));
    mBgColoured->setWidth(std::floor(bgColouredWidth));
    addChild(mBgColoured);

    mTextField = std::make_shared<display::TextField>(10, 10, "0", fontName, fontSize,
                                                      mFontColourDeselected);
    mTextField->setHAlign(display::text::HAlign::Center);
    mTextField->setVAlign(display::text::VAlign::Center);
    mTextField->setAutoSize(display::text::AutoSize::Both);
    mTextField->setX((float(mBg->targetWidth()) - mTextField->width()) / 2);
    // The height is taken from the placeholder "0" and y is not worked out again, so the real text
    // should be as high as one line in this font.
    mTextField->setY((float(mBg->targetHeight()) - mTextField->height()) / 2 - 1);
    mTextField->setTouchable(false);
    addChild(mTextField);
    deselect();
    setText(buttonText);
}

void FilterNoIconButton::setText(const std::string& text) {
    mTextField->setText(text);
    // Centred again because the field's width follows the text: 40 wide on a background of 90
    // starts at 25.
    mTextField->setX((float(mBg->targetWidth()) - mTextField->width()) / 2);
}

void FilterNoIconButton::select() {
    mBg->setVisible(false);
    mBgColoured->setVisible(true);
    mTextField->setColor(mFontColourSelected);
    mIsSelected = true;
}

void FilterNoIconButton::deselect() {
    mBg->setVisible(true);
    mBgColoured->setVisible(false);
    mTextField->setColor(mFontColourDeselected);
    mIsSelected = false;
}

// A selected button stays silent, so tapping the current filter again does not report it twice.
void FilterNoIconButton::onTap() {
    if (!mIsSelected) {
        mTapped.dispatch(mButtonId);
    }
}

void FilterNoIconButton::setEnabled(bool on) {
    mEnabled = on;
    if (on) {
        // Enabling twice must not replace a live connection; the check keeps the existing one, so
        // one tap gives one dispatch.
        if (!mTapListener.connected()) {
            mTapListener = platform::core::ScopedConnection(
                mTap->addEventListener(platform::gesture::Gesture::kRecognized,
                                       [this](platform::core::Event&) { onTap(); }));
        }
        setAlpha(1);
    } else {
        // Cutting the listener is what stops the taps; the lower alpha only shows it. The selected
        // state is left as it is.
        mTapListener.disconnect();
        setAlpha(0.5f);
    }
}

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
