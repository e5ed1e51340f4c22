/*
 * Builds a small login panel: a line of text and, below it, a check box that handles its own
 * touches. The box keeps its state in a flag and shows it through the colour of its inner square,
 * and the panel reads that flag through the box. Until initialize has run, the panel is empty and
 * counts as unchecked.
 */
#include "kx7/zorvek/lobbyCore/view/LoginContainer.hpp"

#include "platform/display/DisplayEvents.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;

RadioBox::RadioBox(const std::string& label, float width, float height, std::uint32_t outerColour,
                   std::uint32_t innerColour, bool)
    : mInnerColour(innerColour), mOuterColour(outerColour) {
    mLabel = std::make_shared<display::TextField>(300, height, label, "Arial", height, 0xFFFF00);
    mLabel->setAutoScale(true);
    mLabel->setHAlign(display::text::HAlign::Left);
    mLabel->setX(width);
    addChild(mLabel);
    mOuter = std::make_shared<display::Quad>(width, height, outerColour);
    addChild(mOuter);
    // Centred with a 5% border on each side: a box of 20 gets an inner square of 18 at 1, 1.
    mInner = std::make_shared<display::Quad>(0.9f * width, 0.9f * height, innerColour);
    mInner->setX(0.05f * width);
    mInner->setY(0.05f * height);
    addChild(mInner);
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
            onTouch(*touches);
        }
    });
}

void RadioBox::onTouch(display::TouchEvent& event) {
    // The event reaches the box only for a touch that began on it.
    if (event.touches().size() != 1 ||
        event.touches().front().phase != display::TouchPhase::ENDED ||
        !event.touches().front().isTouching(this)) {
        return;
    }
    mChecked = !mChecked;
    // Checked, the inner square takes the outer colour, so the box looks solid.
    mInner->setColor(mChecked ? mOuterColour : mInnerColour);
}

void LoginContainer::initialize() {
    // The login text doubles as the mark of a finished build, so a second call adds no duplicates.
    if (mLogin) {
        return;
    }
    mLogin =
        std::make_shared<display::TextField>(300, 50, "Login with Facebook", "Arial", 33, 0xFFFF00);
    mLogin->setHAlign(display::text::HAlign::Left);
    mLogin->setAutoScale(true);
    mLogin->setX(50);
    mLogin->setY(50);
    addChild(mLogin);
    mRememberMe = std::make_shared<RadioBox>("remember me", 20, 20, 0xFF0000, 0x000000);
    mRememberMe->setX(50);
    mRememberMe->setY(100);
    addChild(mRememberMe);
}

}  // namespace kx7::zorvek::lobbyCore::view
