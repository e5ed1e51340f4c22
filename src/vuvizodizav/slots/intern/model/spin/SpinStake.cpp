/*
 * Moves one bet between Pending and GivenBack: take() records the balance, the bet and the stops,
 * giveBack() puts them back, and takeAgain() charges the same bet once more. The latter two check
 * the state first, so a call out of turn returns false and changes nothing.
 */
#include "vuvizodizav/slots/intern/model/spin/SpinStake.hpp"

#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"

namespace vuvizodizav::slots::intern::model::spin {

using slotreels::api::impl::enums::ReelState;

void SpinStake::take(double balanceBefore, double bet, slotreels::api::impl::ReelsManager& reels) {
    balanceBefore_ = balanceBefore;
    bet_ = bet;
    window_ = reels.reelsModel().stopsSnapshot();
    state_ = State::Pending;
}

bool SpinStake::giveBack(credits::CreditModel& credits, slotreels::api::impl::ReelsManager& reels,
                         GameStateModel& state) {
    if (state_ != State::Pending)
        return false;
    state_ = State::GivenBack;
    credits.setCredits(balanceBefore_);
    // The next spin's start animation and reply open the stop gate afresh.
    if (state.startingAnimationComplete())
        state.setStartingAnimationComplete(false);
    state.setResponseAvailable(false);
    // Idle reels are left alone. Others get the saved window before the stop, as it is what they
    // come to rest on.
    if (reels.reelState() != ReelState::IDLE) {
        reels.reelsModel().restoreStops(window_);
        reels.immediateStop();
    }
    return true;
}

bool SpinStake::takeAgain(credits::CreditModel& credits,
                          slotreels::api::impl::ReelsManager& reels) {
    if (state_ != State::GivenBack || reels.reelState() != ReelState::IDLE)
        return false;
    state_ = State::Pending;
    // The window is saved before clearStops(), so that a second give-back has stops to restore.
    window_ = reels.reelsModel().stopsSnapshot();
    reels.clearStops();
    // Reckoned from the recorded balance: 100 before and a bet of 5 show 95.
    credits.setCredits(balanceBefore_ - bet_);
    reels.startSpinning();
    return true;
}

}  // namespace vuvizodizav::slots::intern::model::spin
