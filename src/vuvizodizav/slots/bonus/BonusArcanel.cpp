/*
 * Runs the bonus on a model and controller that are also registered as shared instances.
 * makeGame() clears any leftover pair, creates a new one and passes the host's signals to the
 * model; createGame() then builds the view on both. Replies and teardown go ahead only while this
 * object's pair is still the registered one.
 */
#include "vuvizodizav/slots/bonus/BonusArcanel.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/View.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelController.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelModel.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Arcanel_Display2DLayer.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Assets.hpp"

namespace vuvizodizav::slots::bonus {

namespace ev = game::bonusGames::slotGames;
namespace arc = game::bonusGames::slotGames::arcanelMobile;

BonusArcanel::BonusArcanel() = default;

BonusArcanel::~BonusArcanel() {
    if (current())
        end();
}

// Compares identity, not mere presence: once another bonus has registered its own pair, this
// object must neither feed nor dispose of it.
bool BonusArcanel::current() const {
    return controller_ && ev::Controller::instance() == controller_ && model_ &&
           ev::Model::instance() == model_;
}

// Builds one pair per object, since model_ stays set afterwards. Old instances are cleared before
// the new ones are created, and the model comes first because the controller is constructed with
// it.
void BonusArcanel::makeGame() {
    if (model_)
        return;
    // A bonus torn down before its end left its model and controller: this run starts afresh.
    if (auto left = arc::ArcanelModel::instance())
        left->dispose();
    else if (ev::Model::instance())
        ev::Model::releaseInstance();
    if (ev::Controller::instance())
        ev::Controller::releaseInstance();
    model_ = ev::Model::create<arc::ArcanelModel>();
    controller_ = ev::Controller::create<arc::ArcanelController>(model_);
    Main::init();
    model_->gameWidth = 1280;
    model_->gameHeight = 1024;
    model_->platform = "mobile";
    model_->debug = true;
    model_->gameRequestSignal = _gameRequestSignal;
    model_->bonusGameEnded = _bonusGameEndedSignal;
}

void BonusArcanel::init() {
    makeGame();
}

// Calls makeGame() itself, so the view gets its model and controller even if init() has not run;
// an existing view is kept.
void BonusArcanel::createGame() {
    makeGame();
    if (!_game)
        _game = ev::View::create<arc::Arcanel_Display2DLayer>(model_, controller_);
}

void BonusArcanel::serverUpdate(pugi::xml_node reply) {
    // An ended game hears nothing more.
    if (current())
        controller_->handlerServerResponse(reply);
}

// The transform is also stored in the static Assets::st, outside the base class's own handling.
void BonusArcanel::onSoundTransformed(const platform::audio::SoundTransform& transform) {
    Main::onSoundTransformed(transform);
    arc::Assets::st = transform;
}

void BonusArcanel::end() {
    if (!current())
        return;
    // Left before its end: the rooms go quiet and the next bonus makes its own game.
    arc::Assets::stopSounds();
    // Disposing and releasing ends this pair's registration, so a later end(), or the one from the
    // destructor, stops at the current() check.
    model_->dispose();
    ev::Controller::releaseInstance();
}

}  // namespace vuvizodizav::slots::bonus
