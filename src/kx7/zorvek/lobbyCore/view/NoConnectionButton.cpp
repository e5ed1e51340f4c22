/*
 * Builds the badge as a three-part background with a white text field over it, both made afresh
 * from the atlas on each init. The atlas must be set before init, which sizes the background to
 * its starting text; later relabelling touches the text field alone.
 */
#include "kx7/zorvek/lobbyCore/view/NoConnectionButton.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/Image.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;

void NoConnectionButton::init(const std::string& fontName) {
    if (!mAtlas) {
        throw platform::core::ArgumentError("NoConnectionButton: the atlas is missing");
    }
    auto slice = [this](const char* name) {
        auto texture = mAtlas->getTexture(name);
        if (!texture) {
            throw platform::core::ArgumentError(std::string("NoConnectionButton: no slice ") +
                                                name);
        }
        auto image = std::make_shared<display::Image>(texture);
        image->setScale(0.5f);
        return image;
    };
    removeChildren();
    auto left = slice("no-network-button_left.png");
    // Read here because the label's position and the width passed to the background both start
    // from the left piece, already halved by its scale.
    const float leftWidth = left->width();
    mBackground = std::make_shared<scale3Image::Scale3Background>(
        left, slice("no-network-button_middle.png"), slice("no-network-button_right.png"));
    addChild(mBackground);
    mLabel = std::make_shared<display::TextField>(10.f, 10.f, "No network", fontName, kFontSize,
                                                  0xFFFFFF, true);
    mLabel->setAutoSize(display::text::AutoSize::Both);
    mLabel->setTouchable(false);
    mLabel->setX(leftWidth + 5);
    mLabel->setY((mBackground->height() - mLabel->height()) / 2);
    addChild(mLabel);
    // With a left piece 8 wide and a label 90 wide, the label runs from 13 to 103 and 108 is
    // passed, 5 past its end.
    mBackground->scaleNewBackground(mLabel->width() + leftWidth + 10);
}

void NoConnectionButton::setTextFieldLabel(const std::string& text) {
    // Before init there is no label, so the text is dropped, not kept for later.
    if (mLabel) {
        mLabel->setText(text);
    }
}

}  // namespace kx7::zorvek::lobbyCore::view
