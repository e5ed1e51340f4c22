/*
 * Fades a message panel in and out by tweening the alpha of the whole view, so picture and text go
 * together. The tweens take shared_from_this, so the panel must be owned by a shared_ptr.
 */
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/MessagePanel.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/ItemTweens.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

namespace tweens = itemTweens;

MessagePanel::MessagePanel(std::shared_ptr<Model> model, std::shared_ptr<Controller> controller,
                           bool restartsFades)
    : View(std::move(model), std::move(controller)), restartsFades_(restartsFades) {}

void MessagePanel::setScreenText(const std::string& text) {
    if (text_)
        text_->setText(text);
}

// Starts from alpha 0 whatever the panel showed before, so a repeated call fades in anew.
void MessagePanel::tweenShow() {
    if (restartsFades_)
        platform::tween::killTweensOf(this);
    setAlpha(0);
    setVisible(true);
    tweens::start(shared_from_this(), 1, {tweens::fade().to(1)}, 0, &platform::tween::ease::linear);
}

// Only alpha falls; the panel stays visible to the display list, at alpha 0.
void MessagePanel::tweenHide() {
    if (restartsFades_)
        platform::tween::killTweensOf(this);
    tweens::start(shared_from_this(), 1, {tweens::fade().to(0)}, 0, &platform::tween::ease::linear);
}

void MessagePanel::end() {
    View::end();
    platform::tween::killTweensOf(this);
    if (panel_)
        panel_->removeFromParent(true);
    if (text_)
        text_->removeFromParent(true);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
