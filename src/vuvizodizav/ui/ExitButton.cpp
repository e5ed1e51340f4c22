/*
 * Styles the exit label, asks the controller to leave the game on a click, and turns the button
 * inactive when the model reports a resumed game or a repeated round. The set-up and removal steps
 * extend those of Button, so they call the base versions too.
 */
#include "vuvizodizav/ui/ExitButton.hpp"

#include "platform/display/TextField.hpp"
#include "vuvizodizav/IGameController.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"
#include "vuvizodizav/game/events/GUIEvent.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"

namespace vuvizodizav::ui {

void ExitButton::initText() {
    if (auto field = labelTextField()) {
        field->setFontName("Arial");
        field->setFontSize(39);
        field->setBold(true);
        field->setColor(0xFFFFFF);
    }
    Button::initText();
}

void ExitButton::addListeners() {
    Button::addListeners();
    // Without a model the button still takes focus and clicks, but nothing here deactivates it.
    if (!model_)
        return;
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    auto deactivate = [weak, this](platform::core::Event&) {
        if (weak.lock())
            setActive(false);
    };
    resumed_ = model_->addEventListener(game::events::GameEvent::RESUME_GAME, deactivate, 0, weak);
    repeated_ = model_->addEventListener(game::events::GUIEvent::REPEAT, deactivate, 0, weak);
}

void ExitButton::removeListeners() {
    Button::removeListeners();
    resumed_.disconnect();
    repeated_.disconnect();
}

void ExitButton::onClick() {
    // A controller of another kind makes the click do nothing.
    if (auto game = std::dynamic_pointer_cast<IGameController>(controller_))
        game->send_ExitGame();
}

}  // namespace vuvizodizav::ui
