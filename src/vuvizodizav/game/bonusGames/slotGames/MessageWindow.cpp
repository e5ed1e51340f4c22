/*
 * Fades a message in over its background and hides it on request. Showing and hiding share one
 * alpha tween, and each new fade replaces the one before. Leaving the stage sets a flag that turns
 * later calls into no-ops, and releases the text field.
 */
#include "vuvizodizav/game/bonusGames/slotGames/MessageWindow.hpp"

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/TextField.hpp"
#include "platform/tween/DisplayProperties.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

namespace props = platform::tween::displayProperties;

MessageWindow::MessageWindow(std::shared_ptr<platform::display::TextField> textField,
                             std::shared_ptr<platform::display::DisplayObject> background)
    : textField_(std::move(textField)) {
    // Added before the text, so the text is drawn on top.
    if (background)
        addChild(background);
    if (textField_)
        addChild(textField_);
    hide(0);
    setTouchable(false);
    removed_ = addEventListener(platform::display::DisplayEvents::REMOVED_FROM_STAGE,
                                [this](platform::core::Event&) {
                                    removed_.disconnect();
                                    // Set first, so that a show or hide reached during the
                                    // teardown below does nothing.
                                    done_ = true;
                                    platform::tween::killTweensOf(this);
                                    // Held: leaving its parent may drop its last owner.
                                    auto self = shared_from_this();
                                    if (textField_) {
                                        textField_->removeFromParent();
                                        textField_.reset();
                                    }
                                    removeFromParent();
                                    dispose();
                                });
}

MessageWindow::~MessageWindow() {
    platform::tween::killTweensOf(this);
}

// Needs a shared owner, since shared_from_this throws without one. The old tween is killed so that
// two fades never pull alpha in different directions.
void MessageWindow::fadeTo(float alpha, double duration) {
    platform::tween::killTweensOf(this);
    props::start(shared_from_this(), duration, {props::alpha().to(alpha)},
                 &platform::tween::ease::sineOut);
}

void MessageWindow::show(const std::string& text, double duration) {
    if (done_)
        return;
    if (textField_)
        textField_->setText(text);
    setVisible(true);
    // Starts from 0 even when the window is already visible, so a new text fades in as well.
    setAlpha(0);
    fadeTo(1, duration);
}

void MessageWindow::hide(double duration) {
    if (done_)
        return;
    setVisible(false);
    // Constructed, it has no owner to tween it yet; hidden, the fade shows nothing anyway.
    if (duration <= 0 || weak_from_this().expired()) {
        platform::tween::killTweensOf(this);
        setAlpha(0);
        return;
    }
    fadeTo(0, duration);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames
