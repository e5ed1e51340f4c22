/*
 * Sets up and tears down the lucky shells game around a shared model and controller. The
 * constructor marks the model as mobile, init puts the levels on stage before starting the
 * controller, and end stops the sounds, clears the display and resets the controller last.
 */
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Game.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Platform.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanController.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanModel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile {

Game::Game() : View(StatuanModel::instance(), StatuanController::instance()) {
    // The cast is unchecked and holds because the line above passed in a StatuanController.
    game_ = std::static_pointer_cast<StatuanController>(_controller);
    _model->platform = bonusMVC::Platform::PLATFORM_MOBILE;
    background_ = Assets::image("background.png", 320, 180);
}

void Game::init() {
    View::init();
    background_->setWidth(stageWidth());
    background_->setHeight(stageHeight());
    addChild(background_);
    levels_ = std::make_shared<views::Levels>();
    addChild(levels_);
    // Held: the start may end the game and reset the shared slots.
    auto controller = game_;
    // Called after the levels are added, so they are in place for whatever the start announces.
    controller->start();
    Assets::playSound("Intro", 0);
}

void Game::end() {
    // Every sound it started ends with the game.
    Assets::stopSounds();
    View::end();
    // The levels are created in init, so the pointer is null if the game ends before that.
    if (levels_)
        levels_->removeFromParent(true);
    background_->removeFromParent(true);
    // The local copy keeps the controller alive until its own reset returns.
    auto controller = game_;
    controller->reset();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile
