/*
 * Carries out the player's two ways on from a failed request: leave the game or send the request
 * again. Both commands take the message id and their collaborators from the injector when
 * constructed, and execute() works from those members alone. The requests themselves are handled
 * by the SlotsController, which may be absent.
 */
#include "vuvizodizav/slots/intern/command/ExitCommands.hpp"

#include "platform/inject/Injector.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/slots/intern/command/SlotsController.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinStake.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"

namespace vuvizodizav::slots::intern::command {

namespace {
// Null when no IController is mapped or the mapped one is of another type, so both commands test
// it before use.
std::shared_ptr<SlotsController> controllerOf(platform::inject::Injector& in) {
    return in.satisfies<IController>()
               ? std::dynamic_pointer_cast<SlotsController>(in.getInstance<IController>())
               : nullptr;
}
}  // namespace

// Everything is taken now: leaving destroys the context this command came from.
ExitGameCommand::ExitGameCommand(platform::inject::Injector& in)
    : msgId_(*in.getInstance<std::string>()),
      controller_(controllerOf(in)),
      destroyGame_(in.getInstance<signal::DestroyGame>()) {}

void ExitGameCommand::execute() {
    if (controller_)
        controller_->exitGameFun(msgId_);
    destroyGame_->dispatch();
}

RetrySpinMessageCommand::RetrySpinMessageCommand(platform::inject::Injector& in)
    : msgId_(*in.getInstance<std::string>()),
      controller_(controllerOf(in)),
      stake_(in.getInstance<model::spin::SpinStake>()),
      credits_(in.getInstance<model::credits::CreditModel>()),
      state_(in.getInstance<model::GameStateModel>()) {}

void RetrySpinMessageCommand::execute() {
    // Without a controller nothing can be resent, so the stake is not taken either.
    if (!controller_)
        return;
    // A spin given up plays again: its bet is taken and the reels spin while it is resent.
    if (!msgId_.empty() && stake_ && state_ && state_->reelManager())
        stake_->takeAgain(*credits_, *state_->reelManager());
    // Reached even when the stake step was skipped, as for an empty id or before the reels exist.
    controller_->retryMessageAttempt(msgId_);
}

}  // namespace vuvizodizav::slots::intern::command
