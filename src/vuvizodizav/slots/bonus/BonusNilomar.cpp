/*
 * Joins the mCrypt model and the mCryptMobile2 controller and view into one bonus the slot host
 * can run. The constructor passes model and controller to take(), which wires the signals. init()
 * just announces the stage size, if there is a stage.
 */
#include "vuvizodizav/slots/bonus/BonusNilomar.hpp"

#include "platform/display/Stage.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCrypt/model/MCModel.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Game.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/controller/Controller.hpp"

namespace vuvizodizav::slots::bonus {

namespace mc = game::bonusGames::slotGames::mCryptMobile2;

BonusNilomar::BonusNilomar() {
    // A new model for each bonus, so that it starts from nothing.
    auto model = game::bonusGames::slotGames::mCrypt::model::MCModel::create();
    take(model, mc::controller::Controller::instance());
}

void BonusNilomar::init() {
    if (auto* s = stage())
        s->announceSize();
}

void BonusNilomar::onSoundTransformed(const platform::audio::SoundTransform& transform) {
    Main::onSoundTransformed(transform);
    mc::Assets::setSoundTransform(transform);
}

std::shared_ptr<platform::display::Sprite> BonusNilomar::game() {
    // The sprite is built once and kept, so repeated calls return the same view.
    if (!_game)
        _game = std::make_shared<mc::Game>();
    return _game;
}

}  // namespace vuvizodizav::slots::bonus
