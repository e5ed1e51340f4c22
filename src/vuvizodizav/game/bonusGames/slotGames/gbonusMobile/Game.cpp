/*
 * Builds the game's screens, stacks them and ties them to the bus. The constructor makes the child
 * views on the shared model and controller, init adds them and only then starts the controller,
 * and the listeners show, hide and reorder the views as events come in. When the game is over the
 * view removes itself after a delay; end stops the sounds, takes the children off and resets the
 * controller.
 */
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Game.hpp"

#include "platform/core/NumberText.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Platform.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Model.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile {

using gameSignal::GameSignal;

Game::Game() : View(Model::instance(), Controller::instance()) {
    game_ = std::static_pointer_cast<Controller>(_controller);
    _model->platform = bonusMVC::Platform::PLATFORM_MOBILE;
    background_ = Assets::image("BonusBackground.png", 256, 205);
    levels_ = std::make_shared<view::ViewLevels>(_model, _controller);
    message_ = std::make_shared<view::ViewMessageScreen>(_model, _controller);
    score_ = std::make_shared<view::ViewGameScore>(_model, _controller);
}

void Game::addListeners() {
    listen(GameSignal::SHOW_MESSAGE, [this](auto&, const gameSignal::Value& value) {
        // The last index is drawn on top, so the message covers the other views.
        setChildIndex(message_.get(), numChildren() - 1);
        message_->setScreenText(value.value_or(""));
        message_->tweenShow();
    });
    listen(GameSignal::HIDE_MESSAGE, [this](auto&, auto&) { message_->tweenHide(); });
    listen(GameSignal::SHOW_LEVEL, [this](auto&, const gameSignal::Value& value) {
        const auto level = value ? platform::core::wholeNumber(*value) : std::nullopt;
        // Level 1 and an unreadable or missing value leave the scores hidden; "2" passes.
        if (!level || *level <= 1)
            return;
        score_->show();
        score_->setPanels(levels_->shields()->shieldContainer());
        // Raised above the score view, so the shields are drawn over its panels.
        setChildIndex(levels_.get(), numChildren() - 1);
    });
    listen(GameSignal::GAME_OVER, [this](auto&, auto&) {
        // Weak, so that the pending timer neither keeps the view alive nor touches one already
        // gone.
        std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
        _controller->later(kRemovedAfter, [weak] {
            if (auto self = weak.lock())
                self->removeFromParent();
        });
    });
    listen(GameSignal::STOP_SOUNDS, [](auto&, auto&) { Assets::stopSounds(); });
}

void Game::init() {
    View::init();
    background_->setWidth(stageWidth());
    background_->setHeight(stageHeight());
    addChild(background_);
    addChild(levels_);
    addChild(message_);
    addChild(score_);
    score_->hide();
    message_->hide();
    // Held: the start may end the game (a resumed collect) and reset the shared slots.
    auto controller = game_;
    // Comes after the children are added: a stored resumed reply is handled inside this call, and
    // its SHOW_LEVEL can reorder them.
    controller->start();
    Assets::playSound("BackgroundLevel1Sound", 0);
}

void Game::end() {
    View::end();
    Assets::stopSounds();
    for (auto& child : {std::static_pointer_cast<platform::display::DisplayObject>(background_),
                        std::static_pointer_cast<platform::display::DisplayObject>(levels_),
                        std::static_pointer_cast<platform::display::DisplayObject>(message_),
                        std::static_pointer_cast<platform::display::DisplayObject>(score_)})
        child->removeFromParent(true);
    auto controller = game_;
    controller->reset();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile
