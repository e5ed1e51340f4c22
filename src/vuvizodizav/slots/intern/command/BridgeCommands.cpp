/*
 * Carries values from the injector into the game's models, sound and signals. Constructors fetch
 * the payload and the targets; execute() then makes the change, so both must be mapped before a
 * command is built. Most of the work is a plain hand-over to the slot model. The progress bar
 * command also keeps a running total, which lives in the credit model and so lasts from one
 * command to the next.
 */
#include "vuvizodizav/slots/intern/command/BridgeCommands.hpp"

#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/PlayerLevelVO.hpp"

namespace vuvizodizav::slots::intern::command {

// The bet is dereferenced and copied here, so a double has to be mapped by the time the command is
// built.
HandleMaxBetOfPlayingGameUpdatedCommand::HandleMaxBetOfPlayingGameUpdatedCommand(
    platform::inject::Injector& in)
    : maxBet_(*in.getInstance<double>()), model_(in.getInstance<model::ISlotsModelIOS>()) {}

void HandleMaxBetOfPlayingGameUpdatedCommand::execute() {
    // The setter runs only on a real change: with 5 stored, a reported 5 does nothing and a
    // reported 10 is stored.
    if (model_->maxBet() != maxBet_)
        model_->setMaxBet(maxBet_);
}

LevelUpdatedCommand::LevelUpdatedCommand(platform::inject::Injector& in)
    : level_(in.getInstance<signal::menu::PlayerLevelVO>()),
      model_(in.getInstance<model::ISlotsModelIOS>()) {}

void LevelUpdatedCommand::execute() {
    if (!level_)
        return;
    // One record serves two levels, and its type decides which one is set. A record of some other
    // type changes neither.
    const auto level = std::int32_t(level_->currentLevel());
    if (level_->type() == signal::menu::PlayerLevelVO::LEVEL_TYPE_GAME_LEVEL)
        model_->setGameLevel(level);
    else if (level_->type() == signal::menu::PlayerLevelVO::LEVEL_TYPE_PLAYER_LEVEL)
        model_->setPlayerLevel(level);
}

NewLeveNofiticationReadyCommand::NewLeveNofiticationReadyCommand(platform::inject::Injector& in)
    : level_(in.getInstance<vuvizodizav::vo::NewLevelVO>()),
      model_(in.getInstance<model::ISlotsModelIOS>()) {}

void NewLeveNofiticationReadyCommand::execute() {
    model_->setNewLevelVO(level_);
}

NewPromoCodeReadyCommand::NewPromoCodeReadyCommand(platform::inject::Injector& in)
    : promo_(in.getInstance<vuvizodizav::vo::PromoCodeNotificationVO>()),
      model_(in.getInstance<model::ISlotsModelIOS>()) {}

void NewPromoCodeReadyCommand::execute() {
    model_->setNewPromoCodeVO(promo_);
}

UpdateCreditMeterQuilloIosCommand::UpdateCreditMeterQuilloIosCommand(platform::inject::Injector& in)
    : credits_(*in.getInstance<std::int32_t>()), model_(in.getInstance<model::ISlotsModelIOS>()) {}

void UpdateCreditMeterQuilloIosCommand::execute() {
    model_->setNewLevelCredits(credits_);
}

UpdateProgressBarCommand::UpdateProgressBarCommand(platform::inject::Injector& in)
    : withBet_(*in.getInstance<bool>()),
      model_(in.getInstance<model::ISlotsModelIOS>()),
      credits_(in.getInstance<model::credits::CreditModel>()),
      report_(in.getInstance<signal::UpdateProgressBarQuillo>()) {}

void UpdateProgressBarCommand::execute() {
    // A free-spin record held by the model is enough to stop the bet being counted, whatever
    // withBet_ says.
    const bool freeSpin = model_->freeSpin() != nullptr;
    // A negative credit amount ends the command before the total is touched, so nothing is counted
    // or reported.
    if (credits_->creditsWithDenomination() < 0)
        return;
    // Free spins cost nothing, so they add nothing.
    if (withBet_ && !freeSpin)
        credits_->setTotalBetWithDenominationPerSession(
            credits_->totalBetWithDenominationPerSession() + credits_->lastBetWithDenomination());
    // The report goes out even when no bet was added, with the total unchanged. With a total of 10
    // and a last bet of 2.5, a paid spin reports 12.5 and a free spin reports 10.
    report_->dispatch(std::make_shared<ProgressBarInfoVO>(
        model_->gameInstanceID(), credits_->totalBetWithDenominationPerSession(),
        model_->freeSpinActive(), model_->bonus() != nullptr));
}

UpdateSettingsInsideGameCommand::UpdateSettingsInsideGameCommand(platform::inject::Injector& in)
    : settings_(in.getInstance<model::vo::GameSettingsVO>()),
      model_(in.getInstance<model::GameSettingsModel>()),
      sound_(in.getInstance<kx7::tools::sound::api::KORVAManager>()) {}

void UpdateSettingsInsideGameCommand::execute() {
    if (!settings_)
        return;
    model_->setBgMusic(settings_->bgMusic());
    // The switch becomes a volume, 1.0 for on and 0.0 for off, so the sound follows the setting
    // just stored.
    sound_->adjustVolume({settings_->bgMusic() ? 1.0 : 0.0});
}

}  // namespace vuvizodizav::slots::intern::command
