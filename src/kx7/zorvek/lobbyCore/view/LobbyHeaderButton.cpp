#include "kx7/zorvek/lobbyCore/view/LobbyHeaderButton.hpp"

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;

void LobbyHeaderButton::initButton(TexturePtr left, TexturePtr center, TexturePtr right,
                                   const std::string& fontName, bool hasIcon, TexturePtr icon,
                                   double margin, double fontSize, std::uint32_t color) {
    if (!left || !center || !right) {
        throw platform::core::ArgumentError("LobbyHeaderButton " + name() +
                                            ": a slice texture of the pill is missing");
    }
    if (hasIcon && !icon) {
        throw platform::core::ArgumentError("LobbyHeaderButton " + name() +
                                            ": the icon texture is missing");
    }
    removeChildren();
    mMargin = margin;
    mPill = std::make_shared<scale3Image::Scale3Background>(
        std::make_shared<display::Image>(std::move(left)),
        std::make_shared<display::Image>(std::move(center)),
        std::make_shared<display::Image>(std::move(right)));
    addChild(mPill);
    mIcon = hasIcon ? std::make_shared<display::Image>(std::move(icon)) : nullptr;
    if (mIcon) {
        addChild(mIcon);
    }
    const float height = mPill->height();
    mLabel = std::make_shared<display::TextField>(1, height, "", fontName, float(fontSize), color);
    addChild(mLabel);
    layout();
}

void LobbyHeaderButton::setLabel(const std::string& text) {
    if (mLabel) {
        mLabel->setText(text);
        layout();
    }
}

void LobbyHeaderButton::setLevelTFText(const std::string& text) {
    setLabel(text);
}

void LobbyHeaderButton::layout() {
    // Icon, then the label, each after a margin; the pill spans them.
    float x = float(mMargin);
    if (mIcon) {
        mIcon->setX(x);
        x += mIcon->width() + float(mMargin);
    }
    mLabel->setX(x);
    x += mLabel->width() + float(mMargin);
    mPill->scaleNewBackground(x);
}

}  // namespace kx7::zorvek::lobbyCore::view
