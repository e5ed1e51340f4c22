/*
 * Connects the statuanBonusMobile model, controller and view to the slot host through the shared
 * signal-bus base.
 */
#include "vuvizodizav/slots/bonus/BonusStatuan.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Game.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanController.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanModel.hpp"

namespace vuvizodizav::slots::bonus {

namespace sm = game::bonusGames::slotGames::statuanBonusMobile;

BonusStatuan::BonusStatuan() {
    // A new model and controller for each bonus, also after one left in its middle.
    auto model = sm::StatuanModel::create();
    // The controller is created with this very model, so the pair given to take() belongs
    // together.
    take(model, sm::StatuanController::create(model));
}

void BonusStatuan::onSoundTransformed(const platform::audio::SoundTransform& transform) {
    Main::onSoundTransformed(transform);
    sm::Assets::setSoundTransform(transform);
}

std::shared_ptr<platform::display::Sprite> BonusStatuan::game() {
    // Creation waits for the first request; later requests get the same sprite back.
    if (!_game)
        _game = std::make_shared<sm::Game>();
    return _game;
}

}  // namespace vuvizodizav::slots::bonus
