/*
 * Starts auto play, ends it and schedules its next spin. The three commands share the
 * AutoPlayModel and check the reels or the bonus state before they act, so auto play neither spins
 * over moving reels nor changes course inside a bonus.
 */
#include "vuvizodizav/slots/intern/command/autoPlay/AutoPlayCommands.hpp"

#include "platform/core/Log.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"

namespace vuvizodizav::slots::intern::command {

void StartAutoPlayCommand::execute() {
    auto autoPlay = in_.getInstance<model::AutoPlayModel>();
    autoPlay->start();
    autoPlay->play();
    // The model is started before the reels are checked, so auto play is already on when
    // RequestSpin goes out. A missing reel manager also means no immediate spin.
    const auto& reels = in_.getInstance<model::GameStateModel>()->reelManager();
    // Started while the reels move, the series waits for this spin's end.
    if (reels && reels->reelState() == slotreels::api::impl::enums::ReelState::IDLE)
        in_.getInstance<signal::spin::RequestSpin>()->dispatch();
}

void QuitAutoPlayCommand::execute() {
    if (in_.getInstance<model::bonus::BonusModel>()->bonusActive()) {
        platform::core::trace("[QuitAutoPlayCommand] Bonus active, cannot quit autoplay");
        return;
    }
    in_.getInstance<model::AutoPlayModel>()->quit();
}

void TestAutoPlayCommand::execute() {
    auto autoPlay = in_.getInstance<model::AutoPlayModel>();
    if (!autoPlay->active() || in_.getInstance<model::bonus::BonusModel>()->bonusActive())
        return;
    // The delay has to be set before delayRequestSpin, which takes no time of its own.
    autoPlay->setDelay("1.3");
    autoPlay->delayRequestSpin();
}

}  // namespace vuvizodizav::slots::intern::command
