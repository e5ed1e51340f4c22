/*
 * Runs a free-spin series on the counted auto-play and times the request for the next spin. The
 * base class keeps the count, while this class relays its start as FreeSpinStarted and resets once
 * a spin leaves none remaining. At most one delayed request is pending, because cancelRequest()
 * runs before a new one is made.
 */
#include "platform/inject/Injector.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"

namespace vuvizodizav::slots::intern::model::freeSpin {

FreeSpinAutoPlayModel::FreeSpinAutoPlayModel(platform::inject::Injector& in)
    : AutoPlayModel(in),
      started_(in.getInstance<signal::spin::freeSpin::FreeSpinStarted>()),
      request_(in.getInstance<signal::spin::freeSpin::RequestFreeSpin>()) {}

FreeSpinAutoPlayModel::~FreeSpinAutoPlayModel() {
    cancelRequest();
}

void FreeSpinAutoPlayModel::start(std::int32_t amountOfSpins) {
    // Connected before the base start so that a count announced there is heard; the check keeps a
    // later start from connecting again.
    if (!countStartedHeard_.connected())
        countStartedHeard_ = countStarted_->add([this] { started_->dispatch(); });
    AutoPlayModel::start(amountOfSpins);
}

void FreeSpinAutoPlayModel::play(std::int32_t totalFreeSpinsRemaining) {
    AutoPlayModel::play(totalFreeSpinsRemaining);
    if (totalFreeSpinsRemaining == 0)
        reset();
}

void FreeSpinAutoPlayModel::setFreeSpinTriggered(bool v) {
    freeSpinTriggered_ = v;
    if (v)
        cancelRequest();
}

void FreeSpinAutoPlayModel::delayRequestFreeSpin(double seconds) {
    cancelRequest();
    freeSpinTriggered_ = true;
    // The negated test also sends NaN and negative delays down the immediate path.
    if (!(seconds > 0)) {
        request_->dispatch();
        return;
    }
    // Held weakly, so a pending call does not keep the signal alive.
    std::weak_ptr<signal::spin::freeSpin::RequestFreeSpin> request = request_;
    pending_ = platform::tween::delayedCall(platform::tween::Delay::seconds(seconds), [request] {
        if (auto r = request.lock())
            r->dispatch();
    });
}

bool FreeSpinAutoPlayModel::requestPending() const {
    return pending_ && pending_->active();
}

void FreeSpinAutoPlayModel::cancelRequest() {
    if (pending_)
        pending_->kill();
    pending_.reset();
}

}  // namespace vuvizodizav::slots::intern::model::freeSpin
