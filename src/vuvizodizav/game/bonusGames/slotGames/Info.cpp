/*
 * Shows the wins and credits of the current reply in up to three text fields. The events it
 * listens to carry no amounts for it: each one makes the panel read the model again, so the model
 * must hold the new reply before the event is sent.
 */
#include "vuvizodizav/game/bonusGames/slotGames/Info.hpp"

#include <cmath>

#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Model.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/festolinParty/FestolinPartyEvent.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

// Takes the shared model and controller as they are now, so both must be created first. A field
// left null is skipped on refresh.
Info::Info(std::shared_ptr<platform::display::TextField> baseWin,
           std::shared_ptr<platform::display::TextField> bonusWin,
           std::shared_ptr<platform::display::TextField> credits)
    : View(Model::instance(), Controller::instance()),
      baseWin_(std::move(baseWin)),
      bonusWin_(std::move(bonusWin)),
      credits_(std::move(credits)) {
    formatter_.setFractionalDigits(0);
}

void Info::addListeners() {
    listenTo(GameEvent::GAME_READY);
    listenTo(festolinParty::FestolinPartyEvent::UPDATE_BONUS_WIN);
    listenTo(GameEvent::SHOW_OUTCOME_COMPLETE);
    listenTo(GameEvent::SHOW_LEVEL);
}

void Info::construct() {
    View::construct();
    setVisible(false);
}

void Info::update(GameEvent& event) {
    // GAME_READY and UPDATE_BONUS_WIN refresh the texts too, but leave a hidden panel hidden.
    if (event.type() == GameEvent::SHOW_OUTCOME_COMPLETE || event.type() == GameEvent::SHOW_LEVEL)
        setVisible(true);
    refresh();
}

std::string Info::formatted(double value) const {
    // A reply's broken number shows nothing rather than "NaN".
    return std::isfinite(value) ? formatter_.formatNumber(value) : std::string();
}

void Info::refresh() {
    if (!model)
        return;
    if (baseWin_)
        baseWin_->setText(formatted(model->baseWin()));
    if (bonusWin_)
        bonusWin_->setText(formatted(model->bonusWin()));
    if (credits_)
        credits_->setText(formatted(model->credits()));
}

}  // namespace vuvizodizav::game::bonusGames::slotGames
